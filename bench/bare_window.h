// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's start-up is measured against: a main window of the editor's size, font and
// menu bar, with no controls. A window that showed no text at all would never start the font
// system, which every window with a menu needs; so the bare window keeps the menu bar.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QString>
#include <QStringList>

#include "editor/frmEditor.h"

namespace vexlorn::bench {

inline void MakeBareWindow(QMainWindow& window, QSize size) {
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFont(frmEditor::WindowFont());
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("&Save"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    file->addAction(QStringLiteral("&Exit"));
    window.menuBar()->addAction(QStringLiteral("&About"));
    window.setFixedSize(size);
}

// The window size that a baseline program is given on its command line, WIDTHxHEIGHT (the editor
// window's, which bench/startup.sh reads); an invalid size when it is given none.
inline QSize SizeArgument(int argc, char* argv[]) {
    const QStringList size =
        argc == 2 ? QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x')) : QStringList();
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

} // namespace vexlorn::bench
