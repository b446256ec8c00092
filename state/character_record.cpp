// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/character_record.h"

#include <algorithm>
#include <concepts>

#include "state/little_endian.h"

namespace vexlorn {
namespace {

// The one table of the record's layout: every field in file order with its offset. The
// width follows from the field's type. Both directions of the conversion walk it.
template <typename Record, typename Visit> void ForEachField(Record& r, Visit&& visit) {
    // Offsets run from 0 to 63 with no gap or overlap, each field ending where the next begins:
    // ExpLow at 3 takes bytes 3 and 4, Text06 at 6 takes 6 through 11, Reserved28 takes 28 and 29,
    // and Text46 at 46 takes the last 18 bytes up to 63. A field moved or resized means the
    // offsets after it must move too.
    visit(0, r.Job);
    visit(1, r.Level);
    visit(2, r.Ailments);
    visit(3, r.ExpLow);
    visit(5, r.ExpHigh);
    visit(6, r.Text06);
    visit(12, r.HPL);
    visit(14, r.HPR);
    visit(16, r.Skill);
    visit(17, r.Reserved17);
    visit(18, r.STRL);
    visit(19, r.AGIL);
    visit(20, r.VITL);
    visit(21, r.INTL);
    visit(22, r.SPTL);
    visit(23, r.STRR);
    visit(24, r.AGIR);
    visit(25, r.VITR);
    visit(26, r.INTR);
    visit(27, r.SPTR);
    visit(28, r.Reserved28);
    visit(30, r.MagEvd);
    visit(31, r.MagDef);
    visit(32, r.Reserved32);
    visit(33, r.ATKL);
    visit(34, r.Hit);
    visit(35, r.ATKR);
    visit(36, r.Text36);
    visit(43, r.GRDL);
    visit(44, r.Evd);
    visit(45, r.GRDR);
    visit(46, r.Text46);
}

// A number field is packed little-endian; a text or reserved run is carried byte for byte.
template <std::integral T> void ReadField(const std::uint8_t* from, T& value) {
    // Reads exactly sizeof(T) bytes from `from`, so the buffer must hold that many past the
    // field's offset.
    value = FromLittleEndian<T>(std::span<const std::uint8_t, sizeof(T)>(from, sizeof(T)));
}
template <std::size_t N> void ReadField(const std::uint8_t* from, std::array<std::uint8_t, N>& value) {
    std::copy(from, from + N, value.begin());
}

template <std::integral T> void WriteField(std::uint8_t* to, T value) {
    const auto bytes = ToLittleEndian(value);
    std::copy(bytes.begin(), bytes.end(), to);
}
template <std::size_t N> void WriteField(std::uint8_t* to, const std::array<std::uint8_t, N>& value) {
    std::copy(value.begin(), value.end(), to);
}

} // namespace

CharacterRecord DecodeCharacterRecord(std::span<const std::uint8_t, kCharacterRecordSize> bytes) {
    CharacterRecord record;
    // The lambda is generic, so each field picks the ReadField overload for its own type:
    // little-endian for a number, a byte copy for a text or reserved run.
    ForEachField(record, [&](std::size_t offset, auto& field) { ReadField(bytes.data() + offset, field); });
    return record;
}

// `edited` is taken by value and only its unedited parts are overwritten; Job, Level, Ailments,
// both hit points and every stat stay as edited.
CharacterRecord WithUneditedPartsOf(CharacterRecord edited, const CharacterRecord& onFile) {
    edited.ExpLow = onFile.ExpLow;
    edited.ExpHigh = onFile.ExpHigh;
    edited.Text06 = onFile.Text06;
    edited.Reserved17 = onFile.Reserved17;
    edited.Reserved28 = onFile.Reserved28;
    edited.Reserved32 = onFile.Reserved32;
    edited.Text36 = onFile.Text36;
    edited.Text46 = onFile.Text46;
    return edited;
}

RecordBytes EncodeCharacterRecord(const CharacterRecord& record) {
    // Zeroed first, though the table covers all 64 bytes, so every byte ends up written from the
    // record.
    RecordBytes bytes{};
    ForEachField(record,
                 [&](std::size_t offset, const auto& field) { WriteField(bytes.data() + offset, field); });
    return bytes;
}

} // namespace vexlorn
