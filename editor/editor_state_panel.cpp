// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_state_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace vexlorn {

void EditorStatePanel::SelectItem(int itemId) {
    items_->setCurrentIndex(itemId);
}

void EditorStatePanel::SetAmountText(const std::string& text) {
    amount_->setText(QString::fromStdString(text));
}

std::string EditorStatePanel::CPointsText() const {
    return cPoints_->text().toStdString();
}

void EditorStatePanel::SetCPointsText(const std::string& text) {
    cPoints_->setText(QString::fromStdString(text));
}

std::string EditorStatePanel::MoneyText() const {
    return money_->text().toStdString();
}

void EditorStatePanel::SetMoneyText(const std::string& text) {
    money_->setText(QString::fromStdString(text));
}

bool EditorStatePanel::HaveAllJobsChecked() const {
    return haveAllJobs_->isChecked();
}

void EditorStatePanel::SetSlot(int slot) {
    slot_->setValue(slot);
}

void EditorStatePanel::ShowBusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EditorStatePanel::RestorePointer() {
    QApplication::restoreOverrideCursor();
}

} // namespace vexlorn
