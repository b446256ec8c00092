// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: both windows show the drawing checked in under ui/icons at every size, and
// nothing but the program itself is needed to show it (no image plugin can be loaded here).
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTest>

#include "about/frmAbout.h"
#include "editor/frmEditor.h"

using namespace vexlorn;

class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        QVERIFY2(!formats.contains("svg") && !formats.contains("jpg") && !formats.contains("ico"),
                 "image plugins were loaded: the test could not tell whether the program needs one");
    }

    void windowsCarryTheWindowSizesOnly() {
        // Every size a window carries is decoded when it is shown; 128 and 256 are for launchers,
        // which take the installed icon.
        const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        frmEditor editor;
        frmAbout about(nullptr);
        QCOMPARE(editor.windowIcon().availableSizes(), expected);
        QCOMPARE(about.windowIcon().availableSizes(), expected);
    }

    void windowShowsTheCheckedInDrawing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("side");
        for (const QString& window : {QStringLiteral("editor"), QStringLiteral("about")})
            for (const int side : {16, 24, 32, 48, 64})
                QTest::addRow("%s %d", qPrintable(window), side) << window << side;
    }

    void windowShowsTheCheckedInDrawing() {
        QFETCH(QString, window);
        QFETCH(int, side);
        frmEditor editor;
        frmAbout about(nullptr); // no owner to borrow an icon from
        const QIcon icon = window == QLatin1String("editor") ? editor.windowIcon() : about.windowIcon();

        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        const QImage drawn =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage checkedIn = QImage(QStringLiteral(VEXLORN_ICON_DIR "/vexlorn_%1.png").arg(side))
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!checkedIn.isNull(), "the checked-in PNG cannot be read");
        QCOMPARE(drawn.size(), QSize(side, side));
        QVERIFY2(drawn == checkedIn, "the window's icon is not the checked-in PNG of this size");
    }
};

int main(int argc, char* argv[]) {
    // Only the platform plugin can be found: an icon that needed the SVG or any other image plugin
    // would come out empty here, as it would on a desktop without that plugin.
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH",
            QLibraryInfo::path(QLibraryInfo::PluginsPath).toLocal8Bit() + "/platforms");
    QCoreApplication::setLibraryPaths({});
    QApplication app(argc, argv);
    WindowIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_icon_test.moc"
