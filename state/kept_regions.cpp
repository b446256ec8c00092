// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/kept_regions.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace vexlorn {

void KeptRegions::Keep(std::span<const std::uint8_t, kHeadSize> block, std::size_t had) {
    // Checked before any member changes, so a throw leaves what was kept before.
    if (had > kHeadSize)
        throw std::logic_error("kept more bytes than the head of a state file holds");
    known_ = true;
    std::copy(block.begin(), block.end(), bytes_.begin());
    had_ = had;
}

FileCheck KeptRegions::Compare(std::span<const std::uint8_t, kHeadSize> block, std::size_t had,
                               bool writesJobFlags) const {
    FileCheck result;
    if (!known_) {
        // With nothing kept, every place that the save writes in the head is reported, whatever
        // the block holds.
        result.check = SaveCheck::FileNotRead;
        for (std::size_t at = 0; at < kHeadSize; ++at)
            if (const std::optional<SavedPlace> place = SavedPlaceAt(at, writesJobFlags))
                result.changed.Add(*place);
        return result;
    }
    // Only bytes that the file has now are compared; a byte at or past the kept length counts as
    // changed even when it reads the same zero.
    for (std::size_t at = 0; at < had && at < kHeadSize; ++at) {
        if (at < had_ && block[at] == bytes_[at])
            continue;
        if (const std::optional<SavedPlace> place = SavedPlaceAt(at, writesJobFlags))
            result.changed.Add(*place);
    }
    // When no place was found, the result keeps its default of Passed.
    if (!result.changed.None())
        result.check = SaveCheck::FileChanged;
    return result;
}

} // namespace vexlorn
