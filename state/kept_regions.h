// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes that a save may write, as this editor last saw them in one file: read by the last
// load, or written by the last save. A save holds the file against them to tell whether someone
// else (the emulator, another window) has written there since, or whether the editor has never
// read that file at all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "state/state_image.h"

namespace vexlorn {

class KeptRegions {
  public:
    enum class Finding {
        Unchanged, // every place that a save writes holds what was kept
        Changed,   // someone else has written one of them since
        NotRead,   // nothing of this file was read: what it holds there is unknown
    };

    // Nothing known: every file counts as not read.
    void Forget() { known_ = false; }

    // The head of `file` as a load read it or a save wrote it: `block`, of which the file had the
    // first `had` bytes (the rest read as zeros).
    void Keep(const std::filesystem::path& file, std::span<const std::uint8_t, kHeadSize> block,
              std::size_t had);

    // How `file`, whose head now reads as `block` with its first `had` bytes there, stands against
    // what was kept at the places that a save writes (the job flags only when it writes them). A
    // place that the file no longer has is no change; a place that the file has now but did not
    // have when it was read is one.
    Finding Compare(const std::filesystem::path& file, std::span<const std::uint8_t, kHeadSize> block,
                    std::size_t had, bool writesJobFlags) const;

  private:
    bool known_ = false;
    // The file's name as the system takes it: a string, not a path, whose copy at every load
    // would build the list of the path's parts.
    std::filesystem::path::string_type file_;
    std::array<std::uint8_t, kHeadSize> bytes_{};
    std::size_t had_ = 0;
};

} // namespace vexlorn
