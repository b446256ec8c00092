// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "state/numeric_text.h"

namespace vexlorn {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ValueCase {
    std::string text;
    double value;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" -> " << c.value;
}

class NumericValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumericValueTest, ReadsTheNumberTheTextBeginsWith) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(NumericValue(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Decimal, NumericValueTest,
                         ::testing::Values(ValueCase{"0", 0}, ValueCase{"255", 255}, ValueCase{"007", 7},
                                           ValueCase{"2.5", 2.5}, ValueCase{".5", 0.5}, ValueCase{"5.", 5},
                                           ValueCase{"+5", 5}, ValueCase{"-7", -7}, ValueCase{"1E2", 100},
                                           ValueCase{"1E+2", 100}, ValueCase{"25E-1", 2.5},
                                           ValueCase{"2.5E1", 25}, ValueCase{"1E", 1}, ValueCase{"1E9", 1e9},
                                           ValueCase{"9999999", 9999999}, ValueCase{"16777216", 16777216}));

// Blanks, tabs and line feeds vanish wherever they stand, even inside the number.
INSTANTIATE_TEST_SUITE_P(IgnoredBlanks, NumericValueTest,
                         ::testing::Values(ValueCase{" 2 5", 25}, ValueCase{"\t1\t2", 12},
                                           ValueCase{"3\n4", 34}, ValueCase{" - 5", -5},
                                           ValueCase{"1 E 2", 100}, ValueCase{"& H F F", 255},
                                           ValueCase{"   ", 0}));

// A prefixed value that fits in 16 bits is 16-bit two's complement, one that fits in 32 bits
// is 32-bit two's complement, and a longer one keeps its plain value.
INSTANTIATE_TEST_SUITE_P(
    HexAndOctal, NumericValueTest,
    ::testing::Values(ValueCase{"&HFF", 255}, ValueCase{"&Hff", 255}, ValueCase{"&HFFFF", -1},
                      ValueCase{"&H7FFF", 32767}, ValueCase{"&H8000", -32768}, ValueCase{"&H10000", 65536},
                      ValueCase{"&HFFFFFFFF", -1}, ValueCase{"&H80000000", -2147483648.0},
                      ValueCase{"&H7FFFFFFF", 2147483647}, ValueCase{"&H100000000", 4294967296.0},
                      ValueCase{"&H00000000000000FF", 255}, ValueCase{"&H", 0}, ValueCase{"&HZ", 0},
                      ValueCase{"&H1G", 1}, ValueCase{"&O77", 63}, ValueCase{"&O177777", -1},
                      ValueCase{"&O100000", -32768}, ValueCase{"&O200000", 65536},
                      ValueCase{"&O37777777777", -1}, ValueCase{"&O40000000000", 4294967296.0},
                      ValueCase{"&O8", 0}, ValueCase{"&O18", 1}));

INSTANTIATE_TEST_SUITE_P(StopsAtTheFirstForeignCharacter, NumericValueTest,
                         ::testing::Values(ValueCase{"12abc", 12}, ValueCase{"3-4", 3},
                                           ValueCase{"1.2.3", 1.2}, ValueCase{"5+", 5}, ValueCase{"7$", 7},
                                           ValueCase{"4E2x", 400}));

INSTANTIATE_TEST_SUITE_P(NoNumberReadsZero, NumericValueTest,
                         ::testing::Values(ValueCase{"", 0}, ValueCase{"abc", 0}, ValueCase{"-", 0},
                                           ValueCase{".", 0}, ValueCase{"+", 0}, ValueCase{"E5", 0},
                                           ValueCase{"-.", 0}, ValueCase{"x12", 0}));

INSTANTIATE_TEST_SUITE_P(BeyondTheRangeOfADouble, NumericValueTest,
                         ::testing::Values(ValueCase{"1E999", kInfinity}, ValueCase{"-1E999", -kInfinity},
                                           ValueCase{"2E308", kInfinity}, ValueCase{"0.001E999", kInfinity},
                                           ValueCase{"1E-999", 0}, ValueCase{"0E999", 0},
                                           ValueCase{"1" + std::string(400, '0'), kInfinity}));

TEST(NumericValue, MinusZeroIsNotNegative) {
    const double value = NumericValue("-0");
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(value < 0);
}

struct ClampCase {
    std::string text;
    std::int32_t limit;
    std::string shown; // the text that the box is left with
};

void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" within 0.." << c.limit << " -> \"" << c.shown << '"';
}

class ClampTextTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTextTest, ReplacesOnlyATextOutOfRange) {
    const ClampCase& c = GetParam();
    const ClampedText clamped = ClampText(c.text, c.limit);
    if (c.shown == c.text)
        EXPECT_EQ(clamped.replacement, std::nullopt);
    else
        EXPECT_EQ(clamped.replacement, c.shown);
}

