// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/state_head.h"

#include <algorithm>
#include <span>

#include "state/little_endian.h"

namespace vexlorn {
namespace {

constexpr std::size_t kCharactersLength = PlaceOf(Region::Characters).length;
using CharacterBytes = std::array<std::uint8_t, kCharactersLength>;

// Where region R stands in the head.
template <Region R> std::span<const std::uint8_t, PlaceOf(R).length> In(const StateHead& head) {
    return std::span(head).template subspan<PlaceOf(R).offset, PlaceOf(R).length>();
}

void Put(StateHead& head, Region region, std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), head.begin() + static_cast<std::ptrdiff_t>(PlaceOf(region).offset));
}

CharacterRecord RecordAt(std::span<const std::uint8_t, kCharactersLength> bytes, std::size_t n) {
    return DecodeCharacterRecord(bytes.subspan(n * kCharacterRecordSize).first<kCharacterRecordSize>());
}

CharacterBytes Encoded(const std::array<CharacterRecord, kCharacterCount>& characters) {
    CharacterBytes bytes{};
    for (std::size_t n = 0; n < characters.size(); ++n) {
        const RecordBytes record = EncodeCharacterRecord(characters[n]);
        std::copy(record.begin(), record.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(n * kCharacterRecordSize));
    }
    return bytes;
}

// The four records as a save writes them: what the window edits from `values`, the rest as the file
// holds it now, and past the file's end as the editor last read it, so that a file cut short or gone
// since the load gets back what was read from it. The values never carry those parts: after a load
// that failed, they are another file's.
CharacterBytes SavedCharacters(const StateImage& values, const StateHead& head, std::size_t had,
                               const StateHead& lastRead) {
    const std::size_t offset = PlaceOf(Region::Characters).offset;
    CharacterBytes there{};
    for (std::size_t i = 0; i < kCharactersLength; ++i)
        there[i] = offset + i < had ? head[offset + i] : lastRead[offset + i];
    std::array<CharacterRecord, kCharacterCount> saved{};
    for (std::size_t n = 0; n < saved.size(); ++n)
        saved[n] = WithUneditedPartsOf(values.Characters[n], RecordAt(there, n));
    return Encoded(saved);
}

} // namespace

StateImage ValuesIn(const StateHead& head) {
    StateImage values;
    for (std::size_t n = 0; n < values.Characters.size(); ++n)
        values.Characters[n] = RecordAt(In<Region::Characters>(head), n);
    std::copy_n(In<Region::ItemIds>(head).data(), kInventorySlots, values.ItemIds.data());
    std::copy_n(In<Region::ItemAmounts>(head).data(), kInventorySlots, values.ItemAmounts.data());
    values.CPoints = In<Region::CPoints>(head)[0];
    values.Money = FromLittleEndian<std::int32_t>(In<Region::Money>(head));
    return values;
}

void PutValues(StateHead& head, std::size_t had, const StateImage& values, bool allJobs,
               const StateHead& lastRead) {
    Put(head, Region::Characters, SavedCharacters(values, head, had, lastRead));
    Put(head, Region::ItemIds, values.ItemIds);
    Put(head, Region::ItemAmounts, values.ItemAmounts);
    Put(head, Region::CPoints, std::array<std::uint8_t, 1>{values.CPoints});
    Put(head, Region::Money, ToLittleEndian(values.Money));
    if (allJobs)
        Put(head, Region::JobFlags, std::array<std::uint8_t, 2>{0xFF, 0xFF});
}

} // namespace vexlorn
