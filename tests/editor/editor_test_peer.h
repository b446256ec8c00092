// SPDX-License-Identifier: GPL-3.0-or-later
// The one look inside the window that a test takes: the image that its handlers store into, for
// the panel contract that the state tests' fake keeps too (real_contract_test.cpp). That contract
// is about the image itself; every other window test checks the boxes and the saved file instead.
#pragma once

#include "editor/frmEditor.h"
#include "state/state_image.h"

namespace vexlorn {

class EditorTestPeer {
  public:
    static const StateImage& Image(const frmEditor& window) { return window.image_; }
};

} // namespace vexlorn
