// SPDX-License-Identifier: GPL-3.0-or-later
// The largest value that each kind of box accepts; the clamp brings anything beyond it back.
#pragma once

#include <cstdint>

namespace vexlorn {

inline constexpr std::int32_t kByteLimit = 255;      // every byte value of a character
inline constexpr std::int32_t kHitPointLimit = 9999; // both hit point boxes
inline constexpr std::int32_t kAmountLimit = 255;    // an inventory slot's amount
inline constexpr std::int32_t kCPointsLimit = 255;   // the party's C points
inline constexpr std::int32_t kMoneyLimit = 9999999; // the party's money

} // namespace vexlorn
