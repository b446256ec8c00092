// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keyboard_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace vexlorn {

KeyboardKeeper::KeyboardKeeper(QWidget* window) : QObject(window), window_(window) {
    // Looked at once the toolkit has handled the change, popups included.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        QMetaObject::invokeMethod(this, &KeyboardKeeper::takeActivation, Qt::QueuedConnection);
    });
}

void KeyboardKeeper::takeActivation() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->installEventFilter(this); // looked at again once it has gone
        return;
    }
    if (QApplication::activeWindow() == window_)
        return;
    if (QGuiApplication::focusWindow() != nullptr &&
        QGuiApplication::focusWindow() == window_->windowHandle())
        QApplication::setActiveWindow(window_); // what the toolkit does when no popup is open
}

bool KeyboardKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // Once the popup has left the toolkit's list of open popups.
        QMetaObject::invokeMethod(this, &KeyboardKeeper::takeActivation, Qt::QueuedConnection);
    }
    return false;
}

} // namespace vexlorn
