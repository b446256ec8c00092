// SPDX-License-Identifier: GPL-3.0-or-later
// Where the state file keeps what the editor shows, written down here once for the tests and the
// fuzz targets, apart from the state layer's own tables, so that a wrong offset there shows.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "state/character_record.h"
#include "state/state_image.h"
#include "test_support/test_files.h"

namespace vexlorn::state_test {

// The head of the file that the editor reads and writes, as offsets from its first byte.
namespace offsets {

inline constexpr std::size_t kCPoints = 27;      // one byte
inline constexpr std::size_t kMoney = 28;        // four bytes, signed, little-endian
inline constexpr std::size_t kJobFlags = 33;     // two bytes, all set by "Have All Jobs"
inline constexpr std::size_t kItemIds = 192;     // one byte for each of the 32 slots
inline constexpr std::size_t kItemAmounts = 224; // one byte for each of the 32 slots
inline constexpr std::size_t kCharacters = 256;  // four records of 64 bytes
inline constexpr std::size_t kRecord = 64;
inline constexpr std::size_t kHead = 512; // what a save writes; a shorter file grows to it
inline constexpr std::size_t kLevel = 1;  // within a record

// Where slot `slot` (1..32) or character `number` (1..4) stands in the file.
inline constexpr std::size_t ItemIdAt(int slot) {
    return kItemIds + static_cast<std::size_t>(slot - 1);
}
inline constexpr std::size_t ItemAmountAt(int slot) {
    return kItemAmounts + static_cast<std::size_t>(slot - 1);
}
inline constexpr std::size_t RecordAt(int number) {
    return kCharacters + kRecord * static_cast<std::size_t>(number - 1);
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
    if (bytes.size() < kHead)
        bytes.resize(kHead, 0);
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

} // namespace vexlorn::state_test
