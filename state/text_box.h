// SPDX-License-Identifier: GPL-3.0-or-later
// What the number rules need of a text box: its text, read and replaced. Replacing the text
// runs the box's change handler at once, before SetText returns, exactly as a widget does.
#pragma once

#include <string>

namespace vexlorn {

class TextBox {
  public:
    virtual ~TextBox() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace vexlorn
