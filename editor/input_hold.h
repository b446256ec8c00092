// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and clicks given while the editor loads or saves a file reach nothing: a command started
// meanwhile would find the file half read or half saved, and a digit typed during a slow save would
// land in a box that the save's read-back has just filled. The same on the desktop, where the file
// routines keep the program busy, as in a web page, which waits for the browser's answer.
#pragma once

#include <QObject>

namespace vexlorn {

class InputHold : public QObject {
  public:
    InputHold();
    // On the desktop the keys and clicks given meanwhile are still on their way from the system: they are
    // taken in, and dropped, before the hold ends.
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vexlorn
