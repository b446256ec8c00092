// SPDX-License-Identifier: GPL-3.0-or-later
// The places that a save writes, as the player knows them: each character, the inventory, the C points,
// the money and the job flags. The question before an overwrite and the report after a save name them;
// a byte that a save never writes (a character's experience, its text and reserved runs, anything
// outside the six regions) belongs to none of them.
#pragma once

#include <bitset>
#include <cstddef>
#include <optional>

#include "state/state_head.h"

namespace vexlorn {

enum class SavedPlace { Character1, Character2, Character3, Character4, Items, CPoints, Money, AllJobs };
inline constexpr std::size_t kSavedPlaceCount = 8;

class SavedPlaces {
  public:
    void Add(SavedPlace place) { places_.set(static_cast<std::size_t>(place)); }
    bool Has(SavedPlace place) const { return places_.test(static_cast<std::size_t>(place)); }
    bool None() const { return places_.none(); }
    bool operator==(const SavedPlaces&) const = default;

  private:
    std::bitset<kSavedPlaceCount> places_;
};

// The place that a save writes at `offset` of the head, or none where it writes nothing: the job flags
// count only when the save writes them (`allJobs`).
std::optional<SavedPlace> SavedPlaceAt(std::size_t offset, bool allJobs);

// The places at which a save writes a byte that differs between `a` and `b`.
SavedPlaces PlacesDiffering(const StateHead& a, const StateHead& b, bool allJobs);

} // namespace vexlorn
