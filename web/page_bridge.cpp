// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_bridge.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMessageBox>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "editor/spoken_notice.h"

namespace vexlorn {
namespace {

// Each sentence is a paragraph of its own in the live region, so that one said soon after another is
// heard too; the region keeps the last few.
void SayInPage(const QString& text) {
    constexpr int kKept = 8;
    emscripten::val document = emscripten::val::global("document");
    emscripten::val region =
        document.call<emscripten::val>("getElementById", emscripten::val("vexlorn-said"));
    if (region.isNull())
        return;
    emscripten::val paragraph = document.call<emscripten::val>("createElement", emscripten::val("p"));
    paragraph.set("textContent", emscripten::val(text.toStdString()));
    region.call<void>("append", paragraph);
    while (region["childElementCount"].as<int>() > kKept)
        region["firstElementChild"].call<void>("remove");
}

// Says each message box as it opens: its title and its text, as a desktop screen reader would. Keeps
// window.vexlornOpenBoxes, the number of message boxes open, and window.vexlornActiveWindow, the object
// name of the window that has the keyboard, for whoever watches the page.
class MessageBoxSpeaker : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            emscripten::val::global("window").set("vexlornActiveWindow", watched->objectName().toStdString());
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr)
            return false;
        if (event->type() == QEvent::Show) {
            SayInPage(box->windowTitle() + QStringLiteral(": ") + box->text());
            ++open_;
        } else {
            --open_;
        }
        emscripten::val::global("window").set("vexlornOpenBoxes", open_);
        return false;
    }

  private:
    int open_ = 0;
};

} // namespace

QStringList BrowserLanguages() {
    QStringList languages;
    const emscripten::val navigator = emscripten::val::global("navigator");
    const emscripten::val list = navigator["languages"];
    if (!list.isUndefined() && !list.isNull()) {
        const int count = list["length"].as<int>();
        for (int index = 0; index < count; ++index)
            languages.append(QString::fromStdString(list[index].as<std::string>()));
    }
    if (languages.isEmpty() && navigator["language"].isString())
        languages.append(QString::fromStdString(navigator["language"].as<std::string>()));
    return languages;
}

void AddPageFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/NotoSansCJKjp-Regular-subset.otf"));
}

void MarkWhenPainted(QWidget& window) {
    // The window is drawn in the animation frame after it is shown; the second frame comes once the
    // first is on the screen.
    QTimer::singleShot(0, &window, [&window] {
        const QRect inside = window.geometry();
        emscripten::val place = emscripten::val::object();
        place.set("x", inside.x());
        place.set("y", inside.y());
        place.set("width", inside.width());
        place.set("height", inside.height());
        emscripten::val::global("window").set("vexlornWindow", place);
        emscripten_run_script("requestAnimationFrame(() => requestAnimationFrame(() => "
                              "{ window.vexlornPainted = performance.now(); }));");
    });
}

void SpeakThroughPage(QWidget& window) {
    qApp->installEventFilter(new MessageBoxSpeaker(&window));
    for (auto* notice : window.findChildren<SpokenNotice*>())
        QObject::connect(notice, &SpokenNotice::said, &window,
                         [](const QString& sentence) { SayInPage(sentence); });
}

} // namespace vexlorn
