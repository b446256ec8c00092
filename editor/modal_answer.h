// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog whose answer goes on in a function: the window's questions and messages are written
// once, for the desktop and for the web page.
#pragma once

#include <functional>

class QDialog;

namespace vexlorn {

// What becomes of a dialog once `then` has its answer: kept for the next use, or deleted.
enum class AfterAnswer { Keep, Delete };

// Shows `dialog` modally and passes its result to `then`: from inside the dialog's own loop (exec()) on
// the desktop, so that the command that asked is over when it returns; in a web browser, where no loop
// can wait inside another, once the dialog closes (open()). The dialog must not delete itself on close:
// `then` may still read it.
void AskModal(QDialog* dialog, std::function<void(int)> then, AfterAnswer after = AfterAnswer::Keep);

} // namespace vexlorn
