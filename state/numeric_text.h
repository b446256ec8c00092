// SPDX-License-Identifier: GPL-3.0-or-later
// The one way that every box reads, limits and stores a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/text_box.h"

namespace vexlorn {

// Lenient reading of the number that a text begins with: blanks, tabs and line feeds are
// ignored wherever they stand, "&H"/"&O" introduce hexadecimal/octal, and a text with no
// number reads as 0. A decimal number beyond a double's range reads as plus or minus infinity.
double NumericValue(std::string_view text);

// Keeps the box's value inside 0..limit, rewriting the text only when it lies outside, and
// returns the value of the text that it leaves in the box: what the box's handler stores.
double ClampTextBox(TextBox& box, std::int32_t limit);

// Round half to even, then store in the field's width (saturating, though callers only pass
// values that a clamp has already brought into range).
std::uint8_t RoundToByte(double value);
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);

// The 24-bit experience from its two parts; the low part is always read unsigned.
std::int32_t DecodeExperience(std::uint16_t low, std::uint8_t high);

} // namespace vexlorn
