// Painting a frame in bands of a few rows. The raster engine hands a line or an image that spans
// many rows to a pool of painter threads, which it starts the first time that it does so; drawn
// band by band, the same pixels are painted on the user-interface thread alone.
#pragma once

#include <QPainter>
#include <QRect>
#include <algorithm>

namespace vexlorn {

// Frames of up to 110 rows were seen drawn on the calling thread, and of 130 on the painter threads.
// Each band costs a whole call of the style (a group frame's measures its caption again), so the
// bands are as tall as that leaves safe.
inline constexpr int kPaintBandRows = 90;

// Runs `draw` once per band of `area`, with the painter clipped to that band.
template <typename Draw> void PaintInBands(QPainter& painter, const QRect& area, Draw draw) {
    for (int top = area.top(); top <= area.bottom(); top += kPaintBandRows) {
        const int rows = std::min(kPaintBandRows, area.bottom() + 1 - top);
        painter.setClipRect(QRect(area.left(), top, area.width(), rows));
        draw();
    }
}

} // namespace vexlorn
