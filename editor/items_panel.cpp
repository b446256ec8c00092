// The items and money panel: one inventory slot at a time, the money and the C points.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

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
    cboItem->setCurrentIndex(image_.itemId(vsItem->value()));
    txtAmount->setText(QString::number(image_.itemAmount(vsItem->value())));
    lblItem->setText(QStringLiteral("Item #%1").arg(vsItem->value()));
    lblItem->adjustSize();
}

void frmEditor::cboItem_Click() {
    // The identifier is the number that the entry's text begins with: "5-H" reads as 5.
    const QString start = cboItem->currentText().left(kIdentifierDigits);
    image_.itemId(vsItem->value()) = RoundToByte(NumericValue(start.toStdString()));
}

void frmEditor::txtAmount_Change() {
    LineEditBox text(txtAmount);
    ClampTextBox(text, kAmountLimit);
    image_.itemAmount(vsItem->value()) = RoundToByte(NumericValue(txtAmount->text().toStdString()));
}

void frmEditor::txtCPoints_Change() {
    LineEditBox text(txtCPoints);
    ClampTextBox(text, kCPointsLimit); // the save reads the text itself
}

void frmEditor::txtMoney_Change() {
    LineEditBox text(txtMoney);
    ClampTextBox(text, kMoneyLimit); // the save reads the text itself
}

} // namespace vexlorn
