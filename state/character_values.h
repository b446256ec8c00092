// SPDX-License-Identifier: GPL-3.0-or-later
// The 23 numeric values of a character that the window shows in boxes of their own and the player edits:
// which record field each is, the largest value that its box takes, and how a typed value is stored.
// Each box is named after its value ("txtJob" shows "Job"). One handler body serves every row.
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

struct CharacterValue {
    const char* name; // the value's name, which its box carries after "txt"
    RecordField field;
    std::int32_t limit;
};

inline constexpr std::size_t kCharacterValueCount = 23;

// In the order of the page's rows; the experience and ailment controls stand between the second and the
// third.
extern const std::array<CharacterValue, kCharacterValueCount> kCharacterValues;

// The text that a box shows for its field of the record.
std::string ShownText(const CharacterRecord& record, const RecordField& field);
// Stores a value read from a box, rounded to the field's width.
void StoreRounded(CharacterRecord& record, const RecordField& field, double value);
// Brings each of the record's values into its box's range, as the box would take the value that it shows:
// above the limit it becomes the limit, below 0 it becomes 0.
void BringIntoRange(CharacterRecord& record);

} // namespace vexlorn
