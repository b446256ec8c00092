// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the page: the window is a picture that the browser draws, so the controls
// of the window that has the keyboard are mirrored into the page's document, each with the role, name,
// value and state that its accessible interface gives a desktop screen reader, placed over the control it
// stands for. The page's canvas points at the focused one (aria-activedescendant), so that the browser's
// screen reader follows the keyboard and hears each change of value.
#pragma once

namespace vexlorn {

// Mirrors from now on, into the page's #vexlorn-controls, for the program's life.
void MirrorControlsIntoPage();

} // namespace vexlorn
