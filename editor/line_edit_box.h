// SPDX-License-Identifier: GPL-3.0-or-later
// A QLineEdit seen as the text box that the number rules clamp. Setting its text emits
// textChanged at once, so the box's own change handler runs nested, as the clamp expects.
#pragma once

#include <QLineEdit>
#include <string>

#include "state/text_box.h"

namespace vexlorn {

class LineEditBox : public TextBox {
  public:
    explicit LineEditBox(QLineEdit* edit) : edit_(edit) {}
    std::string Text() const override { return edit_->text().toStdString(); }
    void SetText(const std::string& text) override { edit_->setText(QString::fromStdString(text)); }

  private:
    QLineEdit* edit_;
};

} // namespace vexlorn
