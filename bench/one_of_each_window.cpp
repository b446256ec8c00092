// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the editor's start-up among the toolkit's controls: the bare window with one control
// of each kind that the editor shows, made by the editor's own code from the first row of each kind in
// its layout table. Against the bare window it gives what using those kinds of control at all costs a
// start-up; against the editor, what its 59 controls cost beyond that.
// Usage: one_of_each_window WIDTHxHEIGHT, the editor window's size (bench/startup.sh reads it).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>

#include "app/show_centred.h"
#include "bench/bare_window.h"
#include "editor/create_control.h"
#include "editor/editor_layout.h"
#include "ui/twips.h"

namespace {

// Where a control of the layout table stands in the window's client area, in twips: its place plus
// the places of the containers that hold it.
QPoint TwipsInClient(const vexlorn::ControlPlace& place) {
    const auto layout = vexlorn::EditorLayout();
    QPoint at(place.left, place.top);
    for (const char* container = place.container; qstrcmp(container, "frmEditor") != 0;) {
        const auto holder = std::find_if(layout.begin(), layout.end(), [&](const vexlorn::ControlPlace& row) {
            return qstrcmp(row.name, container) == 0;
        });
        if (holder == layout.end())
            break;
        at += QPoint(holder->left, holder->top);
        container = holder->container;
    }
    return at;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QSize size = vexlorn::bench::SizeArgument(argc, argv);
    if (!size.isValid()) {
        std::fprintf(stderr, "usage: one_of_each_window WIDTHxHEIGHT\n");
        return 2;
    }
    QMainWindow window;
    vexlorn::bench::MakeBareWindow(window, size);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    QSet<vexlorn::ControlKind> made;
    for (const vexlorn::ControlPlace& place : vexlorn::EditorLayout()) {
        if (made.contains(place.kind))
            continue;
        made.insert(place.kind);
        QWidget* control = vexlorn::CreateControl(place, client);
        const QPoint at = TwipsInClient(place);
        control->setGeometry(vexlorn::Pixels(at.x()), vexlorn::Pixels(at.y()), vexlorn::Pixels(place.width),
                             vexlorn::Pixels(place.height));
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
        if (auto* strip = qobject_cast<QTabWidget*>(control))
            strip->tabBar()->setFocus(); // the editor starts with the keyboard on its first tab strip
    }
    vexlorn::ShowCentredOnScreen(window);
    return QApplication::exec();
}
