#include "editor/editor_font.h"

#include <QStringList>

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

} // namespace vexlorn
