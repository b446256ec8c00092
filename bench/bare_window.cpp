// The bare window of bench/bare_window.h as a program of its own, shown centred as the editor
// is. Usage: bare_window WIDTHxHEIGHT, the editor window's size (bench/startup.sh reads it).
#include <QApplication>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "app/show_centred.h"
#include "bench/bare_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList size =
        argc == 2 ? QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x')) : QStringList();
    if (size.size() != 2) {
        std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT\n");
        return 2;
    }
    QMainWindow window;
    vexlorn::bench::MakeBareWindow(window, QSize(size[0].toInt(), size[1].toInt()));
    vexlorn::ShowCentredOnScreen(window);
    return QApplication::exec();
}
