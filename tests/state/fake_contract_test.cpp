// SPDX-License-Identifier: GPL-3.0-or-later
// The fakes that the state tests rely on keep the same contract as the window's real widgets.
#include "../contracts/state_panel_contract.h"
#include "../contracts/text_box_contract.h"
#include "state_test_support.h"

namespace vexlorn {
namespace {

class FakeTextBoxMaker {
  public:
    TextBox& Make(std::function<void()> onChange) {
        box_.onChange = std::move(onChange);
        return box_;
    }

  private:
    state_test::FakeTextBox box_;
};

class FakePanelMaker {
  public:
    StatePanel& Panel() { return panel_; }
    const StateImage& Image() const { return image_; }
    bool BusyPointerShown() const { return panel_.busyCount > panel_.restoreCount; }

  private:
    StateImage image_;
    state_test::FakePanel panel_{image_};
};

} // namespace

namespace contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Fake, TextBoxContract, FakeTextBoxMaker);
INSTANTIATE_TYPED_TEST_SUITE_P(Fake, StatePanelContract, FakePanelMaker);
} // namespace contract

} // namespace vexlorn
