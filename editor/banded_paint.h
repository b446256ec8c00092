// Painting a frame in bands of a few rows. The raster engine hands a line or an image that spans
// many rows to a pool of painter threads, which it starts the first time that it does so; drawn
// band by band, the same pixels are painted on the user-interface thread alone.
#pragma once

#include <QPainter>
#include <QRect>
#include <algorithm>

namespace vexlorn {

// Lines of up to about a hundred rows were seen drawn on the calling thread; 40 rows keep a style
// that draws both sides of a frame in one call below that too.
inline constexpr int kPaintBandRows = 40;

// Runs `draw` once per band of `area`, `bandRows` high, with the painter clipped to that band.
template <typename Draw>
void PaintInBands(QPainter& painter, const QRect& area, Draw draw, int bandRows = kPaintBandRows) {
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, area.bottom() + 1 - top);
        painter.setClipRect(QRect(area.left(), top, area.width(), rows));
        draw();
    }
}

} // namespace vexlorn
