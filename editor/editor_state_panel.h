// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets that loading and saving touch, over the editor window's real controls. Their
// change handlers are the window's, so every setter runs them at once, nested.
#pragma once

#include "state/state_panel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;

namespace vexlorn {

class EditorStatePanel : public StatePanel {
  public:
    EditorStatePanel(QComboBox* items, QLineEdit* amount, QLineEdit* cPoints, QLineEdit* money,
                     QCheckBox* haveAllJobs, QScrollBar* slot)
        : items_(items), amount_(amount), cPoints_(cPoints), money_(money), haveAllJobs_(haveAllJobs),
          slot_(slot) {}

    void SelectItem(int itemId) override;
    void SetAmountText(const std::string& text) override;
    std::string CPointsText() const override;
    void SetCPointsText(const std::string& text) override;
    std::string MoneyText() const override;
    void SetMoneyText(const std::string& text) override;
    bool HaveAllJobsChecked() const override;
    void SetSlot(int slot) override;
    void ShowBusyPointer() override;
    void RestorePointer() override;

  private:
    QComboBox* items_;
    QLineEdit* amount_;
    QLineEdit* cPoints_;
    QLineEdit* money_;
    QCheckBox* haveAllJobs_;
    QScrollBar* slot_;
};

} // namespace vexlorn
