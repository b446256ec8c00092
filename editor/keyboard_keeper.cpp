// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/keyboard_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace vexlorn {

KeyboardKeeper::KeyboardKeeper(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
    // The system's answer can also come once the popup has gone.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        QMetaObject::invokeMethod(this, &KeyboardKeeper::takeActivation, Qt::QueuedConnection);
    });
}

void KeyboardKeeper::takeActivation() {
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeWindow() == window_)
        return;
    if (QGuiApplication::focusWindow() != nullptr &&
        QGuiApplication::focusWindow() == window_->windowHandle())
        QApplication::setActiveWindow(window_); // what the toolkit does when no popup is open
}

bool KeyboardKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
        // Once the popup has left the toolkit's list of open popups.
        QMetaObject::invokeMethod(this, &KeyboardKeeper::takeActivation, Qt::QueuedConnection);
    }
    return false;
}

} // namespace vexlorn
