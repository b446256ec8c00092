// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's size and the place of its text, in twips.
#pragma once

namespace vexlorn {

struct AboutLayout {
    int width, height; // the window's client area
    int textLeft, textTop, textWidth, textHeight;
};

// The text is larger than the window on purpose: the window's edge cuts off its right and
// bottom border.
inline constexpr AboutLayout kAboutLayout{3795, 1995, 120, 120, 4935, 2655};

} // namespace vexlorn
