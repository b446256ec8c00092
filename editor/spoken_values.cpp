// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/spoken_values.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QScrollBar>
#include <functional>
#include <utility>

#include "editor/editor_controls.h"
#include "editor/spoken_notice.h"

namespace vexlorn {
namespace {

// What the slot scroller holds: "Item #2: 28-Blood, amount 5". The caption loses its colon, and
// the space that a language puts before one, so that the sentence reads as one.
QString SlotDescription(const QLabel* slotLabel, const QComboBox* list, const QLineEdit* amount) {
    QString caption = slotLabel->text();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    caption = caption.trimmed();
    //: Spoken only: what a screen reader says of the inventory scroller. %1 is the slot's caption without its
    //: colon ("Item #02"), %2 the item in it, %n how many of it the party has.
    return QCoreApplication::translate("SpokenValues", "%1: %2, amount %n", nullptr, amount->text().toInt())
        .arg(caption, list->currentText());
}

// Sets a control's description as it gets the focus, when a screen reader reads it, and again at a
// change that the player makes there; a change made from elsewhere (the page fill, a step of the
// slots seen from the list) costs nothing but a look at the focus.
class DescribedOnFocus : public QObject {
  public:
    DescribedOnFocus(QWidget* control, std::function<QString()> describe)
        : QObject(control), control_(control), describe_(std::move(describe)) {
        control->installEventFilter(this);
    }

    // Describes the control now, and says the description when the player changed it here.
    void changed(SpokenNotice* notice) {
        if (!control_->hasFocus())
            return;
        describe();
        notice->say(control_->accessibleDescription());
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Before the screen reader, which hears of the focus first, asks for the description.
        if (event->type() == QEvent::FocusIn)
            describe();
        return false;
    }

  private:
    void describe() { control_->setAccessibleDescription(describe_()); }

    QWidget* control_;
    std::function<QString()> describe_;
};

} // namespace

std::function<void()> SpeakChangingValues(const EditorControls& ui, SpokenNotice* notice) {
    // A list that is closed tells a screen reader no entry of its own (Qt 6.4 offers no selection
    // over the accessibility bus): its description says it. A change of a description is not
    // spoken (Qt 6.4 sends it without its text), so a change that the player makes in the list is
    // said as a notice.
    QComboBox* list = ui.cboItem;
    auto* listEntry = new DescribedOnFocus(list, [list] { return list->currentText(); });
    QObject::connect(list, &QComboBox::currentIndexChanged, listEntry,
                     [listEntry, notice] { listEntry->changed(notice); });

    // The slot, its item and its amount, once a step has filled the list and the amount.
    QScrollBar* scroller = ui.vsItem;
    auto* slot = new DescribedOnFocus(scroller, [slotLabel = ui.lblItem, list, amount = ui.txtAmount] {
        return SlotDescription(slotLabel, list, amount);
    });

    // The experience box is greyed and never takes the keyboard; the level, beside it, says it.
    new DescribedOnFocus(ui.byName.Get<QLineEdit>("txtLevel"), [experience = ui.txtExp] {
        //: Spoken only: said of the Level box, after the level. %1 is the character's experience points.
        return QCoreApplication::translate("SpokenValues", "experience %1").arg(experience->text());
    });
    return [slot, notice] { slot->changed(notice); };
}

} // namespace vexlorn
