// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window on a screen narrower than the window, such as a phone held upright: the same
// controls, the same document and the same commands, laid out in one column that scrolls, with targets that
// a finger hits (44 CSS px high) and Load and Save as buttons at the top. On a screen wide enough for the
// window, the window as it is. The page follows the screen as it turns.
#pragma once

class QMainWindow;

namespace vexlorn {

// Shows `window` in the layout that the screen's width calls for, now and whenever the screen changes.
void ShowForScreenWidth(QMainWindow& window);

} // namespace vexlorn
