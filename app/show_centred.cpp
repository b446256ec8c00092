// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/show_centred.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace vexlorn {

void ShowCentredOnScreen(QWidget& window) {
    window.adjustSize();
    // Made first, so that the frame that the system draws around the window (its title bar on
    // Windows) is known and the whole window is centred, not only its inside.
    window.winId();
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    // Not show(): where every window is shown full screen by default (a web page), it would stretch.
    window.setVisible(true);
}

} // namespace vexlorn
