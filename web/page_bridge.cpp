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

// The JavaScript below, which the formatter would break.
// clang-format off
// Tells "vexlorn-painted" once the window, at (x, y, width, height) on the page, is on the screen: it is
// drawn in the animation frame after it is shown, and the second frame comes once the first is on the screen.
EM_JS(void, vexlorn_tell_painted, (int x, int y, int width, int height), {
    requestAnimationFrame(() => requestAnimationFrame(() => dispatchEvent(new CustomEvent("vexlorn-painted", {
        detail : {at : performance.now(), window : {x : x, y : y, width : width, height : height}}
    }))));
});
// clang-format on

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

// Tells the page's listeners of a moment of the window's, as the DOM tells of its own: a "vexlorn-NAME"
// event on the page's window, with `detail`. The page itself sets nothing of its own that a listener reads.
void Tell(const char* name, const emscripten::val& detail) {
    emscripten::val init = emscripten::val::object();
    init.set("detail", detail);
    const emscripten::val event =
        emscripten::val::global("CustomEvent").new_(emscripten::val(std::string("vexlorn-") + name), init);
    emscripten::val::global("window").call<bool>("dispatchEvent", event);
}

// Says each message box as it opens: its title and its text, as a desktop screen reader would. Tells
// ("vexlorn-boxes") how many message boxes are open and ("vexlorn-active-window") the object name of the
// window that has the keyboard, for whoever listens to the page.
class MessageBoxSpeaker : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            Tell("active-window", emscripten::val(watched->objectName().toStdString()));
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
        Tell("boxes", emscripten::val(open_));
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
        vexlorn_tell_painted(inside.x(), inside.y(), inside.width(), inside.height());
    });
}

void SpeakThroughPage(QWidget& window) {
    qApp->installEventFilter(new MessageBoxSpeaker(&window));
    for (auto* notice : window.findChildren<SpokenNotice*>())
        QObject::connect(notice, &SpokenNotice::said, &window,
                         [](const QString& sentence) { SayInPage(sentence); });
}

} // namespace vexlorn
