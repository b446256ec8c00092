// SPDX-License-Identifier: GPL-3.0-or-later
// The window's real text boxes and panel keep the contract that the state tests' fakes keep.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "../contracts/state_panel_contract.h"
#include "../contracts/text_box_contract.h"
#include "editor/editor_state_panel.h"
#include "editor/line_edit_box.h"
#include "editor_test_peer.h"
#include "editor_test_support.h"

namespace vexlorn {
namespace {

using testing::Control;

class LineEditBoxMaker {
  public:
    TextBox& Make(std::function<void()> onChange) {
        QObject::connect(&edit_, &QLineEdit::textChanged, &edit_, std::move(onChange));
        return box_;
    }

  private:
    QLineEdit edit_;
    LineEditBox box_{&edit_};
};

// The panel over a real window's controls, whose own handlers store into the window's image.
class EditorStatePanelMaker {
  public:
    StatePanel& Panel() { return panel_; }
    const StateImage& Image() const { return EditorTestPeer::Image(window_); }
    bool BusyPointerShown() const { return QApplication::overrideCursor() != nullptr; }

  private:
    frmEditor window_;
    EditorStatePanel panel_{
        Control<QComboBox>(window_, "cboItem"),    Control<QLineEdit>(window_, "txtAmount"),
        Control<QLineEdit>(window_, "txtCPoints"), Control<QLineEdit>(window_, "txtMoney"),
        Control<QCheckBox>(window_, "chkJobs"),    Control<QScrollBar>(window_, "vsItem")};
};

} // namespace

namespace contract {
INSTANTIATE_TYPED_TEST_SUITE_P(LineEdit, TextBoxContract, LineEditBoxMaker);
INSTANTIATE_TYPED_TEST_SUITE_P(EditorWindow, StatePanelContract, EditorStatePanelMaker);
} // namespace contract

} // namespace vexlorn
