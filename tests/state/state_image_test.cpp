// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "state/state_image.h"
#include "test_support/file_layout.h"

namespace vexlorn {
namespace {

using namespace state_test::offsets;

// Everything else in a state file belongs to the emulator and must never be touched.
TEST(RegionTable, LeavesExactlyTheForeignBytesUncovered) {
    // Counts, for each byte, how many regions of the table cover it; `at` throws if a region
    // reaches past the array, so the test fails rather than writing outside it.
    std::array<int, 600> owners{};
    for (const RegionPlace& place : kRegions)
        for (std::size_t i = place.offset; i < place.offset + place.length; ++i)
            ++owners.at(i);

    for (std::size_t i = 0; i < owners.size(); ++i) {
        // A byte is known when it lies in one of the layout's file regions: it must be covered
        // exactly once, so overlapping regions or gaps fail, and every other byte must stay
        // uncovered.
        const bool known = std::any_of(state_test::kFileRegions.begin(), state_test::kFileRegions.end(),
                                       [i](const state_test::Place& region) {
                                           return i >= region.offset && i < region.offset + region.width;
                                       });
        EXPECT_EQ(owners[i], known ? 1 : 0) << "byte " << i;
    }
}

// Slot numbers count from 1, so number n lands at index n - 1: itemId(32) writes ItemIds[31],
// character(4) writes Characters[3].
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

// Zero and one past the last number (33 for items, 5 for characters) throw std::out_of_range
// instead of reaching a neighbouring element.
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
