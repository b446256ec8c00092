// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the number rules that every box shares: the reading of a typed text, the clamp of a box
// that re-enters its own change handler (the state tests' fake, which keeps the same contract as
// the window's line edits), for every limit in use, and the roundings to the stored widths. The
// input is the text typed into the box; its first eight bytes also serve as a raw double for the
// roundings, so that they meet NaN, infinities and every magnitude.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fuzz_property.h"
#include "state/box_limits.h"
#include "state/numeric_text.h"
#include "test_support/state_fakes.h"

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

// The user types the text into an empty box whose change handler clamps it and stores its value,
// as every numeric box of the window does.
void CheckClamp(const std::string& typed, std::int32_t limit) {
    state_test::FakeTextBox box;
    std::vector<double> stored;
    box.onChange = [&] {
        ClampTextBox(box, limit);
        stored.push_back(NumericValue(box.Text()));
    };
    box.SetText(typed);

    const double typedValue = NumericValue(typed);
    const double shown = NumericValue(box.Text());
    Require(shown >= 0 && shown <= limit, "a clamped box reads inside 0..limit");
    if (typedValue >= 0 && typedValue <= limit) {
        Require(box.Text() == typed, "a text already inside 0..limit is never rewritten");
        Require(box.deepest <= 1, "a text already inside 0..limit is never rewritten");
    } else {
        const std::string bound = typedValue > limit ? std::to_string(limit) : "0";
        Require(box.Text() == bound, "a text outside 0..limit becomes the nearer bound");
        Require(box.setCount == 2, "a box is rewritten at most once per edit");
        Require(box.deepest == 2, "the handler nests two deep, no deeper");
    }
    for (double value : stored)
        Require(value == shown, "every run of the handler stores the value that the box ends with");

    CheckStored(shown, limit, RoundToByte);
    CheckStored(shown, limit, RoundToInt16);
    CheckStored(shown, limit, RoundToInt32);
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
    for (std::int32_t limit : kEveryBoxLimit)
        CheckClamp(typed, limit);
    return 0;
}
