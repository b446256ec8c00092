// Stand-ins for the editor's widgets that notify exactly as Qt's do: a change handler runs at
// once, nested inside the setter, and only when the value really changes. The panel wires
// them with the window's own handlers, so the state layer meets what it meets in the window.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "state/box_limits.h"
#include "state/numeric_text.h"
#include "state/state_image.h"
#include "state/state_panel.h"
#include "state/text_box.h"

namespace vexlorn::fuzz {

// A broken property ends the run; libFuzzer keeps the input that did it.
inline void Require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// A line edit: setting the same text again is no change and runs nothing.
class WidgetLikeTextBox : public TextBox {
  public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override {
        if (text == text_)
            return;
        text_ = text;
        ++changes;
        ++depth_;
        deepest = std::max(deepest, depth_);
        if (onChange)
            onChange();
        --depth_;
    }

    std::function<void()> onChange;
    int changes = 0;
    int deepest = 0; // how many change handlers were running at once, at most

  private:
    std::string text_;
    int depth_ = 0;
};

// The items and money panel with the window's handlers: the list and the amount box store into
// the slot that the scroller names, moving the scroller shows that slot, and every box clamps.
class WidgetLikePanel : public StatePanel {
  public:
    explicit WidgetLikePanel(StateImage& image) : image_(image) {
        amountBox.onChange = [this] {
            ClampTextBox(amountBox, kAmountLimit);
            image_.itemAmount(slot_) = RoundToByte(NumericValue(amountBox.Text()));
        };
        cPointsBox.onChange = [this] { ClampTextBox(cPointsBox, kCPointsLimit); };
        moneyBox.onChange = [this] { ClampTextBox(moneyBox, kMoneyLimit); };
    }
    WidgetLikePanel(const WidgetLikePanel&) = delete;
    WidgetLikePanel& operator=(const WidgetLikePanel&) = delete;

    // A list of 256 entries whose position is the item's number: a position outside it selects
    // nothing, as a combo box does, and the window's handler then reads the empty text as 0.
    void SelectItem(int itemId) override {
        const int index = itemId >= 0 && itemId < 256 ? itemId : -1;
        if (index == selected_)
            return;
        selected_ = index;
        image_.itemId(slot_) = static_cast<std::uint8_t>(std::max(index, 0));
    }
    void SetAmountText(const std::string& text) override { amountBox.SetText(text); }
    std::string CPointsText() const override { return cPointsBox.Text(); }
    void SetCPointsText(const std::string& text) override { cPointsBox.SetText(text); }
    std::string MoneyText() const override { return moneyBox.Text(); }
    void SetMoneyText(const std::string& text) override { moneyBox.SetText(text); }
    bool HaveAllJobsChecked() const override { return haveAllJobs; }
    // A scroll bar keeps its value inside its range.
    void SetSlot(int slot) override {
        const int value = std::clamp(slot, 1, kInventorySlots);
        if (value == slot_)
            return;
        slot_ = value;
        SelectItem(image_.itemId(slot_));
        amountBox.SetText(std::to_string(image_.itemAmount(slot_)));
    }
    void ShowBusyPointer() override { ++busyDepth; }
    void RestorePointer() override { --busyDepth; }

    int slot() const { return slot_; }
    int selected() const { return selected_; }

    WidgetLikeTextBox amountBox;
    WidgetLikeTextBox cPointsBox;
    WidgetLikeTextBox moneyBox;
    bool haveAllJobs = false;
    int busyDepth = 0; // shown minus restored

  private:
    StateImage& image_;
    int slot_ = 1;
    int selected_ = -1; // no entry shows until a file is loaded
};

} // namespace vexlorn::fuzz
