// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/input_rules.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <limits>

#include "state/numeric_text.h"

namespace vexlorn {
namespace {

class WheelOnlyWithFocus : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        event->ignore(); // unaccepted, the toolkit offers it to the parents
        return true;
    }
};

} // namespace

double ClampBox(QLineEdit* box, std::int32_t limit) {
    const ClampedText clamped = ClampText(box->text().toStdString(), limit);
    if (clamped.replacement)
        box->setText(QString::fromStdString(*clamped.replacement));
    return clamped.value;
}

void TakeAnyLength(QLineEdit* box) {
    box->setMaxLength(std::numeric_limits<int>::max());
}

void TakeWheelOnlyWithFocus(QComboBox* list) {
    // The toolkit's default policy would also hand the list the focus on the first turn of the
    // wheel, and with it the wheel itself.
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(new WheelOnlyWithFocus(list));
}

} // namespace vexlorn
