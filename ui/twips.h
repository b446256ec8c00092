// SPDX-License-Identifier: GPL-3.0-or-later
// The unit in which both windows' layouts are written, twips, 15 to a pixel (Qt's high-DPI
// scaling takes the pixels on from there), and the size of their text.
#pragma once

namespace vexlorn {

inline constexpr int kTwipsPerPixel = 15;

// The point size of both windows' text: their layouts were written for captions of this size.
inline constexpr double kWindowFontPoints = 8.25;

constexpr int Pixels(int twips) {
    return twips / kTwipsPerPixel;
}

} // namespace vexlorn
