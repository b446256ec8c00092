// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/spoken_values.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>

#include "editor/editor_controls.h"
#include "editor/spoken_notice.h"

namespace vexlorn {
namespace {

// What the slot scroller holds: "Item #2: 28-Blood, amount 5". The caption loses its colon, so
// that the sentence reads as one.
QString SlotDescription(const QLabel* slotLabel, const QComboBox* list, const QLineEdit* amount) {
    QString caption = slotLabel->text();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return QObject::tr("%1: %2, amount %3").arg(caption, list->currentText(), amount->text());
}

} // namespace

void SpeakChangingValues(const EditorControls& ui, SpokenNotice* notice) {
    // A list that is closed tells a screen reader no entry of its own (Qt 6.4 offers no selection
    // over the accessibility bus): its description says it when the list gets the focus. A change
    // of a description is not spoken (Qt 6.4 sends it without its text), so a change that the
    // player makes in the list is said as a notice.
    QComboBox* list = ui.cboItem;
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list, notice] {
        list->setAccessibleDescription(list->currentText());
        if (list->hasFocus())
            notice->say(list->currentText());
    });

    // One description per step, once the step has filled the list and the amount. An edit of either
    // while the scroller has no focus keeps it current for the next visit, unspoken.
    QScrollBar* scroller = ui.vsItem;
    auto describeSlot = [scroller, slotLabel = ui.lblItem, list, amount = ui.txtAmount] {
        scroller->setAccessibleDescription(SlotDescription(slotLabel, list, amount));
    };
    QObject::connect(scroller, &QScrollBar::valueChanged, scroller, [scroller, describeSlot, notice] {
        describeSlot();
        if (scroller->hasFocus())
            notice->say(scroller->accessibleDescription());
    });
    auto describeSlotUnfocused = [scroller, describeSlot] {
        if (!scroller->hasFocus())
            describeSlot();
    };
    QObject::connect(list, &QComboBox::currentIndexChanged, scroller, describeSlotUnfocused);
    QObject::connect(ui.txtAmount, &QLineEdit::textChanged, scroller, describeSlotUnfocused);

    // The experience box is greyed and never takes the keyboard; the level, beside it, says it.
    QLineEdit* level = ui.byName.Get<QLineEdit>("txtLevel");
    QObject::connect(ui.txtExp, &QLineEdit::textChanged, level, [level](const QString& experience) {
        level->setAccessibleDescription(QObject::tr("experience %1").arg(experience));
    });
}

} // namespace vexlorn
