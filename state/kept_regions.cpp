// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/kept_regions.h"

#include <algorithm>
#include <stdexcept>

namespace vexlorn {

void KeptRegions::Keep(Region region, std::span<const std::uint8_t> bytes, std::size_t had) {
    const RegionPlace place = PlaceOf(region);
    if (bytes.size() != place.length || had > place.length)
        throw std::logic_error("kept bytes that do not fit their region");
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(place.offset));
    had_[static_cast<std::size_t>(region)] = had;
}

void KeptRegions::KeepBlock(std::span<const std::uint8_t, kStateBlockSize> block) {
    std::copy(block.begin(), block.end(), bytes_.begin());
    for (std::size_t r = 0; r < kRegions.size(); ++r)
        had_[r] = kRegions[r].length;
}

bool KeptRegions::ChangedIn(std::span<const std::uint8_t, kStateBlockSize> block, std::size_t had,
                            bool writesJobFlags) const {
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        if (!had_[r] || (static_cast<Region>(r) == Region::JobFlags && !writesJobFlags))
            continue;
        const RegionPlace place = kRegions[r];
        for (std::size_t i = 0; i < place.length && place.offset + i < had; ++i) {
            const std::size_t at = place.offset + i;
            if (i >= *had_[r] || block[at] != bytes_[at])
                return true;
        }
    }
    return false;
}

} // namespace vexlorn
