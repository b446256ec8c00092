#include "editor/editor_fonts.h"

#include <QPainter>
#include <QPixmap>

namespace vexlorn {
namespace {
constexpr double kPointSize = 8.25;
}

QFont EditorFont() {
    QFont font;
    // Liberation Sans and Arimo share Arial's metrics, so the captions keep the widths they were laid out
    // for.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kPointSize);
    return font;
}

QIcon EditorIcon() {
    // A gold coin with a "Q": drawn, so the program ships no image file.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x50, 0x00), 2));
    painter.setBrush(QColor(0xF0, 0xC0, 0x30));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    QFont letter = EditorFont();
    letter.setPixelSize(18);
    letter.setBold(true);
    painter.setFont(letter);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("Q"));
    return QIcon(pixmap);
}

} // namespace vexlorn
