// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the editor in a web page: the same window as on the desktop, at its own size, in the browser's
// language.
#include <QApplication>
#include <QWidget>
#include <memory>

#include "editor/frmEditor.h"
#include "translations/translations.h"
#include "vexlorn_version.h"
#include "web/accessible_mirror.h"
#include "web/browser_files.h"
#include "web/page_bridge.h"
#include "web/phone_layout.h"
#include "web/touch_editing.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexlorn"));
    QApplication::setApplicationVersion(QStringLiteral(VEXLORN_VERSION));
    vexlorn::AddPageFonts();

    vexlorn::Translations translations;
    translations.Install(vexlorn::BrowserLanguages());

    vexlorn::frmEditor editor(std::make_unique<vexlorn::BrowserFiles>());
    // Only a title bar in the page: closing or minimising would leave the page empty.
    editor.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    vexlorn::SpeakThroughPage(editor);
    vexlorn::MirrorControlsIntoPage();
    vexlorn::EditBoxesByTouch();
    vexlorn::ShowForScreenWidth(editor);
    // Active before its first frame: the window would be drawn twice, inactive and then active.
    editor.activateWindow();
    vexlorn::MarkWhenPainted(editor);
    // In a browser exec() hands control back to the page at once and keeps this frame, with the window,
    // alive; the page then delivers every event.
    return QApplication::exec();
}
