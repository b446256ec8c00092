// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/touch_editing.h"

#include <emscripten/val.h>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vexlorn {
namespace {

// Qt's own hidden text field, which a phone's keyboard types into, takes the keyboard's kind from the box
// that has the focus: digits for a number box. Qt 6.4 sets no such hint of its own.
void AskForKeyboard(bool digits) {
    const emscripten::val fields =
        emscripten::val::global("document")
            .call<emscripten::val>("querySelectorAll", emscripten::val("input:not(#vexlorn-controls *)"));
    const int count = fields["length"].as<int>();
    for (int index = 0; index < count; ++index)
        fields[index].call<void>("setAttribute", emscripten::val("inputmode"),
                                 emscripten::val(digits ? "numeric" : "text"));
}

class SelectOnFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr)
            return false;
        if (event->type() == QEvent::FocusIn) {
            AskForKeyboard(!box->isReadOnly());
            // Tab and an access key select the whole value already; a tap or a click places the caret when it
            // is let go, and the selection follows that. The focus that comes back with the window (Qt hands
            // it to its hidden text field and back as a phone types) leaves the text as it is.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                tapped_ = box;
        } else if (event->type() == QEvent::MouseButtonRelease && tapped_ == box) {
            tapped_ = nullptr;
            QTimer::singleShot(0, box, [box] {
                box->selectAll();
                // Qt opens a phone's keyboard only at a second tap on a box that has the focus already.
                QGuiApplication::inputMethod()->show();
                AskForKeyboard(!box->isReadOnly());
            });
        }
        return false;
    }

  private:
    QPointer<QLineEdit> tapped_;
};

} // namespace

void EditBoxesByTouch() {
    qApp->installEventFilter(new SelectOnFocus(qApp));
}

} // namespace vexlorn
