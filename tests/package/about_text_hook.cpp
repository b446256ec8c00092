// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into an installed program with LD_PRELOAD (install_prefix.sh), so that the program itself carries
// nothing for its tests: once the editor is up, opens About from the menu bar as a player does, writes what
// About's text box shows to standard output and ends the program. Exit status 1 when there is no About
// command.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QPlainTextEdit* ShownAboutText() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"));
        if (box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

void OpenAbout() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* about = window->findChild<QAction*>(QStringLiteral("mnuFileAbout"));
        if (about == nullptr)
            continue;
        // About may run an event loop of its own while it is open: the poll runs in it.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            if (const QPlainTextEdit* box = ShownAboutText()) {
                poll->stop();
                std::fputs(box->toPlainText().toUtf8().constData(), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
        });
        poll->start(10);
        about->trigger();
        return;
    }
    std::fputs("about_text_hook: the program has no About command (mnuFileAbout)\n", stderr);
    QCoreApplication::exit(1);
}

// Runs when the program makes its QApplication, before it shows the editor: the first turn of the event loop
// finds the editor shown.
void OpenAboutOnceRunning() {
    QTimer::singleShot(0, qApp, OpenAbout);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(OpenAboutOnceRunning)
