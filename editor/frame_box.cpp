#include "editor/frame_box.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "editor/banded_paint.h"

namespace vexlorn {
namespace {

// Each band of a group frame measures the caption and looks up the frame's image again (about
// 0.45 M instructions), so this frame takes fewer, taller bands. The style draws the frame's
// sides one at a time, and sides of up to 110 rows were seen drawn without the painter threads.
constexpr int kGroupFrameBandRows = 90;

} // namespace

void FrameBox::paintEvent(QPaintEvent* event) {
    // What QGroupBox::paintEvent draws: the frame band by band, then its caption over it in one go.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStyleOptionGroupBox frame = option;
    frame.subControls = option.subControls & QStyle::SC_GroupBoxFrame;
    PaintInBands(
        painter, event->rect(), [&] { painter.drawComplexControl(QStyle::CC_GroupBox, frame); },
        kGroupFrameBandRows);
    painter.setClipping(false);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace vexlorn
