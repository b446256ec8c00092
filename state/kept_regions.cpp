// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/kept_regions.h"

#include <algorithm>
#include <stdexcept>

namespace vexlorn {

void KeptRegions::Keep(std::span<const std::uint8_t, kHeadSize> block, std::size_t had) {
    if (had > kHeadSize)
        throw std::logic_error("kept more bytes than the head of a state file holds");
    known_ = true;
    std::copy(block.begin(), block.end(), bytes_.begin());
    had_ = had;
}

SaveCheck KeptRegions::Compare(std::span<const std::uint8_t, kHeadSize> block, std::size_t had,
                               bool writesJobFlags) const {
    if (!known_)
        return SaveCheck::FileNotRead;
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        if (static_cast<Region>(r) == Region::JobFlags && !writesJobFlags)
            continue;
        const RegionPlace place = kRegions[r];
        for (std::size_t at = place.offset; at < place.offset + place.length && at < had; ++at)
            if (at >= had_ || block[at] != bytes_[at])
                return SaveCheck::FileChanged;
    }
    return SaveCheck::Passed;
}

} // namespace vexlorn
