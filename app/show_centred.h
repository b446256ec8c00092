// SPDX-License-Identifier: GPL-3.0-or-later
// How the program first shows its window: at its fixed size, centred on the screen.
#pragma once

class QWidget;

namespace vexlorn {

void ShowCentredOnScreen(QWidget& window);

} // namespace vexlorn
