// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/character_values.h"

#include <algorithm>
#include <type_traits>

#include "state/box_limits.h"
#include "state/numeric_text.h"

namespace vexlorn {

// Rows follow the page's order; only HPL and HPR are 16-bit fields, limited to 9999, and every
// other row is a byte limited to 255.
const std::array<CharacterValue, kCharacterValueCount> kCharacterValues = {{
    {"Job", &CharacterRecord::Job, kByteLimit},       {"Level", &CharacterRecord::Level, kByteLimit},
    {"HPL", &CharacterRecord::HPL, kHitPointLimit},   {"HPR", &CharacterRecord::HPR, kHitPointLimit},
    {"Skill", &CharacterRecord::Skill, kByteLimit},   {"STRL", &CharacterRecord::STRL, kByteLimit},
    {"STRR", &CharacterRecord::STRR, kByteLimit},     {"AGIL", &CharacterRecord::AGIL, kByteLimit},
    {"AGIR", &CharacterRecord::AGIR, kByteLimit},     {"VITL", &CharacterRecord::VITL, kByteLimit},
    {"VITR", &CharacterRecord::VITR, kByteLimit},     {"INTL", &CharacterRecord::INTL, kByteLimit},
    {"INTR", &CharacterRecord::INTR, kByteLimit},     {"SPTL", &CharacterRecord::SPTL, kByteLimit},
    {"SPTR", &CharacterRecord::SPTR, kByteLimit},     {"MagEvd", &CharacterRecord::MagEvd, kByteLimit},
    {"MagDef", &CharacterRecord::MagDef, kByteLimit}, {"Hit", &CharacterRecord::Hit, kByteLimit},
    {"ATKL", &CharacterRecord::ATKL, kByteLimit},     {"ATKR", &CharacterRecord::ATKR, kByteLimit},
    {"GRDL", &CharacterRecord::GRDL, kByteLimit},     {"GRDR", &CharacterRecord::GRDR, kByteLimit},
    {"Evd", &CharacterRecord::Evd, kByteLimit},
}};

std::string ShownText(const CharacterRecord& record, const RecordField& field) {
    // std::to_string promotes a byte to int, so 200 shows as "200" rather than as a character, and
    // a 16-bit field keeps its sign, so -5 shows as "-5".
    return std::visit([&](auto member) { return std::to_string(record.*member); }, field);
}

void StoreRounded(CharacterRecord& record, const RecordField& field, double value) {
    std::visit(
        [&](auto member) {
            // The member pointer's type picks the rounding at compile time, so a row's width and
            // its rounding cannot disagree.
            if constexpr (std::is_same_v<decltype(member), ByteField>)
                record.*member = RoundToByte(value);
            else
                record.*member = RoundToInt16(value);
        },
        field);
}

void BringIntoRange(CharacterRecord& record) {
    // Only the 23 table values are touched; the experience, the ailments and the text and reserved
    // runs stay as they were.
    for (const CharacterValue& value : kCharacterValues)
        std::visit(
            [&](auto member) {
                using Width = std::remove_reference_t<decltype(record.*member)>;
                // The field is widened to int32 before the clamp: an HPL of -3 becomes 0 and one
                // of 12000 becomes 9999, while a byte field with limit 255 never changes.
                record.*member = static_cast<Width>(std::clamp<std::int32_t>(record.*member, 0, value.limit));
            },
            value.field);
}

} // namespace vexlorn
