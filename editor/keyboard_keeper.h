// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window active in the toolkit while the system gives it the keyboard. Qt 6.4 ignores the
// system's giving the keyboard to a window while one of the program's popups is open (the file
// dialog's name completion, still open when Return closes the dialog) and, once the popup has gone,
// never makes that window active: keys then reach no control and screen readers hear no focus.
// Slow key delivery, as with a screen reader running, makes this likely.
#pragma once

#include <QObject>

class QWidget;

namespace vexlorn {

class KeyboardKeeper : public QObject {
  public:
    // Watches the system's focus, and each popup that is open meanwhile, for the window's life.
    explicit KeyboardKeeper(QWidget* window);

    // Makes the window active if the system has given it the keyboard and no popup is open.
    void takeActivation();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};

} // namespace vexlorn
