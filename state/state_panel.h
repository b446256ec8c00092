// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets that loading and saving touch, seen from the state layer. The editor window
// implements this over its real widgets; every setter runs that widget's change handler at
// once, nested, before it returns.
#pragma once

#include <string>

namespace vexlorn {

class StatePanel {
  public:
    virtual ~StatePanel() = default;

    virtual void SelectItem(int itemId) = 0; // the item list's selected position
    virtual void SetAmountText(const std::string& text) = 0;
    virtual std::string CPointsText() const = 0;
    virtual void SetCPointsText(const std::string& text) = 0;
    virtual std::string MoneyText() const = 0;
    virtual void SetMoneyText(const std::string& text) = 0;
    virtual bool HaveAllJobsChecked() const = 0;
    virtual void SetSlot(int slot) = 0; // the slot scroller

    virtual void ShowBusyPointer() = 0;
    virtual void RestorePointer() = 0;
};

} // namespace vexlorn
