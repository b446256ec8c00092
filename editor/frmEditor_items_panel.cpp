// SPDX-License-Identifier: GPL-3.0-or-later
// The window's items and money panel: one inventory slot at a time, the money and the C points.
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
#include "editor/line_edit_box.h"
#include "state/box_limits.h"
#include "state/numeric_text.h"
#include "state/state_image.h"

namespace vexlorn {

void frmEditor::showSlot() {
    // The list's and the amount box's own handlers run nested and store the same values back,
    // so walking the slots never changes the image. The slot is read anew at each step.
    ui_->cboItem->setCurrentIndex(image_.itemId(ui_->vsItem->value()));
    ui_->txtAmount->setText(QString::number(image_.itemAmount(ui_->vsItem->value())));
    ui_->lblItem->setText(SlotCaption(ui_->vsItem->value()));
}

QString frmEditor::SlotCaption(int slot) {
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
    image_.itemId(ui_->vsItem->value()) = static_cast<std::uint8_t>(ui_->cboItem->currentIndex());
}

void frmEditor::storeSlotAmount() {
    LineEditBox text(ui_->txtAmount);
    const double value = ClampTextBox(text, kAmountLimit); // the value of the text now in the box
    image_.itemAmount(ui_->vsItem->value()) = RoundToByte(value);
}

void frmEditor::clampCPoints() {
    LineEditBox text(ui_->txtCPoints);
    ClampTextBox(text, kCPointsLimit); // the save reads the text itself
}

void frmEditor::clampMoney() {
    LineEditBox text(ui_->txtMoney);
    ClampTextBox(text, kMoneyLimit); // the save reads the text itself
}

} // namespace vexlorn
