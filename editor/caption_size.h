// The size of a label that shows one plain line: what QLabel::sizeHint() gives it, measured with one
// layout of the caption. The label's own hint lays its text out three times (its size, its height on
// one line and its narrowest width), about 0.09 M instructions a label at start-up.
#pragma once

#include <QSize>
#include <QString>

class QLabel;

namespace vexlorn {

QSize CaptionSize(const QLabel& label, const QString& caption);

} // namespace vexlorn
