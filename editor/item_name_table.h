// SPDX-License-Identifier: GPL-3.0-or-later
// The 256 entries of the item list, "N-Name", in identifier order.
#pragma once

#include <array>

namespace vexlorn {

inline constexpr int kItemCount = 256;
extern const std::array<const char*, kItemCount> ItemNameTable;

} // namespace vexlorn
