// The window's items and money panel: one inventory slot at a time, the money and the C points.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "editor/editor_controls.h"
#include "editor/frmEditor.h"
#include "editor/line_edit_box.h"
#include "state/box_limits.h"
#include "state/numeric_text.h"

namespace vexlorn {

namespace {
constexpr qsizetype kIdentifierDigits = 3;
} // namespace

void frmEditor::vsItem_Change() {
    // The list's and the amount box's own handlers run nested and store the same values back,
    // so walking the slots never changes the image. The slot is read anew at each step.
    ui_->cboItem->setCurrentIndex(image_.itemId(ui_->vsItem->value()));
    ui_->txtAmount->setText(QString::number(image_.itemAmount(ui_->vsItem->value())));
    ui_->lblItem->setText(QStringLiteral("Item #%1").arg(ui_->vsItem->value()));
    ui_->lblItem->adjustSize();
}

void frmEditor::cboItem_Click() {
    // The identifier is the number that the entry's text begins with: "5-H" reads as 5.
    const QString start = ui_->cboItem->currentText().left(kIdentifierDigits);
    image_.itemId(ui_->vsItem->value()) = RoundToByte(NumericValue(start.toStdString()));
}

void frmEditor::txtAmount_Change() {
    LineEditBox text(ui_->txtAmount);
    const double value = ClampTextBox(text, kAmountLimit); // the value of the text now in the box
    image_.itemAmount(ui_->vsItem->value()) = RoundToByte(value);
}

void frmEditor::txtCPoints_Change() {
    LineEditBox text(ui_->txtCPoints);
    ClampTextBox(text, kCPointsLimit); // the save reads the text itself
}

void frmEditor::txtMoney_Change() {
    LineEditBox text(ui_->txtMoney);
    ClampTextBox(text, kMoneyLimit); // the save reads the text itself
}

} // namespace vexlorn
