// Starts the editor: one window, centred on the screen.
#include <QApplication>

#include "app/show_centred.h"
#include "editor/frmEditor.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexlorn"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    vexlorn::frmEditor editor;
    vexlorn::ShowCentredOnScreen(editor);
    return QApplication::exec();
}
