// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the editor: one window, centred on the screen.
#include <QApplication>

#include "app/show_centred.h"
#include "editor/frmEditor.h"
#include "vexlorn_version.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexlorn"));
    QApplication::setApplicationVersion(QStringLiteral(VEXLORN_VERSION));
    // Names its desktop entry (packaging/), so that a taskbar shows the window under the program's entry.
    QApplication::setDesktopFileName(QStringLiteral(VEXLORN_APP_ID));

    vexlorn::frmEditor editor;
    vexlorn::ShowCentredOnScreen(editor);
    return QApplication::exec();
}
