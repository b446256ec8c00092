// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/deliberate_answer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace vexlorn {
namespace {

class DropTypedCharacters : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        // A character's key, by its code rather than its text, which a system may leave empty (a letter
        // that the keyboard layout lacks). Space presses the focused button, which takes it before the box.
        const int code = key->key();
        return code > 0 && code < Qt::Key_Escape && code != Qt::Key_Space;
    }
};

} // namespace

void AnswerOnlyOnPurpose(QMessageBox* box) {
    // On the box itself: a key that its focused button leaves reaches the box, which would match it
    // against the buttons' letters.
    box->installEventFilter(new DropTypedCharacters(box));
}

} // namespace vexlorn
