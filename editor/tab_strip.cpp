#include "editor/tab_strip.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "editor/banded_paint.h"

namespace vexlorn {

TabStrip::TabStrip(const QStringList& captions, QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    for (const QString& caption : captions)
        bar_->addTab(caption);
    connect(bar_, &QTabBar::currentChanged, this, &TabStrip::tabClicked);
}

int TabStrip::selectedTab() const {
    return bar_->currentIndex() + 1;
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStrip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    frame.rect = rect().adjusted(0, bar_->sizeHint().height() - overlap, 0, 0);
    frame.tabBarSize = bar_->sizeHint();
    frame.tabBarRect = QRect(QPoint(0, 0), bar_->sizeHint());
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // In bands, so that painting the frame starts no painter threads (editor/banded_paint.h).
    PaintInBands(painter, event->rect(),
                 [&] { style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this); });
}

} // namespace vexlorn
