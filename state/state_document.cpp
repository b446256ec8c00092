// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/state_document.h"

#include <algorithm>

#include "state/box_limits.h"
#include "state/character_values.h"

namespace vexlorn {

void StateDocument::NameFile(const std::filesystem::path& file) {
    hasFile_ = true;
    // Loading the same file again, the usual case, copies no path: a copy builds the list of its parts.
    if (file_.native() != file.native())
        file_ = file;
    seen_.Forget(); // until this file is read, a save into it has nothing to go by
}

void StateDocument::TakeHead(const StateHead& head, std::size_t had) {
    values_ = ValuesIn(head);
    seen_.Keep(head, had);
}

void StateDocument::BringPartyIntoRange() {
    values_.Money = std::clamp(values_.Money, 0, kMoneyLimit);
    values_.CPoints = static_cast<std::uint8_t>(std::min<std::int32_t>(values_.CPoints, kCPointsLimit));
    for (std::uint8_t& amount : values_.ItemAmounts)
        amount = static_cast<std::uint8_t>(std::min<std::int32_t>(amount, kAmountLimit));
}

void StateDocument::BringCharacterIntoRange(int number) {
    BringIntoRange(values_.character(number));
}

} // namespace vexlorn
