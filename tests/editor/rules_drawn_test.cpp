// SPDX-License-Identifier: GPL-3.0-or-later
// The character page's two rules are drawn at the display scale that the test runs at: CTest runs it at
// each scale that Windows offers (QT_SCALE_FACTOR on Linux; the Wine prefix's dots per inch under Wine),
// and the scale named in VEXLORN_EXPECTED_SCALE must be the window's, so that no run passes at 100 % alone.
// Each style that Qt offers on the system draws them: Windows' own falls back to the plain "Windows" style
// where no visual theme is active, and that one lost a frame's thin line at 125 %.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include "app/show_centred.h"
#include "editor_test_support.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

// The window as the program shows it, centred on the screen (where it lands decides which device pixels a
// rule meets); whether it has the keyboard does not matter to a picture of it.
std::unique_ptr<frmEditor> ShownEditor() {
    auto editor = std::make_unique<frmEditor>();
    ShowCentredOnScreen(*editor);
    // Wine may take a while to show a window in a new prefix on a busy machine.
    if (!QTest::qWaitForWindowExposed(editor.get(), 60000))
        QTest::qFail("the editor window was never shown", __FILE__, __LINE__);
    return editor;
}

} // namespace

class RulesDrawnTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowIsAtTheScaleAskedFor() { CompareWithTheScaleAskedFor(*ShownEditor()); }

    void everyRuleIsDrawnAlongItsWholeWidth_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("rule");
        for (const QString& style : QStyleFactory::keys()) {
            QTest::addRow("the first rule, %s style", qPrintable(style))
                << style << QStringLiteral("Line1_0");
            QTest::addRow("the second rule, %s style", qPrintable(style))
                << style << QStringLiteral("Line1_1");
        }
    }
    void everyRuleIsDrawnAlongItsWholeWidth() {
        QFETCH(QString, style);
        QFETCH(QString, rule);
        QApplication::setStyle(style);
        auto editor = ShownEditor();
        QWidget* page = Control(*editor, "picOptions");
        const auto* line = Control(*editor, qPrintable(rule));
        // The window as the screen shows it, in device pixels: what the system was given to show, not the
        // widgets painted afresh, which can differ where a fractional scale cuts a pixel.
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT(!(shot = editor->screen()->grabWindow(editor->winId()).toImage()).isNull() &&
                                     shot.pixelColor(shot.width() / 2, shot.height() / 2) !=
                                         QColor(Qt::black),
                                 60000);
        const qreal scale = editor->devicePixelRatioF();
        const QRect logical(line->mapTo(editor.get(), QPoint(0, 0)), line->size());
        const QColor background = page->palette().color(page->backgroundRole());

        // Some row of device pixels within the rule differs from the page's background along all but its
        // ends (which a fractional scale may share with the background beside it).
        const int top = qFloor(logical.top() * scale);
        const int bottom = qCeil((logical.bottom() + 1) * scale) - 1;
        const int left = qCeil(logical.left() * scale) + 1;
        const int right = qFloor((logical.right() + 1) * scale) - 2;
        int best = 0;
        for (int y = top; y <= bottom; ++y) {
            int drawn = 0;
            for (int x = left; x <= right; ++x)
                drawn += shot.pixelColor(x, y) != background ? 1 : 0;
            best = std::max(best, drawn);
        }
        QVERIFY2(
            best == right - left + 1,
            qPrintable(QStringLiteral("at scale %1, the best row of %2 (device rows %3 to %4) is drawn in %5 "
                                      "of %6 pixels")
                           .arg(scale)
                           .arg(rule)
                           .arg(top)
                           .arg(bottom)
                           .arg(best)
                           .arg(right - left + 1)));
    }
};

QTEST_MAIN(RulesDrawnTest)
#include "rules_drawn_test.moc"
