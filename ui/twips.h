// SPDX-License-Identifier: GPL-3.0-or-later
// The unit in which both windows' layouts are written: twips, 15 to a pixel. Qt's high-DPI
// scaling takes the pixels on from there.
#pragma once

namespace vexlorn {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) {
    return twips / kTwipsPerPixel;
}

} // namespace vexlorn