// What the box's handler stores: the value of the text left in the box, replaced or not.
TEST_P(ClampTextTest, ReturnsTheValueOfTheTextItLeaves) {
    const ClampCase& c = GetParam();
    EXPECT_EQ(ClampText(c.text, c.limit).value, NumericValue(c.shown));
}

// Setting the replacement runs the box's change handler, and so the clamp, once more: that run
// must leave the text as it is and store the same value, or the box would rewrite itself again.
TEST_P(ClampTextTest, TheTextItLeavesNeedsNoSecondClamp) {
    const ClampCase& c = GetParam();
    const ClampedText again = ClampText(c.shown, c.limit);
    EXPECT_EQ(again.replacement, std::nullopt);
    EXPECT_EQ(again.value, ClampText(c.text, c.limit).value);
}

INSTANTIATE_TEST_SUITE_P(ByteBox, ClampTextTest,
                         ::testing::Values(ClampCase{"300", 255, "255"}, ClampCase{"-7", 255, "0"},
                                           ClampCase{"255", 255, "255"}, ClampCase{"0", 255, "0"},
                                           ClampCase{"256.0", 255, "255"}, ClampCase{"255.4", 255, "255"},
                                           ClampCase{"1E9", 255, "255"}, ClampCase{"1E999", 255, "255"},
                                           ClampCase{"-1E999", 255, "0"}, ClampCase{"&HFFFF", 255, "0"},
                                           ClampCase{"&HFF", 255, "&HFF"}, ClampCase{"&H100", 255, "255"},
                                           ClampCase{" 2 5", 255, " 2 5"}, ClampCase{"12abc", 255, "12abc"},
                                           ClampCase{"", 255, ""}, ClampCase{"-0", 255, "-0"},
                                           ClampCase{"007", 255, "007"}, ClampCase{"2.5", 255, "2.5"},
                                           ClampCase{"-0.4", 255, "0"}, ClampCase{"254.6", 255, "254.6"},
                                           ClampCase{"abc", 255, "abc"}));

INSTANTIATE_TEST_SUITE_P(
    MoneyBox, ClampTextTest,
    ::testing::Values(ClampCase{"9999999", 9999999, "9999999"}, ClampCase{"10000000", 9999999, "9999999"},
                      ClampCase{"16777216", 9999999, "9999999"}, ClampCase{"-2147483648", 9999999, "0"},
                      ClampCase{"&H7FFFFFFF", 9999999, "9999999"}, ClampCase{"1234567", 9999999, "1234567"}));

// A pasted text may be far longer than a box shows; it is read whole, however long, and the
// clamp replaces it only when its number lies outside the limit.
constexpr std::size_t kMillion = 1'000'000;

// A million characters: the head, the filler repeated, the tail. Each case builds its text when it
// runs, so that the other cases of this binary, each started on its own, do not pay for it.
struct LongTextCase {
    std::string description;
    std::string head;
    char filler;
    std::string tail;
    double value;
    std::string shownInByteBox; // empty: the clamp leaves the text as it is

    std::string Text() const {
        return head + std::string(kMillion - head.size() - tail.size(), filler) + tail;
    }
};

void PrintTo(const LongTextCase& c, std::ostream* out) {
    *out << c.description << " (" << kMillion << " characters)";
}

class LongTextTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongTextTest, IsReadWhole) {
    const LongTextCase& c = GetParam();
    const std::string text = c.Text();
    ASSERT_EQ(text.size(), kMillion);
    EXPECT_EQ(NumericValue(text), c.value);
    // A replacement is only ever a bound, so printing it on a failure stays short.
    const ClampedText clamped = ClampText(text, 255);
    if (c.shownInByteBox.empty())
        EXPECT_EQ(clamped.replacement, std::nullopt);
    else
        EXPECT_EQ(clamped.replacement, c.shownInByteBox);
}

INSTANTIATE_TEST_SUITE_P(
    AMillionCharacters, LongTextTest,
    ::testing::Values(LongTextCase{"zeros, then 7", "", '0', "7", 7, ""},
                      LongTextCase{"1, blanks, 5", "1", ' ', "5", 15, ""},
                      LongTextCase{"minus, zeros, 5", "-", '0', "5", -5, "0"},
                      LongTextCase{"nines", "", '9', "", kInfinity, "255"},
                      LongTextCase{"2.5, then zeros", "2.5", '0', "", 2.5, ""},
                      LongTextCase{"a fraction: zeros, then 1", "0.", '0', "1", 0, ""},
                      LongTextCase{"an exponent: 1E, zeros, 2", "1E", '0', "2", 100, ""},
                      LongTextCase{"hexadecimal: &H, zeros, FF", "&H", '0', "FF", 255, ""},
                      LongTextCase{"octal: &O, zeros, 777", "&O", '0', "777", 511, "255"}));

// The edit that the user makes in a byte box, and what the box must show and store afterwards.
struct ByteEditCase {
    std::string typed;
    std::string shown;
    std::uint8_t stored;
};

