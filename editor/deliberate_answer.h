// SPDX-License-Identifier: GPL-3.0-or-later
// A question whose answer writes over something (what the emulator wrote, a file never read) is
// answered only on purpose: a click, Tab to the button and Return or Space, or Alt with the button's
// letter. A message box of the toolkit also takes a button's letter alone, so a player typing a value
// as the question opens ("&O17", or just "o") would answer it without having read it.
#pragma once

class QMessageBox;

namespace vexlorn {

// From now on the box drops every key that would type a character, unless Alt, Ctrl or Meta is held
// with it; Space still presses the button that has the focus.
void AnswerOnlyOnPurpose(QMessageBox* box);

} // namespace vexlorn
