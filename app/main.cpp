// Starts the editor: one window, centred on the screen.
#include <QApplication>
#include <QScreen>

#include "editor/frmEditor.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexlorn"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    vexlorn::frmEditor editor;
    editor.adjustSize();
    if (const QScreen* screen = editor.screen())
        editor.move(screen->availableGeometry().center() - editor.rect().center());
    editor.show();
    return QApplication::exec();
}
