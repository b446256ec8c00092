// SPDX-License-Identifier: GPL-3.0-or-later
// What the number rules rely on in a text box, proven for every implementation: the fake that
// the state tests use and the real box over a QLineEdit run the same checks.
//
// A Maker is default-constructible and offers
//   TextBox& Make(std::function<void()> onChange); // a new box, empty, with its change handler
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/box_limits.h"
#include "state/numeric_text.h"
#include "state/text_box.h"

namespace vexlorn::contract {

template <typename Maker> class TextBoxContract : public ::testing::Test {
  protected:
    Maker maker;
};

TYPED_TEST_SUITE_P(TextBoxContract);

TYPED_TEST_P(TextBoxContract, ReadsBackEveryTextAsSet) {
    TextBox& box = this->maker.Make([] {});
    const std::vector<std::string> texts = {
        "42", " 1 2", "&HFF", "-1E999", "2.5", "Bjørk", std::string(1000, '9'), ""};
    for (const std::string& text : texts) {
        box.SetText(text);
        EXPECT_EQ(box.Text(), text);
    }
}

TYPED_TEST_P(TextBoxContract, ANewTextRunsTheHandlerOnceBeforeSetTextReturns) {
    std::vector<std::string> seen;
    TextBox* box = nullptr;
    box = &this->maker.Make([&] { seen.push_back(box->Text()); });
    box->SetText("7");
    EXPECT_EQ(seen, std::vector<std::string>{"7"});
    box->SetText("8");
    EXPECT_EQ(seen, (std::vector<std::string>{"7", "8"}));
}

TYPED_TEST_P(TextBoxContract, TheSameTextAgainRunsNoHandler) {
    int runs = 0;
    TextBox& box = this->maker.Make([&] { ++runs; });
    box.SetText("12");
    box.SetText("12");
    EXPECT_EQ(runs, 1);
}

// The clamp sets the text from inside the handler; the nested run sees the clamped text.
TYPED_TEST_P(TextBoxContract, AHandlerMaySetItsOwnTextAgain) {
    std::vector<std::string> seen;
    TextBox* box = nullptr;
    box = &this->maker.Make([&] {
        ClampTextBox(*box, kByteLimit);
        seen.push_back(box->Text());
    });
    box->SetText("300");
    EXPECT_EQ(box->Text(), "255");
    EXPECT_EQ(seen, (std::vector<std::string>{"255", "255"})); // the inner run, then the outer one
}

REGISTER_TYPED_TEST_SUITE_P(TextBoxContract, ReadsBackEveryTextAsSet,
                            ANewTextRunsTheHandlerOnceBeforeSetTextReturns, TheSameTextAgainRunsNoHandler,
                            AHandlerMaySetItsOwnTextAgain);

} // namespace vexlorn::contract
