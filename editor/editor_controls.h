// SPDX-License-Identifier: GPL-3.0-or-later
// The controls that the window's handlers work on, bound once from the controls that the layout
// table made. Private to the window: tests find controls by object name.
#pragma once

#include <array>

#include "editor/control_map.h"
#include "state/character_values.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QTabWidget;

namespace vexlorn {

struct EditorControls {
    ControlMap byName; // every control of the layout table, and the client area as "frmEditor"

    QTabWidget* tbsOptions = nullptr;
    QWidget* picOptions = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLineEdit*, kCharacterValueCount> characterBoxes{}; // in the order of kCharacterValues
    QLineEdit* txtExp = nullptr;
    QCheckBox* chkAilments = nullptr;
    QLabel* lblItem = nullptr;
    QComboBox* cboItem = nullptr;
    QScrollBar* vsItem = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtMoney = nullptr;
    QLineEdit* txtCPoints = nullptr;
    QCheckBox* chkJobs = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileLoad = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuFileAbout = nullptr;
};

} // namespace vexlorn
