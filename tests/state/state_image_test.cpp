#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "state/state_image.h"

namespace vexlorn {
namespace {

struct RegionCase {
    const char* name;
    Region region;
    std::size_t offset;
    std::size_t length;
};

void PrintTo(const RegionCase& c, std::ostream* out) {
    *out << c.name;
}

class RegionPlaceTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionPlaceTest, StandsAtItsOffsetWithItsLength) {
    const RegionCase& c = GetParam();
    EXPECT_EQ(PlaceOf(c.region).offset, c.offset);
    EXPECT_EQ(PlaceOf(c.region).length, c.length);
}

INSTANTIATE_TEST_SUITE_P(EveryRegion, RegionPlaceTest,
                         ::testing::Values(RegionCase{"CPoints", Region::CPoints, 27, 1},
                                           RegionCase{"Money", Region::Money, 28, 4},
                                           RegionCase{"JobFlags", Region::JobFlags, 33, 2},
                                           RegionCase{"ItemIds", Region::ItemIds, 192, 32},
                                           RegionCase{"ItemAmounts", Region::ItemAmounts, 224, 32},
                                           RegionCase{"Characters", Region::Characters, 256, 256}),
                         [](const ::testing::TestParamInfo<RegionCase>& named) {
                             return std::string(named.param.name);
                         });

// Everything else in a state file belongs to the emulator and must never be touched.
TEST(RegionTable, LeavesExactlyTheForeignBytesUncovered) {
    std::array<int, 600> owners{};
    for (const RegionPlace& place : kRegions)
        for (std::size_t i = place.offset; i < place.offset + place.length; ++i)
            ++owners.at(i);

    for (std::size_t i = 0; i < owners.size(); ++i) {
        const bool known = (i >= 27 && i <= 31) || i == 33 || i == 34 || (i >= 192 && i <= 511);
        EXPECT_EQ(owners[i], known ? 1 : 0) << "byte " << i;
    }
}

TEST(StateImageSlots, CountFromOne) {
    StateImage image;
    image.itemId(1) = 11;
    image.itemId(32) = 32;
    image.itemAmount(1) = 21;
    image.itemAmount(32) = 52;
    image.character(1).Job = 1;
    image.character(4).Job = 4;
    EXPECT_EQ(image.ItemIds[0], 11);
    EXPECT_EQ(image.ItemIds[31], 32);
    EXPECT_EQ(image.ItemAmounts[0], 21);
    EXPECT_EQ(image.ItemAmounts[31], 52);
    EXPECT_EQ(image.Characters[0].Job, 1);
    EXPECT_EQ(image.Characters[3].Job, 4);
}

TEST(StateImageSlots, RefuseNumbersOutsideTheRange) {
    StateImage image;
    EXPECT_THROW(image.itemId(0), std::out_of_range);
    EXPECT_THROW(image.itemId(33), std::out_of_range);
    EXPECT_THROW(image.itemAmount(0), std::out_of_range);
    EXPECT_THROW(image.character(0), std::out_of_range);
    EXPECT_THROW(image.character(5), std::out_of_range);
}

} // namespace
} // namespace vexlorn
