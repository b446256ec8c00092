#include "state/character_record.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace vexlorn {
namespace {

// The one table of the record's layout: every field in file order with its offset. The
// width follows from the field's type. Both directions of the conversion walk it.
template <typename Record, typename Visit> void ForEachField(Record& r, Visit&& visit) {
    visit("Job", 0, r.Job);
    visit("Level", 1, r.Level);
    visit("Ailments", 2, r.Ailments);
    visit("ExpLow", 3, r.ExpLow);
    visit("ExpHigh", 5, r.ExpHigh);
    visit("Text06", 6, r.Text06);
    visit("HPL", 12, r.HPL);
    visit("HPR", 14, r.HPR);
    visit("Skill", 16, r.Skill);
    visit("Reserved17", 17, r.Reserved17);
    visit("STRL", 18, r.STRL);
    visit("AGIL", 19, r.AGIL);
    visit("VITL", 20, r.VITL);
    visit("INTL", 21, r.INTL);
    visit("SPTL", 22, r.SPTL);
    visit("STRR", 23, r.STRR);
    visit("AGIR", 24, r.AGIR);
    visit("VITR", 25, r.VITR);
    visit("INTR", 26, r.INTR);
    visit("SPTR", 27, r.SPTR);
    visit("Reserved28", 28, r.Reserved28);
    visit("MagEvd", 30, r.MagEvd);
    visit("MagDef", 31, r.MagDef);
    visit("Reserved32", 32, r.Reserved32);
    visit("ATKL", 33, r.ATKL);
    visit("Hit", 34, r.Hit);
    visit("ATKR", 35, r.ATKR);
    visit("Text36", 36, r.Text36);
    visit("GRDL", 43, r.GRDL);
    visit("Evd", 44, r.Evd);
    visit("GRDR", 45, r.GRDR);
    visit("Text46", 46, r.Text46);
}

template <typename T> constexpr std::size_t WidthOf(const T&) {
    return sizeof(T);
}
template <std::size_t N> constexpr std::size_t WidthOf(const std::array<std::uint8_t, N>&) {
    return N;
}

template <typename T> void ReadLittleEndian(const std::uint8_t* from, T& value) {
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<Unsigned>(bits | static_cast<Unsigned>(Unsigned{from[i]} << (8 * i)));
    value = static_cast<T>(bits);
}
template <std::size_t N> void ReadLittleEndian(const std::uint8_t* from, std::array<std::uint8_t, N>& value) {
    std::copy(from, from + N, value.begin());
}

template <typename T> void WriteLittleEndian(std::uint8_t* to, const T& value) {
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        to[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
template <std::size_t N> void WriteLittleEndian(std::uint8_t* to, const std::array<std::uint8_t, N>& value) {
    std::copy(value.begin(), value.end(), to);
}

std::vector<RecordFieldPlace> BuildLayout() {
    std::vector<RecordFieldPlace> places;
    CharacterRecord probe;
    ForEachField(probe, [&](const char* name, std::size_t offset, const auto& field) {
        places.push_back({name, offset, WidthOf(field)});
    });
    return places;
}

} // namespace

CharacterRecord DecodeCharacterRecord(std::span<const std::uint8_t, kCharacterRecordSize> bytes) {
    CharacterRecord record;
    ForEachField(record, [&](const char*, std::size_t offset, auto& field) {
        ReadLittleEndian(bytes.data() + offset, field);
    });
    return record;
}

RecordBytes EncodeCharacterRecord(const CharacterRecord& record) {
    RecordBytes bytes{};
    ForEachField(record, [&](const char*, std::size_t offset, const auto& field) {
        WriteLittleEndian(bytes.data() + offset, field);
    });
    return bytes;
}

std::span<const RecordFieldPlace> CharacterRecordLayout() {
    static const std::vector<RecordFieldPlace> layout = BuildLayout();
    return layout;
}

} // namespace vexlorn
