// SPDX-License-Identifier: GPL-3.0-or-later
// One character of the party as the state file holds it: 64 packed little-endian bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vexlorn {

inline constexpr std::size_t kCharacterRecordSize = 64;

// Field names follow the boxes that edit them. The text and reserved fields are never
// interpreted: they are carried back to the file byte for byte.
struct CharacterRecord {
    std::uint8_t Job = 0;
    std::uint8_t Level = 0;
    std::uint8_t Ailments = 0; // 0 means no ailments
    std::uint16_t ExpLow = 0;
    std::uint8_t ExpHigh = 0;
    std::array<std::uint8_t, 6> Text06{};
    std::int16_t HPL = 0;
    std::int16_t HPR = 0;
    std::uint8_t Skill = 0;
    std::uint8_t Reserved17 = 0;
    std::uint8_t STRL = 0;
    std::uint8_t AGIL = 0;
    std::uint8_t VITL = 0;
    std::uint8_t INTL = 0;
    std::uint8_t SPTL = 0;
    std::uint8_t STRR = 0;
    std::uint8_t AGIR = 0;
    std::uint8_t VITR = 0;
    std::uint8_t INTR = 0;
    std::uint8_t SPTR = 0;
    std::uint16_t Reserved28 = 0;
    std::uint8_t MagEvd = 0;
    std::uint8_t MagDef = 0;
    std::uint8_t Reserved32 = 0;
    std::uint8_t ATKL = 0;
    std::uint8_t Hit = 0;
    std::uint8_t ATKR = 0;
    std::array<std::uint8_t, 7> Text36{};
    std::uint8_t GRDL = 0;
    std::uint8_t Evd = 0;
    std::uint8_t GRDR = 0;
    std::array<std::uint8_t, 18> Text46{};

    bool operator==(const CharacterRecord&) const = default;
};

using RecordBytes = std::array<std::uint8_t, kCharacterRecordSize>;

CharacterRecord DecodeCharacterRecord(std::span<const std::uint8_t, kCharacterRecordSize> bytes);
RecordBytes EncodeCharacterRecord(const CharacterRecord& record);

// What a save writes for one character: the values that the window edits, from `edited`, and the parts
// that it never edits (the experience, the text and reserved runs) from `onFile`, the record as the file
// holds it at the save. So a save never writes a byte there that the window did not show.
CharacterRecord WithUneditedPartsOf(CharacterRecord edited, const CharacterRecord& onFile);

} // namespace vexlorn
