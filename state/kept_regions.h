// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes that a save may write, as this editor last saw them in its file: read by the last
// load, or written by the last save. A save holds the file against them to tell whether someone
// else (the emulator, another window) has written there since, or whether the editor has never
// read the file at all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "state/saved_places.h"
#include "state/state_image.h"

namespace vexlorn {

// What a save finds in the file before it writes, held against what the editor last saw there.
enum class SaveCheck {
    Passed,      // every place that the save writes holds what was seen: the save goes on
    FileChanged, // someone else has written one of them since
    FileNotRead, // nothing of this file was read: what it holds there is unknown
};

struct FileCheck {
    SaveCheck check = SaveCheck::Passed;
    // FileChanged: the places that someone else wrote; FileNotRead: every place that the save writes.
    SavedPlaces changed;
};

class KeptRegions {
  public:
    // Nothing known: the file counts as not read.
    void Forget() {
        known_ = false;
        bytes_.fill(0);
        had_ = 0;
    }

    // The head of the file as a load read it or a save wrote it: `block`, of which the file had
    // the first `had` bytes (the rest read as zeros).
    void Keep(std::span<const std::uint8_t, kHeadSize> block, std::size_t had);

    // How the file, whose head now reads as `block` with its first `had` bytes there, stands
    // against what was kept at the bytes that a save writes (the job flags only when it writes
    // them): a change anywhere else is the file's own, which a save keeps. A byte that the file no
    // longer has is no change; a byte that the file has now but did not have when it was read is one.
    FileCheck Compare(std::span<const std::uint8_t, kHeadSize> block, std::size_t had,
                      bool writesJobFlags) const;

    // The head as kept, zeros where the file had no bytes; all zeros when nothing is known.
    const std::array<std::uint8_t, kHeadSize>& Bytes() const { return bytes_; }

  private:
    bool known_ = false;
    std::array<std::uint8_t, kHeadSize> bytes_{};
    std::size_t had_ = 0;
};

} // namespace vexlorn
