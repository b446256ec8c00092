// SPDX-License-Identifier: GPL-3.0-or-later
// Where the state file keeps what the editor shows, written down here once for the tests and the
// fuzz targets, apart from the state layer's own tables, so that a wrong offset there shows.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/character_record.h"
#include "state/state_image.h"
#include "test_support/test_files.h"

namespace vexlorn::state_test {

// One place in the file: its name, its first byte and how many bytes it takes. Numbers wider
// than a byte are little-endian.
struct Place {
    std::string_view name;
    std::size_t offset;
    std::size_t width;
};

// The regions of the head of the file that the editor reads and writes, from its first byte.
inline constexpr std::array<Place, 6> kFileRegions{{
    {"CPoints", 27, 1},
    {"Money", 28, 4},     // signed
    {"JobFlags", 33, 2},  // all set by "Have All Jobs"
    {"ItemIds", 192, 32}, // one byte for each of the 32 slots
    {"ItemAmounts", 224, 32},
    {"Characters", 256, 256}, // four records of 64 bytes
}};

// The fields of one character's record, from the record's first byte, named as the record's
// members are. Together they cover the record's 64 bytes once each.
inline constexpr std::array<Place, 32> kRecordFields{{
    {"Job", 0, 1},         {"Level", 1, 1},       {"Ailments", 2, 1}, {"ExpLow", 3, 2},
    {"ExpHigh", 5, 1},     {"Text06", 6, 6},      {"HPL", 12, 2},     {"HPR", 14, 2},
    {"Skill", 16, 1},      {"Reserved17", 17, 1}, {"STRL", 18, 1},    {"AGIL", 19, 1},
    {"VITL", 20, 1},       {"INTL", 21, 1},       {"SPTL", 22, 1},    {"STRR", 23, 1},
    {"AGIR", 24, 1},       {"VITR", 25, 1},       {"INTR", 26, 1},    {"SPTR", 27, 1},
    {"Reserved28", 28, 2}, {"MagEvd", 30, 1},     {"MagDef", 31, 1},  {"Reserved32", 32, 1},
    {"ATKL", 33, 1},       {"Hit", 34, 1},        {"ATKR", 35, 1},    {"Text36", 36, 7},
    {"GRDL", 43, 1},       {"Evd", 44, 1},        {"GRDR", 45, 1},    {"Text46", 46, 18},
}};

// The fields of a record that no control of the window edits: the experience, which it only shows, and the
// text and reserved runs, which it never shows. A save writes there what the file holds at that moment.
inline constexpr std::array<std::string_view, 8> kUneditedFields{
    "ExpLow", "ExpHigh", "Text06", "Reserved17", "Reserved28", "Reserved32", "Text36", "Text46",
};

// A place of the table by its name. A name that is not there stops a constant expression from
// compiling, and at run time throws with the name: a misspelt name never becomes an offset.
template <std::size_t N> constexpr Place Named(const std::array<Place, N>& table, std::string_view name) {
    for (const Place& place : table)
        if (place.name == name)
            return place;
    throw std::out_of_range("the file layout has no place named " + std::string(name));
}
constexpr Place RegionNamed(std::string_view name) {
    return Named(kFileRegions, name);
}
constexpr Place FieldNamed(std::string_view name) {
    return Named(kRecordFields, name);
}

// The same places as constants, for the tests that compute with them.
namespace offsets {

inline constexpr std::size_t kCPoints = RegionNamed("CPoints").offset;
inline constexpr std::size_t kMoney = RegionNamed("Money").offset;
inline constexpr std::size_t kJobFlags = RegionNamed("JobFlags").offset;
inline constexpr std::size_t kItemIds = RegionNamed("ItemIds").offset;
inline constexpr std::size_t kItemAmounts = RegionNamed("ItemAmounts").offset;
inline constexpr std::size_t kCharacters = RegionNamed("Characters").offset;
inline constexpr std::size_t kRecord = 64;
// What a save writes; a shorter file grows to it. One name with the state layer's, and its value held here.
using vexlorn::kHeadSize;
static_assert(kHeadSize == 512, "a save writes the file's first 512 bytes");
inline constexpr std::size_t kLevel = FieldNamed("Level").offset; // within a record

// Where slot `slot` (1..32) or the record of character `number` (1..4) stands in the file.
inline constexpr std::size_t ItemIdAt(int slot) {
    return kItemIds + static_cast<std::size_t>(slot - 1);
}
inline constexpr std::size_t ItemAmountAt(int slot) {
    return kItemAmounts + static_cast<std::size_t>(slot - 1);
}
inline constexpr std::size_t RecordAt(int number) {
    return kCharacters + kRecord * static_cast<std::size_t>(number - 1);
}
// Where field `field` of character `number` starts in the file.
inline constexpr std::size_t FieldAt(int number, std::string_view field) {
    return RecordAt(number) + FieldNamed(field).offset;
}

} // namespace offsets

inline void PutLittleEndian32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::int32_t SignedLittleEndian32(const Bytes& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= std::uint32_t{bytes.at(offset + i)} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// The image that a load of these bytes must give, worked out from the offsets above.
inline StateImage ImageOf(Bytes bytes) {
    using namespace offsets;
    if (bytes.size() < kHeadSize)
        bytes.resize(kHeadSize, 0);
    StateImage image;
    for (int number = 1; number <= 4; ++number) {
        std::array<std::uint8_t, kRecord> record{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(RecordAt(number)), kRecord, record.begin());
        image.character(number) = DecodeCharacterRecord(record);
    }
    std::copy_n(bytes.begin() + kItemIds, 32, image.ItemIds.begin());
    std::copy_n(bytes.begin() + kItemAmounts, 32, image.ItemAmounts.begin());
    image.CPoints = bytes[kCPoints];
    image.Money = SignedLittleEndian32(bytes, kMoney);
    return image;
}

// The file as a save with no one else about leaves it: `theirs` (the file at the save; empty when it is gone)
// under the regions of `ours` (the values that the window shows, at their offsets; the job flags only when
// the save writes them), at least as long as the head that a save writes. What no control edits in a record
// stays as `theirs` has it, where `theirs` reaches.
inline Bytes Overwritten(const Bytes& theirs, const Bytes& ours, bool haveAllJobs) {
    using namespace offsets;
    Bytes bytes = theirs;
    if (bytes.size() < kHeadSize)
        bytes.resize(kHeadSize, 0);
    for (const Place& place : kFileRegions)
        if (haveAllJobs || place.name != "JobFlags")
            std::copy_n(ours.begin() + static_cast<std::ptrdiff_t>(place.offset), place.width,
                        bytes.begin() + static_cast<std::ptrdiff_t>(place.offset));
    for (int number = 1; number <= 4; ++number)
        for (std::string_view field : kUneditedFields) {
            const std::size_t at = FieldAt(number, field);
            for (std::size_t i = at; i < at + FieldNamed(field).width && i < theirs.size(); ++i)
                bytes[i] = theirs[i];
        }
    return bytes;
}

} // namespace vexlorn::state_test
