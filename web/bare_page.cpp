// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the editor's page: a bare window of the same size, built with the same toolkit, that
// makes the same file calls as the editor's Load (Ctrl+O) and Save (Ctrl+S) and nothing else. The
// measurements put the editor's page beside it (docs/measurements.md).
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QShortcut>
#include <filesystem>

#include "app/show_centred.h"
#include "state/load_save.h"
#include "state/state_document.h"
#include "web/browser_files.h"
#include "web/page_bridge.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vexlorn::AddPageFonts();
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmEditor"));
    window.setFixedSize(641, 252);
    vexlorn::StateDocument document;
    std::filesystem::path chosen;
    auto* open = new QShortcut(QKeySequence::Open, &window);
    auto* save = new QShortcut(QKeySequence::Save, &window);
    // The bare window has no control to take the keyboard: its keys reach it wherever the keyboard is.
    open->setContext(Qt::ApplicationShortcut);
    save->setContext(Qt::ApplicationShortcut);
    QObject::connect(open, &QShortcut::activated, [&] {
        vexlorn::ChooseBrowserFile([&](const vexlorn::BrowserAnswer& answer) {
            if (answer.outcome != vexlorn::BrowserAnswer::Outcome::Done)
                return;
            chosen = answer.text;
            vexlorn::LoadState(chosen, document);
        });
    });
    QObject::connect(save, &QShortcut::activated, [&] {
        vexlorn::RefreshBrowserFile(chosen, [&](const vexlorn::BrowserAnswer&) {
            if (vexlorn::SaveState(document, vexlorn::IfFileChanged::Overwrite).check ==
                vexlorn::SaveCheck::Passed)
                vexlorn::WriteBrowserFileInPlace(chosen, [](const vexlorn::BrowserAnswer&) {});
        });
    });
    vexlorn::ShowCentredOnScreen(window);
    window.activateWindow();
    vexlorn::MarkWhenPainted(window);
    return QApplication::exec();
}
