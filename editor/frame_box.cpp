#include "editor/frame_box.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "editor/banded_paint.h"

namespace vexlorn {

void FrameBox::paintEvent(QPaintEvent* event) {
    // What QGroupBox::paintEvent draws: the frame band by band, then its caption over it in one go.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStyleOptionGroupBox frame = option;
    frame.subControls = option.subControls & QStyle::SC_GroupBoxFrame;
    PaintInBands(painter, event->rect(), [&] { painter.drawComplexControl(QStyle::CC_GroupBox, frame); });
    painter.setClipping(false);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace vexlorn
