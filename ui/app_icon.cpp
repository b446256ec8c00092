#include "ui/app_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace vexlorn {

QIcon AppIcon() {
    // A gold coin with a "Q": drawn, so the program ships no image file.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x50, 0x00), 2));
    painter.setBrush(QColor(0xF0, 0xC0, 0x30));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    QFont letter;
    letter.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    letter.setStyleHint(QFont::SansSerif);
    letter.setPixelSize(18);
    letter.setBold(true);
    painter.setFont(letter);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("Q"));
    return QIcon(pixmap);
}

} // namespace vexlorn
