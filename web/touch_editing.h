// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a box in the page as on the desktop, with a finger too: a box that takes the focus selects its
// whole value, as Tab selects it on the desktop, so that what the player types replaces it; and the box
// asks the phone for its keyboard of digits, since every box of the window holds a number.
#pragma once

namespace vexlorn {

// From now on, for the program's life.
void EditBoxesByTouch();

} // namespace vexlorn
