// SPDX-License-Identifier: GPL-3.0-or-later
// The bare window of bench/bare_window.h as a program of its own, shown centred as the editor
// is. Usage: bare_window WIDTHxHEIGHT, the editor window's size (bench/startup.sh reads it).
#include <QApplication>
#include <QMainWindow>
#include <QSize>
#include <cstdio>

#include "app/show_centred.h"
#include "bench/bare_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QSize size = vexlorn::bench::SizeArgument(argc, argv);
    if (!size.isValid()) {
        std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT\n");
        return 2;
    }
    QMainWindow window;
    vexlorn::bench::MakeBareWindow(window, size);
    vexlorn::ShowCentredOnScreen(window);
    return QApplication::exec();
}
