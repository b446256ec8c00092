// SPDX-License-Identifier: GPL-3.0-or-later
// The one way that every box reads, limits and stores a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexlorn {

// Lenient reading of the number that a text begins with: blanks, tabs and line feeds are
// ignored wherever they stand, "&H"/"&O" introduce hexadecimal/octal, and a text with no
// number reads as 0. A decimal number beyond a double's range reads as plus or minus infinity.
double NumericValue(std::string_view text);

// What a box does with its text to keep its value inside 0..limit: the text stays when its value
// lies inside; above, it becomes the limit, below, "0".
struct ClampedText {
    std::optional<std::string> replacement; // the box's new text, when it must change
    double value;                           // the value of the text that the box is left with: what it stores
};
ClampedText ClampText(std::string_view text, std::int32_t limit);

// Round half to even, then store in the field's width (saturating, though callers only pass
// values that a clamp has already brought into range).
std::uint8_t RoundToByte(double value);
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);

// The 24-bit experience from its two parts; the low part is always read unsigned.
std::int32_t DecodeExperience(std::uint16_t low, std::uint8_t high);

} // namespace vexlorn
