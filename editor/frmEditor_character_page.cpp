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
    document_.BringCharacterIntoRange(shownCharacter_);
    const CharacterRecord& record = document_.Character(shownCharacter_);
    for (std::size_t row = 0; row < kCharacterValues.size(); ++row)
        ui_->characterBoxes[row]->setText(
            QString::fromStdString(ShownText(record, kCharacterValues[row].field)));
    ui_->txtExp->setText(QString::number(DecodeExperience(record.ExpLow, record.ExpHigh)));
    // A record with ailments keeps its own value, whatever it is: the box shows only whether it has any.
    ui_->chkAilments->setChecked(record.Ailments == kAilmentsNone);
}

void frmEditor::storeAilments() {
    if (shownCharacter_ < 1)
        return; // no record is shown yet
    const std::uint8_t ailments = ui_->chkAilments->isChecked() ? kAilmentsNone : kAilmentsSome;
    document_.EditCharacter(shownCharacter_,
                            [ailments](CharacterRecord& record) { record.Ailments = ailments; });
}

void frmEditor::storeCharacterBox(std::size_t row) {
    const CharacterValue& value = kCharacterValues[row];
    const double typed = ClampBox(ui_->characterBoxes[row], value.limit);
    if (shownCharacter_ < 1)
        return; // no record is shown yet
    document_.EditCharacter(shownCharacter_, [&value, typed](CharacterRecord& record) {
        StoreRounded(record, value.field, typed);
    });
}

} // namespace vexlorn
