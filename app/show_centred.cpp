// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/show_centred.h"

#include <QScreen>
#include <QWidget>

namespace vexlorn {

void ShowCentredOnScreen(QWidget& window) {
    window.adjustSize();
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
}

} // namespace vexlorn
