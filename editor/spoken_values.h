// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers say beyond each control's name: the item list's entry, what the inventory
// slot holds, the experience beside the level, in descriptions that are spoken with the control
// when it gets the focus; a change that the player makes at the list or the slot scroller is said
// at once. The window looks the same.
#pragma once

namespace vexlorn {

struct EditorControls;
class SpokenNotice;

// Connects after the window's own handlers, so that each description tells the state that they
// leave.
void SpeakChangingValues(const EditorControls& ui, SpokenNotice* notice);

} // namespace vexlorn
