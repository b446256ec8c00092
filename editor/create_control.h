// SPDX-License-Identifier: GPL-3.0-or-later
// Makes one control of the editor window from its row of the layout table.
#pragma once

#include "editor/editor_layout.h"

class QWidget;

namespace vexlorn {

inline constexpr int kFirstSlot = 1;

// The control, with its caption and initial state, inside `parent`; not yet placed.
QWidget* CreateControl(const ControlPlace& place, QWidget* parent);

} // namespace vexlorn
