// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/input_hold.h"

#include <QEvent>
#include <QGuiApplication>

namespace vexlorn {

InputHold::InputHold() {
    qApp->installEventFilter(this);
}

InputHold::~InputHold() {
#ifndef Q_OS_WASM
    // Takes in what the system has sent meanwhile, and what it still holds, while the filter drops it.
    QGuiApplication::sync();
#endif
    qApp->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace vexlorn
