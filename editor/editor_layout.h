// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's controls as data: kind, container, caption, place and size in twips, and
// what a screen reader needs beyond them. The window makes its controls from this table alone.
#pragma once

#include <span>
#include <vector>

#include <QString>

namespace vexlorn {

enum class ControlKind { TabStrip, Panel, Frame, Label, TextBox, CheckBox, DropDownList, SlotScroller, Rule };

struct ControlPlace {
    const char* name; // the member's name; controls of an array share it and differ by index
    int index;        // index within a control array, or -1 for a single control
    ControlKind kind;
    int tabStop;           // its place in the order in which Tab moves the focus, or -1
    const char* container; // "frmEditor" for the window's own client area
    const char* caption;   // caption, initial text, or the tabs' captions separated by '|'; in English
    int left, top, width, height;
    // What a screen reader says for an input control, when its label alone would not tell it.
    const char* accessibleName = nullptr;
    // For a label: the control that it names, which its access key focuses.
    const char* buddy = nullptr;
};

inline constexpr int kClientWidthTwips = 9615;
inline constexpr int kClientHeightTwips = 3510;

// In creation order: a control stands in front of those created before it in its container.
std::span<const ControlPlace> EditorLayout();

// The controls in the order in which Tab moves the focus, by object name; it wraps back to the
// first.
std::vector<const char*> EditorTabOrder();

// A caption or screen-reader name of the table in the language of the translation installed, or as the
// table gives it where there is none. Empty for none.
QString Translated(const char* text);

// The object name of a control: its name, or name_index for a member of an array.
QString ObjectNameOf(const ControlPlace& place);

} // namespace vexlorn
