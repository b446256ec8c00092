// SPDX-License-Identifier: GPL-3.0-or-later
// The editable parts of one state file, the values that the window shows, and the six places in
// the file where they live.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/character_record.h"

namespace vexlorn {

inline constexpr int kCharacterCount = 4;
inline constexpr int kInventorySlots = 32;

struct StateImage {
    std::array<CharacterRecord, kCharacterCount> Characters{}; // index 0 is the first tab
    std::array<std::uint8_t, kInventorySlots> ItemIds{};       // index 0 is slot 1
    std::array<std::uint8_t, kInventorySlots> ItemAmounts{};
    std::uint8_t CPoints = 0;
    std::int32_t Money = 0;

    CharacterRecord& character(int number) { return Characters.at(static_cast<std::size_t>(number - 1)); }
    std::uint8_t& itemId(int slot) { return ItemIds.at(static_cast<std::size_t>(slot - 1)); }
    std::uint8_t& itemAmount(int slot) { return ItemAmounts.at(static_cast<std::size_t>(slot - 1)); }
    const CharacterRecord& character(int number) const {
        return Characters.at(static_cast<std::size_t>(number - 1));
    }

    bool operator==(const StateImage&) const = default;
};

enum class Region { CPoints, Money, JobFlags, ItemIds, ItemAmounts, Characters };

struct RegionPlace {
    std::size_t offset;
    std::size_t length;
};

// The only place in the program that knows where things stand in a state file. Every byte
// outside these six regions is left exactly as the file had it.
inline constexpr std::array<RegionPlace, 6> kRegions{{
    {27, 1},                                      // CPoints, unsigned 8-bit
    {28, 4},                                      // Money, signed 32-bit
    {33, 2},                                      // JobFlags, only ever written as 0xFF 0xFF
    {192, kInventorySlots},                       // ItemIds
    {224, kInventorySlots},                       // ItemAmounts
    {256, kCharacterCount* kCharacterRecordSize}, // Characters
}};

constexpr RegionPlace PlaceOf(Region region) {
    return kRegions[static_cast<std::size_t>(region)];
}

// The head of the file that holds all six regions: a save reads it, patches the regions into it
// and writes it back whole.
inline constexpr std::size_t kHeadSize = 512;
static_assert([] {
    for (const RegionPlace& place : kRegions)
        if (place.offset + place.length > kHeadSize)
            return false;
    return true;
}());

} // namespace vexlorn
