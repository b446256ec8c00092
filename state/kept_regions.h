// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes that a save may write, as this editor last saw them in the file: read by the last
// load, or written by the last save. A save holds the file against them to tell whether someone
// else (the emulator, another window) has written there since.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "state/state_image.h"

namespace vexlorn {

class KeptRegions {
  public:
    // Nothing known: no place can be found changed.
    void Forget() { *this = {}; }

    // What a read of the region found: `bytes`, of which the file had the first `had`.
    void Keep(Region region, std::span<const std::uint8_t> bytes, std::size_t had);

    // The head of the file as a save has just written it: every region there, as given.
    void KeepBlock(std::span<const std::uint8_t, kStateBlockSize> block);

    // Whether the file, whose head now reads as `block` with its first `had` bytes there, holds
    // another value than was kept at any place that a save writes (the job flags only when it
    // writes them). A place that the file no longer has is no change, and neither is one never
    // read; a place that the file has now but did not have when it was read is one.
    bool ChangedIn(std::span<const std::uint8_t, kStateBlockSize> block, std::size_t had,
                   bool writesJobFlags) const;

  private:
    std::array<std::uint8_t, kStateBlockSize> bytes_{};             // at their offsets in the file
    std::array<std::optional<std::size_t>, kRegions.size()> had_{}; // per region; empty: never read
};

} // namespace vexlorn