void PrintTo(const ByteEditCase& c, std::ostream* out) {
    *out << '"' << c.typed << "\" -> \"" << c.shown << '"';
}

class ByteEditTest : public ::testing::TestWithParam<ByteEditCase> {};

// The window sets a replacement, which runs the box's handler, and so the clamp, once more before
// the first run ends. That second run must find the text in range and store the same value.
TEST_P(ByteEditTest, ReplacesAtMostOnceAndStoresOneValue) {
    const ByteEditCase& c = GetParam();
    const ClampedText first = ClampText(c.typed, 255);
    const std::string shown = first.replacement.value_or(c.typed);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(first.replacement.has_value(), c.shown != c.typed);
    EXPECT_EQ(RoundToByte(first.value), c.stored);

    const ClampedText second = ClampText(shown, 255);
    EXPECT_EQ(second.replacement, std::nullopt);
    EXPECT_EQ(RoundToByte(second.value), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Edits, ByteEditTest,
                         ::testing::Values(ByteEditCase{"300", "255", 255}, ByteEditCase{"-7", "0", 0},
                                           ByteEditCase{"1E999", "255", 255}, ByteEditCase{"-1E999", "0", 0},
                                           ByteEditCase{"&HFFFF", "0", 0}, ByteEditCase{"255.4", "255", 255},
                                           ByteEditCase{"256.0", "255", 255}, ByteEditCase{"2.5", "2.5", 2},
                                           ByteEditCase{" 2 5", " 2 5", 25},
                                           ByteEditCase{"&HFF", "&HFF", 255},
                                           ByteEditCase{"254.5", "254.5", 254}, ByteEditCase{"", "", 0}));

struct RoundCase {
    double value;
    long long rounded;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.value << " -> " << c.rounded;
}

class RoundToByteTest : public ::testing::TestWithParam<RoundCase> {};
class RoundToInt16Test : public ::testing::TestWithParam<RoundCase> {};
class RoundToInt32Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToByteTest, RoundsHalfToEven) {
    EXPECT_EQ(RoundToByte(GetParam().value), GetParam().rounded);
}
TEST_P(RoundToInt16Test, RoundsHalfToEven) {
    EXPECT_EQ(RoundToInt16(GetParam().value), GetParam().rounded);
}
TEST_P(RoundToInt32Test, RoundsHalfToEven) {
    EXPECT_EQ(RoundToInt32(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToByteTest,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{254.5, 254},
                                           RoundCase{253.5, 254}, RoundCase{0.5, 0}, RoundCase{1.5, 2},
                                           RoundCase{254.6, 255}, RoundCase{0.4, 0}, RoundCase{0.6, 1},
                                           RoundCase{255, 255}, RoundCase{0, 0}, RoundCase{-0.0, 0}));

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt16Test,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                           RoundCase{-3.5, -4}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                           RoundCase{-2.6, -3}, RoundCase{32766.5, 32766},
                                           RoundCase{-32767.5, -32768}, RoundCase{9999.4, 9999}));

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt32Test,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                           RoundCase{-3.5, -4}, RoundCase{9999998.5, 9999998},
                                           RoundCase{9999997.5, 9999998}, RoundCase{16777216, 16777216},
                                           RoundCase{-2147483648.0, -2147483648LL},
                                           RoundCase{2147483646.5, 2147483646}));

struct ExperienceCase {
    std::uint16_t low;
    std::uint8_t high;
    std::int32_t experience;
};

void PrintTo(const ExperienceCase& c, std::ostream* out) {
    *out << "low " << c.low << " high " << int{c.high} << " -> " << c.experience;
}

class DecodeExperienceTest : public ::testing::TestWithParam<ExperienceCase> {};

TEST_P(DecodeExperienceTest, JoinsHighAndLowParts) {
    EXPECT_EQ(DecodeExperience(GetParam().low, GetParam().high), GetParam().experience);
}

// The low part is read unsigned even where it stands alone: from 0x8000 on it is never negative.
INSTANTIATE_TEST_SUITE_P(Values, DecodeExperienceTest,
                         ::testing::Values(ExperienceCase{0x86A0, 0x01, 100000},
                                           ExperienceCase{0x0064, 0, 100},
                                           ExperienceCase{0xFFFF, 0xFF, 16777215},
                                           ExperienceCase{0, 1, 65536}, ExperienceCase{0, 0, 0},
                                           ExperienceCase{0x7FFF, 0, 32767}, ExperienceCase{0x9C40, 0, 40000},
                                           ExperienceCase{0xFFFF, 0, 65535}, ExperienceCase{0x8000, 0, 32768},
                                           ExperienceCase{0x000F, 0x10, 1048591},
                                           ExperienceCase{0x0001, 0x80, 8388609}));

} // namespace
} // namespace vexlorn
