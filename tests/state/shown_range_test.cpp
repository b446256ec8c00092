// SPDX-License-Identifier: GPL-3.0-or-later
// The document brings a value into its box's range as the window comes to show it, and only then: the
// party's values at every load and save, a character's when its page is shown. A save writes what the
// window showed, and a character never shown keeps what the file holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/state_document.h"
#include "state/state_head.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using namespace state_test::offsets;

struct RangeCase {
    const char* name;
    std::int16_t hitPoints; // as the file holds both of the second character's hit points
    std::int16_t shownHitPoints;
    std::int32_t money;
    std::int32_t shownMoney;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

class ShownRangeTest : public ::testing::TestWithParam<RangeCase> {};

void PutLittleEndian(StateHead& head, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        head.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST_P(ShownRangeTest, BringsOnlyWhatIsShownIntoRange) {
    const RangeCase& c = GetParam();
    StateHead head{};
    for (int number : {2, 3}) {
        PutLittleEndian(head, FieldAt(number, "HPL"), static_cast<std::uint16_t>(c.hitPoints), 2);
        PutLittleEndian(head, FieldAt(number, "HPR"), static_cast<std::uint16_t>(c.hitPoints), 2);
        head.at(FieldAt(number, "Level")) = 255;
    }
    PutLittleEndian(head, kMoney, static_cast<std::uint32_t>(c.money), 4);
    head.at(kCPoints) = 255;
    StateDocument document;
    document.TakeHead(head, kHeadSize);

    document.BringCharacterIntoRange(2);
    EXPECT_EQ(document.Character(2).HPL, c.shownHitPoints);
    EXPECT_EQ(document.Character(2).HPR, c.shownHitPoints);
    EXPECT_EQ(document.Character(2).Level, 255) << "a byte's every value is in its box's range";
    EXPECT_EQ(document.Character(3).HPL, c.hitPoints) << "a character not shown keeps what the file holds";
    EXPECT_EQ(document.Money(), c.money) << "the party is brought into range only as it is shown";

    document.BringPartyIntoRange();
    EXPECT_EQ(document.Money(), c.shownMoney);
    EXPECT_EQ(document.CPoints(), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShownRangeTest,
    ::testing::Values(RangeCase{"InRange", 1234, 1234, 765432, 765432},
                      RangeCase{"AtTheLimits", 9999, 9999, 9999999, 9999999}, RangeCase{"Zero", 0, 0, 0, 0},
                      RangeCase{"AboveTheLimits", 12000, 9999, 20000000, 9999999},
                      RangeCase{"Negative", -1, 0, -1, 0}, RangeCase{"Lowest", -32768, 0, -2147483647 - 1, 0},
                      RangeCase{"Highest", 32767, 9999, 2147483647, 9999999}),
    [](const ::testing::TestParamInfo<RangeCase>& named) { return std::string(named.param.name); });

} // namespace
} // namespace vexlorn
