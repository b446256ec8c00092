// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers say beyond each control's name: the item list's entry, what the inventory
// slot holds, the experience beside the level, in descriptions that are spoken with the control
// when it gets the focus; a change that the player makes at the list or the slot scroller is said
// at once. The window looks the same.
#pragma once

#include <functional>

namespace vexlorn {

struct EditorControls;
class SpokenNotice;

// Keeps the descriptions that screen readers read of the item list, the slot scroller and the level box.
// Returns what the window calls once it has shown another slot, so that the slot's description tells
// the item and amount that it shows.
std::function<void()> SpeakChangingValues(const EditorControls& ui, SpokenNotice* notice);

} // namespace vexlorn
