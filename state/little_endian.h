// SPDX-License-Identifier: GPL-3.0-or-later
// The state file stores every number little-endian, whatever the machine's own order: these two are
// the only places that pack and unpack one.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace vexlorn {

template <std::integral Int> Int FromLittleEndian(std::span<const std::uint8_t, sizeof(Int)> bytes) {
    using Unsigned = std::make_unsigned_t<Int>;
    Unsigned bits = 0;
    for (std::size_t i = 0; i < sizeof(Int); ++i)
        bits = static_cast<Unsigned>(bits | static_cast<Unsigned>(Unsigned{bytes[i]} << (8 * i)));
    return static_cast<Int>(bits);
}

template <std::integral Int> std::array<std::uint8_t, sizeof(Int)> ToLittleEndian(Int value) {
    const auto bits = static_cast<std::make_unsigned_t<Int>>(value);
    std::array<std::uint8_t, sizeof(Int)> bytes{};
    for (std::size_t i = 0; i < sizeof(Int); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

} // namespace vexlorn
