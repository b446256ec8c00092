// SPDX-License-Identifier: GPL-3.0-or-later
// The window's character page: showing one of the four records and storing every edit into it
// at once.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "editor/editor_controls.h"
#include "editor/frmEditor.h"
#include "editor/input_rules.h"
#include "state/numeric_text.h"

namespace vexlorn {

namespace {
constexpr std::uint8_t kAilmentsNone = 0;
constexpr std::uint8_t kAilmentsSome = 128;
} // namespace

void frmEditor::fillCharacterPage() {
    if (!document_.HasFile())
        return; // nothing is loaded yet
    shownCharacter_ = static_cast<std::uint8_t>(ui_->tbsOptions->currentIndex() + 1);

    // Each assignment runs that box's change handler, which stores the value shown back into
    // the record; the clamp there brings hit points outside 0..9999 into range.
    auto show = [this](std::size_t row) {
        const CharacterRecord& record = document_.Character(shownCharacter_);
        ui_->characterBoxes[row]->setText(
            QString::fromStdString(ShownText(record, kCharacterBoxes[row].field)));
    };
    for (std::size_t row = 0; row < kBoxesBeforeExperience; ++row)
        show(row);

    const CharacterRecord& record = document_.Character(shownCharacter_);
    ui_->txtExp->setText(QString::number(DecodeExperience(record.ExpLow, record.ExpHigh)));
    {
        // Showing the state must never change it: a record with ailments keeps its own value,
        // whatever state the box had for the character shown before.
        const QSignalBlocker quiet(ui_->chkAilments);
        ui_->chkAilments->setChecked(record.Ailments == kAilmentsNone);
    }

    for (std::size_t row = kBoxesBeforeExperience; row < kCharacterBoxes.size(); ++row)
        show(row);
}

void frmEditor::storeAilments() {
    if (shownCharacter_ < 1 || shownCharacter_ > kCharacterCount)
        return; // no record is shown yet
    const std::uint8_t ailments = ui_->chkAilments->isChecked() ? kAilmentsNone : kAilmentsSome;
    document_.EditCharacter(shownCharacter_,
                            [ailments](CharacterRecord& record) { record.Ailments = ailments; });
}

void frmEditor::storeCharacterBox(std::size_t row) {
    const CharacterBox& box = kCharacterBoxes[row];
    const double value = ClampBox(ui_->characterBoxes[row], box.limit);
    if (shownCharacter_ < 1 || shownCharacter_ > kCharacterCount)
        return; // no record is shown yet
    document_.EditCharacter(
        shownCharacter_, [&box, value](CharacterRecord& record) { StoreRounded(record, box.field, value); });
}

} // namespace vexlorn
