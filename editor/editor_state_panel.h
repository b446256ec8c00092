// The widgets that loading and saving touch, over the editor window's real controls.
#pragma once

#include "state/state_panel.h"

namespace vexlorn {

class frmEditor;

class EditorStatePanel : public StatePanel {
  public:
    explicit EditorStatePanel(frmEditor& window) : window_(window) {}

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
    frmEditor& window_;
};

} // namespace vexlorn
