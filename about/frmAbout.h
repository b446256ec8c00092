// SPDX-License-Identifier: GPL-3.0-or-later
// The credits window, shown modal over the editor.
#pragma once

#include <QDialog>

namespace vexlorn {

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vexlorn
