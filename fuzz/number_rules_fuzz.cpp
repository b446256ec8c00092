// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the number rules that every box shares: the reading of a typed text, the clamp of a box's
// text, for the limits in use and for any other limit up to the largest that a box can have, and
// the roundings to the stored widths. The input is the text typed into the box; its first eight
// bytes also serve as a raw double for the roundings, so that they meet NaN, infinities and every
// magnitude, and its last four as a limit, so that a new box's limit needs no list to be fuzzed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "fuzz_property.h"
#include "state/box_limits.h"
#include "state/numeric_text.h"

namespace vexlorn::fuzz {
namespace {

// Half to even worked out on its own, without the rounding mode that the code relies on.
double HalfToEven(double value) {
    constexpr double kAllWhole = 4503599627370496.0; // 2^52: from there on every double is whole
    if (!(std::fabs(value) < kAllWhole))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below; // exact below 2^52
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// A rounding stays in its width: the nearest whole number, half to even, and the width's bound
// beyond it. A NaN may give any value of the width, but must not be undefined behaviour.
template <typename Int> void CheckRounding(double value, Int (*round)(double), const char* property) {
    const Int result = round(value);
    if (std::isnan(value))
        return;
    const double lowest = std::numeric_limits<Int>::min();
    const double highest = std::numeric_limits<Int>::max();
    const double expected = std::fmin(std::fmax(HalfToEven(value), lowest), highest);
    Require(static_cast<double>(result) == expected, property);
}

void CheckRoundings(double value) {
    CheckRounding(value, RoundToByte, "RoundToByte rounds half to even and keeps to 0..255");
    CheckRounding(value, RoundToInt16, "RoundToInt16 rounds half to even and keeps to 16 bits");
    CheckRounding(value, RoundToInt32, "RoundToInt32 rounds half to even and keeps to 32 bits");
}

// Whatever width a box with this limit is stored in, the stored value is inside 0..limit.
template <typename Int> void CheckStored(double shown, std::int32_t limit, Int (*round)(double)) {
    if (static_cast<std::int64_t>(limit) > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
        return;
    const auto stored = static_cast<std::int64_t>(round(shown));
    Require(stored >= 0 && stored <= limit, "a clamped box stores a value inside 0..limit");
}

// The user types the text into a box with this limit; the box takes the replacement, if any, and
// stores the value. Setting the replacement runs the clamp once more, which must then leave it.
void CheckClamp(const std::string& typed, std::int32_t limit) {
    const ClampedText clamped = ClampText(typed, limit);
    const double typedValue = NumericValue(typed);
    const bool inside = typedValue >= 0 && typedValue <= limit;
    Require(clamped.replacement.has_value() != inside,
            "a text is replaced only when it reads outside 0..limit");
    Require(clamped.value >= 0 && clamped.value <= limit, "a clamped box reads inside 0..limit");
    if (clamped.replacement) {
        const std::string bound = typedValue > limit ? std::to_string(limit) : "0";
        Require(*clamped.replacement == bound, "a text outside 0..limit becomes the nearer bound");
        const ClampedText again = ClampText(*clamped.replacement, limit);
        Require(!again.replacement, "a replacement needs no replacement of its own");
        Require(again.value == clamped.value, "the clamp of a replacement stores the same value");
    } else {
        Require(clamped.value == typedValue, "a text left as it is stores its own value");
    }

    CheckStored(clamped.value, limit, RoundToByte);
    CheckStored(clamped.value, limit, RoundToInt16);
    CheckStored(clamped.value, limit, RoundToInt32);
}

} // namespace
} // namespace vexlorn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlorn;
    using namespace vexlorn::fuzz;

    const std::string typed(reinterpret_cast<const char*>(data), size);
    const double value = NumericValue(typed);
    Require(!std::isnan(value), "a text reads as a number, never as NaN");
    CheckRoundings(value);
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckRoundings(raw);
    }
    for (std::int32_t limit : {kByteLimit, kHitPointLimit, kAmountLimit, kCPointsLimit, kMoneyLimit})
        CheckClamp(typed, limit);
    if (size >= sizeof(std::uint32_t)) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data + size - sizeof bits, sizeof bits);
        CheckClamp(typed, static_cast<std::int32_t>(bits & 0x7FFFFFFFu));
    }
    return 0;
}
