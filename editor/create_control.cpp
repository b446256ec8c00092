// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/create_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>

#include "editor/input_rules.h"
#include "editor/item_name_table.h"
#include "state/state_image.h"

namespace vexlorn {

QWidget* CreateControl(const ControlPlace& place, QWidget* parent) {
    const QString caption = Translated(place.caption);
    switch (place.kind) {
    case ControlKind::TabStrip: {
        // A row of tabs over a framed area. Its pages stay empty: the controls that it shows lie in
        // front of it, as its siblings, and the window fills them for the selected tab.
        auto* strip = new QTabWidget(parent);
        // Its tabs take the keyboard at their own place in the tab order. The strip around them never
        // does: as their focus proxy it would stand in the order too, wherever it was made.
        strip->setFocusProxy(nullptr);
        strip->setFocusPolicy(Qt::NoFocus);
        for (const QString& tab : caption.split(QLatin1Char('|')))
            strip->addTab(new QWidget(strip), tab);
        return strip;
    }
    case ControlKind::Panel:
        return new QWidget(parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText); // captions are plain text
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, parent);
        TakeAnyLength(box);
        return box;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::DropDownList: {
        auto* list = new QComboBox(parent);
        QStringList entries;
        entries.reserve(kItemCount);
        for (const char* entry : ItemNameTable)
            entries << QString::fromLatin1(entry);
        list->addItems(entries);   // one insertion into the list's model, not 256
        list->setCurrentIndex(-1); // no entry shows until a file is loaded
        TakeWheelOnlyWithFocus(list);
        return list;
    }
    case ControlKind::SlotScroller: {
        auto* scroller = new QScrollBar(Qt::Vertical, parent);
        scroller->setRange(kFirstSlot, kInventorySlots);
        scroller->setSingleStep(1);
        scroller->setPageStep(1);
        scroller->setValue(kFirstSlot);
        scroller->setFocusPolicy(Qt::StrongFocus); // it stands in the tab order, and Up/Down move it
        return scroller;
    }
    case ControlKind::Rule: {
        // The whole of its one-pixel height filled in the text's colour: a frame's line, drawn through
        // the middle of so thin a widget, is lost between device pixels at display scales such as 125 %
        // and 150 %, while a filled rectangle covers its device pixels at every scale.
        auto* rule = new QFrame(parent);
        rule->setFrameShape(QFrame::NoFrame);
        rule->setBackgroundRole(QPalette::WindowText);
        rule->setAutoFillBackground(true);
        return rule;
    }
    }
    return nullptr;
}

} // namespace vexlorn
