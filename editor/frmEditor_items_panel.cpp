// SPDX-License-Identifier: GPL-3.0-or-later
// The window's items and money panel: one inventory slot at a time, the money and the C points.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <array>
#include <cstddef>
#include <cstdint>

#include "editor/create_control.h"
#include "editor/editor_controls.h"
#include "editor/frmEditor.h"
#include "editor/input_rules.h"
#include "state/box_limits.h"
#include "state/numeric_text.h"
#include "state/state_image.h"

namespace vexlorn {

void frmEditor::showSlot() {
    showSlotValues();
    ui_->lblItem->setText(SlotCaption(ui_->vsItem->value()));
    slotSpoken_();
}

void frmEditor::showSlotValues() {
    ui_->cboItem->setCurrentIndex(document_.ItemId(ui_->vsItem->value()));
    ui_->txtAmount->setText(QString::number(document_.ItemAmount(ui_->vsItem->value())));
}

QString frmEditor::SlotCaption(int slot) {
    //: Shown: the slot label at every slot after a step of the scroller, 43 px wide at 96 dpi. %1 is the
    //: slot's number, 1 to 32; the first slot's label before a step is "Item #01:", in the same words.
    return tr("Item #%1").arg(slot);
}

void frmEditor::sizeSlotLabel() {
    // Sized once, here, for the widest caption that it will show, the label needs no measuring of
    // its text at each step of the scroller; it looks the same, as its text is drawn from the left.
    // The captions differ only in their digits, so the widest is the one with the widest digits.
    QLabel* label = ui_->lblItem;
    const QFontMetrics metrics(label->font());
    std::array<int, 10> digitWidths{};
    for (std::size_t digit = 0; digit < digitWidths.size(); ++digit)
        digitWidths[digit] = metrics.horizontalAdvance(QLatin1Char(static_cast<char>('0' + digit)));
    auto digitsWidth = [&](int slot) {
        int width = 0;
        for (; slot > 0; slot /= 10)
            width += digitWidths[static_cast<std::size_t>(slot % 10)];
        return width;
    };
    int widest = kFirstSlot;
    for (int slot = kFirstSlot; slot <= kInventorySlots; ++slot) {
        if (digitsWidth(slot) > digitsWidth(widest))
            widest = slot;
    }

    const QString first = label->text();
    QSize size = label->sizeHint();
    label->setText(SlotCaption(widest));
    size = size.expandedTo(label->sizeHint());
    label->setText(first);
    label->setFixedSize(size);
}

void frmEditor::storeSlotItem() {
    // The list holds every item in identifier order (ItemNameTable): an entry's position is its
    // identifier. The list is never empty, so a position is always chosen.
    document_.SetItemId(ui_->vsItem->value(), static_cast<std::uint8_t>(ui_->cboItem->currentIndex()));
}

void frmEditor::storeSlotAmount() {
    document_.SetItemAmount(ui_->vsItem->value(), RoundToByte(ClampBox(ui_->txtAmount, kAmountLimit)));
}

void frmEditor::storeCPoints() {
    document_.SetCPoints(RoundToByte(ClampBox(ui_->txtCPoints, kCPointsLimit)));
}

void frmEditor::storeMoney() {
    document_.SetMoney(RoundToInt32(ClampBox(ui_->txtMoney, kMoneyLimit)));
}

void frmEditor::storeHaveAllJobs() {
    document_.SetHaveAllJobs(ui_->chkJobs->isChecked());
}

} // namespace vexlorn
