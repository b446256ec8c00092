// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/saved_places.h"

#include <array>
#include <cstdint>

#include "state/character_record.h"

namespace vexlorn {
namespace {

// Which bytes of a record a save writes, taken from the one rule of what it keeps of the file's record:
// a record of all ones given the unedited parts of a record of zeros has ones exactly where a save
// writes.
const RecordBytes& WrittenInRecord() {
    static const RecordBytes written = [] {
        RecordBytes ones{};
        ones.fill(0xFF);
        return EncodeCharacterRecord(WithUneditedPartsOf(DecodeCharacterRecord(ones), CharacterRecord{}));
    }();
    return written;
}

bool Within(std::size_t offset, Region region) {
    const RegionPlace place = PlaceOf(region);
    return offset >= place.offset && offset < place.offset + place.length;
}

} // namespace

std::optional<SavedPlace> SavedPlaceAt(std::size_t offset, bool allJobs) {
    if (Within(offset, Region::Characters)) {
        const std::size_t inside = offset - PlaceOf(Region::Characters).offset;
        if (WrittenInRecord()[inside % kCharacterRecordSize] == 0)
            return std::nullopt;
        return static_cast<SavedPlace>(static_cast<std::size_t>(SavedPlace::Character1) +
                                       inside / kCharacterRecordSize);
    }
    if (Within(offset, Region::ItemIds) || Within(offset, Region::ItemAmounts))
        return SavedPlace::Items;
    if (Within(offset, Region::CPoints))
        return SavedPlace::CPoints;
    if (Within(offset, Region::Money))
        return SavedPlace::Money;
    if (Within(offset, Region::JobFlags) && allJobs)
        return SavedPlace::AllJobs;
    return std::nullopt;
}

SavedPlaces PlacesDiffering(const StateHead& a, const StateHead& b, bool allJobs) {
    SavedPlaces differing;
    for (std::size_t at = 0; at < kHeadSize; ++at)
        if (a[at] != b[at])
            if (const std::optional<SavedPlace> place = SavedPlaceAt(at, allJobs))
                differing.Add(*place);
    return differing;
}

} // namespace vexlorn
