#include "editor/caption_size.h"

#include <QLabel>
#include <QStyle>

namespace vexlorn {

QSize CaptionSize(const QLabel& label, const QString& caption) {
    label.ensurePolished(); // the style may still change the font, as it does before the label's own hint
    // QLabel's own room for an unwrapped line, and its flags: the alignment, without centring.
    constexpr int kRoom = 2000;
    const int margins = 2 * label.margin();
    const QMargins frame = label.contentsMargins();
    const int flags = QStyle::visualAlignment(label.layoutDirection(), label.alignment()) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect text = label.fontMetrics().boundingRect(0, 0, kRoom - margins - frame.left() - frame.right(),
                                                        kRoom, flags, caption);
    return QSize(text.width() + margins + frame.left() + frame.right(),
                 text.height() + margins + frame.top() + frame.bottom());
}

} // namespace vexlorn
