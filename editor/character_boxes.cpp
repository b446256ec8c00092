// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/character_boxes.h"

#include "state/box_limits.h"
#include "state/numeric_text.h"

namespace vexlorn {

const std::array<CharacterBox, kCharacterBoxCount> kCharacterBoxes = {{
    {"txtJob", &CharacterRecord::Job, kByteLimit},       {"txtLevel", &CharacterRecord::Level, kByteLimit},
    {"txtHPL", &CharacterRecord::HPL, kHitPointLimit},   {"txtHPR", &CharacterRecord::HPR, kHitPointLimit},
    {"txtSkill", &CharacterRecord::Skill, kByteLimit},   {"txtSTRL", &CharacterRecord::STRL, kByteLimit},
    {"txtSTRR", &CharacterRecord::STRR, kByteLimit},     {"txtAGIL", &CharacterRecord::AGIL, kByteLimit},
    {"txtAGIR", &CharacterRecord::AGIR, kByteLimit},     {"txtVITL", &CharacterRecord::VITL, kByteLimit},
    {"txtVITR", &CharacterRecord::VITR, kByteLimit},     {"txtINTL", &CharacterRecord::INTL, kByteLimit},
    {"txtINTR", &CharacterRecord::INTR, kByteLimit},     {"txtSPTL", &CharacterRecord::SPTL, kByteLimit},
    {"txtSPTR", &CharacterRecord::SPTR, kByteLimit},     {"txtMagEvd", &CharacterRecord::MagEvd, kByteLimit},
    {"txtMagDef", &CharacterRecord::MagDef, kByteLimit}, {"txtHit", &CharacterRecord::Hit, kByteLimit},
    {"txtATKL", &CharacterRecord::ATKL, kByteLimit},     {"txtATKR", &CharacterRecord::ATKR, kByteLimit},
    {"txtGRDL", &CharacterRecord::GRDL, kByteLimit},     {"txtGRDR", &CharacterRecord::GRDR, kByteLimit},
    {"txtEvd", &CharacterRecord::Evd, kByteLimit},
}};

std::string ShownText(const CharacterRecord& record, const RecordField& field) {
    return std::visit([&](auto member) { return std::to_string(record.*member); }, field);
}

void StoreRounded(CharacterRecord& record, const RecordField& field, double value) {
    std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), ByteField>)
                record.*member = RoundToByte(value);
            else
                record.*member = RoundToInt16(value);
        },
        field);
}

} // namespace vexlorn
