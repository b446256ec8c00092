// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's input controls take what the user gives them, where the toolkit's defaults
// would lose or change a value behind the user's back.
#pragma once

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace vexlorn {

// The box takes a text of any length. A pasted number may be padded far beyond the toolkit's
// default of 32,767 characters, and cutting it would store another number.
void TakeAnyLength(QLineEdit* box);

// The list takes the mouse wheel only while it has the keyboard focus, so a pointer that merely
// passes over it never changes the entry; the wheel then goes on to the list's parents.
void TakeWheelOnlyWithFocus(QComboBox* list);

// Keeps the value that the player typed into the box inside 0..limit, rewriting its text only when it
// lies outside, and returns the value of the text that it leaves in the box: what the box stores.
double ClampBox(QLineEdit* box, std::int32_t limit);

} // namespace vexlorn
