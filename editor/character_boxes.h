// SPDX-License-Identifier: GPL-3.0-or-later
// The 23 numeric boxes of the character page: which record field each edits, with which limit
// and which conversion. One handler body serves every row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "state/character_record.h"

namespace vexlorn {

// The field's width decides how a box shows it and how a typed value is stored: a byte field is
// shown as unsigned decimal and stored with RoundToByte; a 16-bit field is shown as signed
// decimal and stored with RoundToInt16.
using ByteField = std::uint8_t CharacterRecord::*;
using Int16Field = std::int16_t CharacterRecord::*;
using RecordField = std::variant<ByteField, Int16Field>;

struct CharacterBox {
    const char* box; // the text box's name
    RecordField field;
    std::int32_t limit;
};

inline constexpr std::size_t kCharacterBoxCount = 23;

// In the order in which the page fill sets them; the experience and ailment controls come
// between the second and the third row.
extern const std::array<CharacterBox, kCharacterBoxCount> kCharacterBoxes;
inline constexpr std::size_t kBoxesBeforeExperience = 2;

// The text that a box shows for its field of the record.
std::string ShownText(const CharacterRecord& record, const RecordField& field);
// Stores a value read from a box, rounded to the field's width.
void StoreRounded(CharacterRecord& record, const RecordField& field, double value);

} // namespace vexlorn
