// SPDX-License-Identifier: GPL-3.0-or-later
// What loading and saving rely on in the panel, proven for every implementation: the fake that
// the state tests use and the window's real panel run the same checks.
//
// A Maker is default-constructible and offers
//   StatePanel& Panel();             // standing at slot 1, boxes empty, nothing selected
//   const StateImage& Image() const; // the image that the panel's handlers store into
//   bool BusyPointerShown() const;
#pragma once

#include <gtest/gtest.h>

#include "state/state_image.h"
#include "state/state_panel.h"

namespace vexlorn::contract {

template <typename Maker> class StatePanelContract : public ::testing::Test {
  protected:
    Maker maker;
    StatePanel& panel() { return maker.Panel(); }
    const StateImage& image() const { return maker.Image(); }
};

TYPED_TEST_SUITE_P(StatePanelContract);

TYPED_TEST_P(StatePanelContract, TheSelectedItemAndAmountGoToTheScrollersSlot) {
    this->panel().SetSlot(3);
    this->panel().SelectItem(77);
    this->panel().SetAmountText("12");
    EXPECT_EQ(this->image().ItemIds[2], 77);
    EXPECT_EQ(this->image().ItemAmounts[2], 12);
    EXPECT_EQ(this->image().ItemIds[0], 0);
    EXPECT_EQ(this->image().ItemAmounts[0], 0);
}

// Moving the scroller shows the slot's own values, and its handlers store them back unchanged.
TYPED_TEST_P(StatePanelContract, MovingTheSlotNeverChangesTheImage) {
    this->panel().SelectItem(5);
    this->panel().SetAmountText("6");
    this->panel().SetSlot(2);
    this->panel().SelectItem(9);
    this->panel().SetAmountText("10");
    const StateImage before = this->image();
    for (int slot : {1, 32, 2, 1})
        this->panel().SetSlot(slot);
    EXPECT_EQ(this->image(), before);
    EXPECT_EQ(this->image().ItemIds[0], 5);
    EXPECT_EQ(this->image().ItemAmounts[1], 10);
}

struct ClampedText {
    const char* typed;
    const char* shown;
};

TYPED_TEST_P(StatePanelContract, EveryBoxClampsItsText) {
    for (const ClampedText& c :
         {ClampedText{"300", "255"}, ClampedText{"-3", "0"}, ClampedText{"42", "42"}}) {
        this->panel().SetCPointsText(c.typed);
        EXPECT_EQ(this->panel().CPointsText(), c.shown) << c.typed;
    }
    for (const ClampedText& c :
         {ClampedText{"12345678", "9999999"}, ClampedText{"-5", "0"}, ClampedText{" 1 2", " 1 2"}}) {
        this->panel().SetMoneyText(c.typed);
        EXPECT_EQ(this->panel().MoneyText(), c.shown) << c.typed;
    }
    this->panel().SetAmountText("999");
    EXPECT_EQ(this->image().ItemAmounts[0], 255);
}

TYPED_TEST_P(StatePanelContract, HaveAllJobsStartsUnchecked) {
    EXPECT_FALSE(this->panel().HaveAllJobsChecked());
}

TYPED_TEST_P(StatePanelContract, TheBusyPointerShowsUntilRestored) {
    EXPECT_FALSE(this->maker.BusyPointerShown());
    this->panel().ShowBusyPointer();
    EXPECT_TRUE(this->maker.BusyPointerShown());
    this->panel().RestorePointer();
    EXPECT_FALSE(this->maker.BusyPointerShown());
}

REGISTER_TYPED_TEST_SUITE_P(StatePanelContract, TheSelectedItemAndAmountGoToTheScrollersSlot,
                            MovingTheSlotNeverChangesTheImage, EveryBoxClampsItsText,
                            HaveAllJobsStartsUnchecked, TheBusyPointerShowsUntilRestored);

} // namespace vexlorn::contract
