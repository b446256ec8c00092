// The frames of the tab strips and of the items panel are painted in bands: pixel for pixel what
// the style paints in one go, and without starting the raster engine's painter threads.
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "editor/banded_paint.h"
#include "editor/frame_box.h"
#include "editor/tab_strip.h"

using namespace vexlorn;

namespace {

using Drawing = std::function<void(QPainter&, QWidget&)>;

// The page frame that the character tabs stand on.
void TabPageFrame(QPainter& painter, QWidget& widget) {
    // The page frame starts 20 rows below the widget's top, above which sits a 160-by-22 tab bar
    // placed at the origin; for a 393-by-209 widget the frame covers rows 20 to 208.
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(&widget);
    frame.rect = widget.rect().adjusted(0, 20, 0, 0);
    frame.tabBarSize = QSize(160, 22);
    frame.tabBarRect = QRect(QPoint(0, 0), frame.tabBarSize);
    frame.shape = QTabBar::RoundedNorth;
    // The line width comes from the widget's own style, so the frame is drawn as that style would
    // draw a tab page.
    frame.lineWidth = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    widget.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, &widget);
}

// A captioned group frame, caption and all.
void GroupFrame(QPainter& painter, QWidget& widget) {
    // Both the frame and the caption are asked for, so the comparisons also cover the text drawn
    // over the frame's top edge.
    QStyleOptionGroupBox box;
    box.initFrom(&widget);
    box.text = QStringLiteral("Items & Money");
    box.lineWidth = 1;
    box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    box.textAlignment = Qt::AlignLeft;
    // The style picks colours from the widget's palette and enabled state, which initFrom copied
    // into the option.
    widget.style()->drawComplexControl(QStyle::CC_GroupBox, &box, &painter, &widget);
}

// Both ways start from the same white image of the widget's size, so any pixel that differs comes
// from the drawing alone. In bands, the same drawing runs once per band over the whole image
// rectangle.
QImage Painted(QWidget& widget, const Drawing& draw, bool inBands) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (inBands)
        PaintInBands(painter, image.rect(), [&] { draw(painter, widget); });
    else
        draw(painter, widget);
    return image;
}

// The threads of this process, where the system lists them.
qsizetype ThreadCount() {
    // Each entry under /proc/self/task is one thread. Where that folder is missing, the list is
    // empty and the count is 0.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

// Test functions run in the order they are declared, which the first one relies on.
class FramePaintingTest : public QObject {
    Q_OBJECT

  private slots:
    // Must run first: once started, the painter threads stay for half a minute.
    void framesInBandsStartNoThreads() {
        // A count of 0 means the system lists no threads, so no change could be seen.
        if (ThreadCount() == 0)
            QSKIP("this system does not list a process's threads");
        const qsizetype before = ThreadCount();

        // The real widgets are painted through grab(), and the two frames through the banded
        // helper; any painter thread started by any of them would raise the count.
        TabStrip strip({QStringLiteral("P.1"), QStringLiteral("P.2")}, nullptr);
        strip.resize(393, 209);
        FrameBox frame(QStringLiteral("Items && Money"));
        frame.resize(201, 177);
        // Disabled, the frame is painted with the disabled colours, as the items panel is before a
        // load.
        frame.setEnabled(false);
        QWidget plain;
        plain.resize(393, 209);
        strip.grab();
        frame.grab();
        // The images are dropped; only the painting's side effect on threads is measured.
        Painted(plain, TabPageFrame, true);
        Painted(plain, GroupFrame, true);
        QCOMPARE(ThreadCount(), before);

        // The same frames in one go, for the proof that the bands are what keeps the threads away.
        QGroupBox group(QStringLiteral("Items && Money"));
        group.resize(201, 177);
        group.grab();
        Painted(plain, TabPageFrame, false);
        // If painting in one go starts no threads either, the count cannot tell the two ways
        // apart, so the test is reported as skipped rather than passed.
        if (ThreadCount() == before)
            QSKIP("the raster engine of this Qt paints these frames on the calling thread anyway");
    }

    void bandsPaintWhatOneGoPaints_data() {
        QTest::addColumn<Drawing>("draw");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("character tabs' page") << Drawing(TabPageFrame) << QSize(393, 209) << true;
        // The same tab page frame at the items panel's narrower width.
        QTest::newRow("items panel's frame") << Drawing(TabPageFrame) << QSize(217, 209) << true;
        QTest::newRow("group frame") << Drawing(GroupFrame) << QSize(201, 177) << true;
        QTest::newRow("group frame, disabled") << Drawing(GroupFrame) << QSize(201, 177) << false;
        // Fewer rows than one band, so the whole image fits in a single band.
        QTest::newRow("shorter than a band") << Drawing(GroupFrame) << QSize(120, kPaintBandRows - 3) << true;
        // One full band and then one more of a single row.
        QTest::newRow("band and a row") << Drawing(TabPageFrame) << QSize(120, kPaintBandRows + 1) << true;
    }

    void bandsPaintWhatOneGoPaints() {
        QFETCH(Drawing, draw);
        QFETCH(QSize, size);
        QFETCH(bool, enabled);

        // A bare widget lends only its size, palette and enabled state to the drawing.
        QWidget widget;
        widget.resize(size);
        widget.setEnabled(enabled);
        // QImage comparison checks size, format and every pixel.
        QCOMPARE(Painted(widget, draw, true), Painted(widget, draw, false));
    }

    void frameBoxLooksLikeAGroupBox_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");

        // In a group box title, "&&" shows a single "&".
        QTest::newRow("items panel, before a load") << QStringLiteral("Items && Money") << false;
        QTest::newRow("items panel, after a load") << QStringLiteral("Items && Money") << true;
        QTest::newRow("no caption") << QString() << true;
    }

    void frameBoxLooksLikeAGroupBox() {
        QFETCH(QString, caption);
        QFETCH(bool, enabled);

        FrameBox frame(caption);
        QGroupBox group(caption);
        // FrameBox is used through QGroupBox, so both get the same size and state before the grab.
        for (QGroupBox* box : {static_cast<QGroupBox*>(&frame), &group}) {
            box->resize(201, 177);
            box->setEnabled(enabled);
        }
        // Each grab paints the widget in full, so the images differ wherever the two boxes paint
        // differently.
        QCOMPARE(frame.grab().toImage(), group.grab().toImage());
    }
};

// QTEST_MAIN creates the application and then runs the test functions in declaration order.
QTEST_MAIN(FramePaintingTest)
#include "frame_painting_test.moc"
