#include "editor/editor_state_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "editor/frmEditor.h"

namespace vexlorn {

void EditorStatePanel::SelectItem(int itemId) {
    window_.cboItem->setCurrentIndex(itemId);
}

void EditorStatePanel::SetAmountText(const std::string& text) {
    window_.txtAmount->setText(QString::fromStdString(text));
}

std::string EditorStatePanel::CPointsText() const {
    return window_.txtCPoints->text().toStdString();
}

void EditorStatePanel::SetCPointsText(const std::string& text) {
    window_.txtCPoints->setText(QString::fromStdString(text));
}

std::string EditorStatePanel::MoneyText() const {
    return window_.txtMoney->text().toStdString();
}

void EditorStatePanel::SetMoneyText(const std::string& text) {
    window_.txtMoney->setText(QString::fromStdString(text));
}

bool EditorStatePanel::HaveAllJobsChecked() const {
    return window_.chkJobs->isChecked();
}

void EditorStatePanel::SetSlot(int slot) {
    window_.vsItem->setValue(slot);
}

void EditorStatePanel::ShowBusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EditorStatePanel::RestorePointer() {
    QApplication::restoreOverrideCursor();
}

} // namespace vexlorn
