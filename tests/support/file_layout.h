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

// The image that a load of these bytes must give, worked out from the offsets directly.
inline StateImage ImageOf(Bytes bytes) {
    if (bytes.size() < 512)
        bytes.resize(512, 0);
    StateImage image;
    for (std::size_t n = 0; n < 4; ++n) {
        std::array<std::uint8_t, 64> record{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(256 + 64 * n), 64, record.begin());
        image.Characters[n] = DecodeCharacterRecord(record);
    }
    std::copy_n(bytes.begin() + 192, 32, image.ItemIds.begin());
    std::copy_n(bytes.begin() + 224, 32, image.ItemAmounts.begin());
    image.CPoints = bytes[27];
    image.Money = SignedLittleEndian32(bytes, 28);
    return image;
}

} // namespace vexlorn::state_test
