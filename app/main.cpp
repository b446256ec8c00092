// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the editor: one window, centred on the screen, in the user's language.
#include <QApplication>
#include <QLocale>

#include "app/show_centred.h"
#include "editor/frmEditor.h"
#include "translations/translations.h"
#include "vexlorn_version.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexlorn"));
    QApplication::setApplicationVersion(QStringLiteral(VEXLORN_VERSION));
    // Names its desktop entry (packaging/), so that a taskbar shows the window under the program's entry.
    QApplication::setDesktopFileName(QStringLiteral(VEXLORN_APP_ID));

    // The system's list of the user's languages: LANGUAGE, or else LC_ALL, LC_MESSAGES or LANG on Linux, the
    // display languages on Windows.
    vexlorn::Translations translations;
    translations.Install(QLocale::system().uiLanguages());

    vexlorn::frmEditor editor;
    vexlorn::ShowCentredOnScreen(editor);
    return QApplication::exec();
}
