// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the editor's widgets that loading and saving touch, kept to the behaviour of the real
// ones (tests/contracts proves it for both): the state tests and the fuzz targets drive the state
// layer through them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/box_limits.h"
#include "state/numeric_text.h"
#include "state/state_image.h"
#include "state/state_panel.h"
#include "state/text_box.h"

namespace vexlorn::state_test {

// A text box whose SetText runs its change handler before returning when the text changes, as
// a widget does, and which remembers how often it was written and how deep the handlers nested.
class FakeTextBox : public TextBox {
  public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override {
        ++setCount;
        if (text == text_)
            return;
        text_ = text;
        if (!onChange)
            return;
        ++depth_;
        deepest = std::max(deepest, depth_);
        onChange();
        --depth_;
    }

    std::function<void()> onChange;
    int setCount = 0;
    int deepest = 0;

  private:
    std::string text_;
    int depth_ = 0;
};

// Behaves as the editor window does towards the state layer: the item list and the amount box
// store into the slot that the scroller names, and every box clamps itself when it changes.
class FakePanel : public StatePanel {
  public:
    struct Call {
        std::string name;
        std::string argument;
        StateImage image; // the image as it stood when the call came
    };

    explicit FakePanel(StateImage& image) : image_(image) {
        amountBox.onChange = [this] {
            ClampTextBox(amountBox, kAmountLimit);
            image_.itemAmount(slot) = RoundToByte(NumericValue(amountBox.Text()));
        };
        cPointsBox.onChange = [this] { ClampTextBox(cPointsBox, kCPointsLimit); };
        moneyBox.onChange = [this] { ClampTextBox(moneyBox, kMoneyLimit); };
    }
    FakePanel(const FakePanel&) = delete;
    FakePanel& operator=(const FakePanel&) = delete;

    void SelectItem(int itemId) override {
        Record("SelectItem", std::to_string(itemId));
        StoreSelection(itemId);
    }
    void SetAmountText(const std::string& text) override {
        Record("SetAmountText", text);
        amountBox.SetText(text);
    }
    std::string CPointsText() const override {
        Record("CPointsText", "");
        return cPointsBox.Text();
    }
    void SetCPointsText(const std::string& text) override {
        Record("SetCPointsText", text);
        cPointsBox.SetText(text);
    }
    std::string MoneyText() const override {
        Record("MoneyText", "");
        return moneyBox.Text();
    }
    void SetMoneyText(const std::string& text) override {
        Record("SetMoneyText", text);
        moneyBox.SetText(text);
    }
    bool HaveAllJobsChecked() const override {
        Record("HaveAllJobsChecked", "");
        return haveAllJobs;
    }
    void SetSlot(int newSlot) override {
        Record("SetSlot", std::to_string(newSlot));
        ScrollTo(newSlot);
    }
    void ShowBusyPointer() override {
        Record("ShowBusyPointer", "");
        ++busyCount;
    }
    void RestorePointer() override {
        Record("RestorePointer", "");
        ++restoreCount;
    }

    // What the user does: moving the scroller, typing into a box. Not recorded as calls.
    void ScrollTo(int newSlot) {
        if (newSlot == slot)
            return;
        slot = newSlot;
        StoreSelection(image_.itemId(slot));
        amountBox.SetText(std::to_string(image_.itemAmount(slot)));
    }
    void TypeCPoints(const std::string& text) { cPointsBox.SetText(text); }
    void TypeMoney(const std::string& text) { moneyBox.SetText(text); }

    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.name);
        return names;
    }
    // What the user sees of the panel: the scroller, the list, the three boxes and the pointer.
    std::string Shown() const {
        return "slot " + std::to_string(slot) + ", item " + std::to_string(selectedItem) + ", amount \"" +
               amountBox.Text() + "\", C points \"" + cPointsBox.Text() + "\", money \"" + moneyBox.Text() +
               "\", pointer " + (busyCount > restoreCount ? "busy" : "normal");
    }

    FakeTextBox amountBox;
    FakeTextBox cPointsBox;
    FakeTextBox moneyBox;
    int slot = 1;
    int selectedItem = -1; // nothing is selected until the first load
    bool haveAllJobs = false;
    int busyCount = 0;
    int restoreCount = 0;
    mutable std::vector<Call> calls;

  private:
    void Record(const char* name, const std::string& argument) const {
        calls.push_back({name, argument, image_});
    }
    // The list runs its handler only when the selection changes.
    void StoreSelection(int itemId) {
        if (itemId == selectedItem)
            return;
        selectedItem = itemId;
        image_.itemId(slot) = static_cast<std::uint8_t>(itemId);
    }

    StateImage& image_;
};

} // namespace vexlorn::state_test
