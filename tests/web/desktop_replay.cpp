// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop half of the comparison with the web page: replays a key session on the real editor window,
// offscreen, while the web page's test replays the same session in a browser; the two saved files must then
// be equal byte for byte.
//   vexlorn_desktop_replay STATE_FILE KEY_SCRIPT.json
// The window loads STATE_FILE through its own Load command and file dialog, as a player does. Each step of
// KEY_SCRIPT.json, a JSON array, then goes to whatever holds the keyboard at that moment: {"key": "ctrl+s"}
// presses one key with its modifiers, {"type": "42"} types its text one character at a time. The script's
// own "ctrl+s" saves the file in place; the program writes nothing of its own. It exits 0 once every step
// is replayed and no message box is left open, 1 when a step cannot be replayed or a message box is left
// open, 2 for wrong arguments, and says on standard error which step and why.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor_test_support.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

// The keys that a step names by a word; a letter or a digit names itself.
struct NamedKey {
    const char* name;
    Qt::Key key;
};
constexpr std::array<NamedKey, 14> kNamedKeys{{
    {"Tab", Qt::Key_Tab},
    {"Return", Qt::Key_Return},
    {"Escape", Qt::Key_Escape},
    {"Space", Qt::Key_Space},
    {"Backspace", Qt::Key_Backspace},
    {"Delete", Qt::Key_Delete},
    {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},
    {"PageUp", Qt::Key_PageUp},
    {"PageDown", Qt::Key_PageDown},
    {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},
    {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},
}};

struct NamedModifier {
    const char* name;
    Qt::KeyboardModifier modifier;
};
constexpr std::array<NamedModifier, 3> kNamedModifiers{{
    {"ctrl", Qt::ControlModifier},
    {"shift", Qt::ShiftModifier},
    {"alt", Qt::AltModifier},
}};

// One step of the script: a key with its modifiers, or a text to type.
struct Step {
    int number = 0; // from 1, as the messages name it
    QString shown;  // the step as the script writes it, for the messages
    QString typed;  // a "type" step's text; empty for a key
    Qt::Key key = Qt::Key_unknown;
    QString keyText; // what the key writes, as the system reports it with the key
    Qt::KeyboardModifiers modifiers;
};

QString Described(const Step& step) {
    return QStringLiteral("step %1 (%2)").arg(step.number).arg(step.shown);
}

// A key as a step names it: "Tab", "shift+Tab", "ctrl+a", "7". Empty when the name is not known.
std::optional<Step> KeyNamed(const QString& name) {
    Step step;
    QStringList parts = name.split(QLatin1Char('+'));
    const QString last = parts.takeLast();
    for (const QString& part : parts) {
        const auto found =
            std::find_if(kNamedModifiers.begin(), kNamedModifiers.end(),
                         [&part](const NamedModifier& m) { return part == QLatin1String(m.name); });
        if (found == kNamedModifiers.end())
            return std::nullopt;
        step.modifiers |= found->modifier;
    }
    const auto named = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                    [&last](const NamedKey& k) { return last == QLatin1String(k.name); });
    if (named != kNamedKeys.end()) {
        step.key = named->key;
        if (const char ascii = QTest::keyToAscii(named->key); ascii != 0)
            step.keyText = QString(QChar::fromLatin1(ascii));
        // The system reports Shift+Tab as Backtab, with no text.
        if (step.key == Qt::Key_Tab && step.modifiers.testFlag(Qt::ShiftModifier)) {
            step.key = Qt::Key_Backtab;
            step.keyText.clear();
        }
        return step;
    }
    if (last.size() == 1 && last.at(0).isLetterOrNumber() && last.at(0).unicode() < 0x80) {
        const char ascii = last.at(0).toLatin1();
        step.key = QTest::asciiToKey(ascii);
        step.keyText = last;
        return step;
    }
    return std::nullopt;
}

// Reads the script whole before the window opens, so that a script with a fault changes no file.
std::vector<Step> ReadKeyScript(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the key script %1: %2").arg(path, file.errorString());
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("the key script %1 is not JSON: %2 at character %3")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return {};
    }
    if (!document.isArray()) {
        *error = QStringLiteral("the key script %1 is not a JSON array of steps").arg(path);
        return {};
    }
    std::vector<Step> steps;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        const QJsonObject object = value.toObject();
        Step step;
        step.number = static_cast<int>(i + 1);
        step.shown = value.isObject()
                         ? QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact))
                         : QStringLiteral("not an object");
        const QString described = QStringLiteral("step %1 of %2 (%3)").arg(step.number).arg(path, step.shown);
        if (!value.isObject() || object.size() != 1 ||
            !(object.contains(QStringLiteral("key")) || object.contains(QStringLiteral("type")))) {
            *error =
                described + QStringLiteral(": a step is an object with exactly one of \"key\" and \"type\"");
            return {};
        }
        const QJsonValue argument = object.begin().value();
        if (!argument.isString()) {
            *error = described + QStringLiteral(": its value is not a string");
            return {};
        }
        if (object.contains(QStringLiteral("type"))) {
            step.typed = argument.toString();
            if (step.typed.isEmpty()) {
                *error = described + QStringLiteral(": it types nothing");
                return {};
            }
        } else {
            const std::optional<Step> key = KeyNamed(argument.toString());
            if (!key) {
                *error =
                    described + QStringLiteral(": unknown key \"%1\"; keys are a letter, a digit or one of "
                                               "Tab Return Escape Space Backspace Delete Home End PageUp "
                                               "PageDown Up Down Left Right, after any of ctrl+ shift+ alt+")
                                    .arg(argument.toString());
                return {};
            }
            step.key = key->key;
            step.keyText = key->keyText;
            step.modifiers = key->modifiers;
        }
        steps.push_back(step);
    }
    return steps;
}

// What the player's keys reach: an open menu or list, else the control with the keyboard focus, else the
// open dialog or the window. This is the toolkit's own order for a key that names no receiver
// (QTest::sendKeyEvent).
QWidget* KeyboardHolder(QWidget& window) {
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return &window;
}

// The open menu or list, else the open dialog: what a step's keys go to instead of the window.
QWidget* OpenOverWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

QString Named(const QWidget& widget) {
    if (qobject_cast<const QMessageBox*>(&widget) != nullptr)
        return QStringLiteral("a message box \"%1\"").arg(widget.windowTitle());
    return QStringLiteral("the window \"%1\" (%2)")
        .arg(widget.windowTitle(), QString::fromLatin1(widget.metaObject()->className()));
}

// What a message box says, for the message that it was left open.
QString Said(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&widget))
        return QStringLiteral("; it says:\n") + box->text();
    return {};
}

// Runs the steps from the event loop, one at a time. A step whose key opens a dialog stays in the dialog's
// own event loop until the dialog closes; the steps after it, which a player would type into the dialog,
// run from inside that loop.
class Replay {
  public:
    Replay(std::vector<Step> steps, QWidget& window) : steps_(std::move(steps)), window_(window) {
        driver_.setInterval(0);
        QObject::connect(&driver_, &QTimer::timeout, [this] { tick(); });
    }

    // Replays every step; the error is empty when all went through and no message box is left open.
    QString Run() {
        driver_.start();
        finished_.exec();
        return error_;
    }

  private:
    void tick() {
        QWidget* open = OpenOverWindow();
        if (open != shownOver_) {
            // Whatever opened it was the step last sent.
            shownOver_ = open;
            openedBy_ = sent_;
        }
        if (next_ < steps_.size()) {
            if (stepPosted_ || !readyForNextStep(open))
                return;
            // Sent from a call of its own, not from this timer's: Qt fires no timer while its own callback
            // is still running, and a step whose key opens a dialog runs until the dialog closes.
            stepPosted_ = true;
            const Step* step = &steps_[next_++];
            QMetaObject::invokeMethod(
                &driver_,
                [this, step] {
                    stepPosted_ = false;
                    runStep(*step);
                },
                Qt::QueuedConnection);
            return;
        }
        // After the last step: nothing may be left open, and every step must have come back.
        if (open != nullptr) {
            if (qobject_cast<QDialog*>(open) != nullptr && error_.isEmpty()) {
                error_ = QStringLiteral("%1 opened %2, which is still open after the last step%3")
                             .arg(openedBy_ == nullptr ? QStringLiteral("the load") : Described(*openedBy_),
                                  Named(*open), Said(*open));
            }
            // A dialog is answered as Escape answers it, which also ends a box that closing would not.
            if (auto* dialog = qobject_cast<QDialog*>(open))
                dialog->reject();
            else
                open->close();
            return;
        }
        if (stepPosted_ || !running_.empty())
            return;
        driver_.stop();
        finished_.quit();
    }

    // A step waits for the one before it to come back, unless that one opened a dialog or a menu, which
    // the next keys are for; and until the window that the keys are for has the keyboard.
    bool readyForNextStep(QWidget* open) {
        if (!running_.empty() &&
            (open == nullptr || std::find(running_.begin(), running_.end(), open) != running_.end()))
            return false;
        // A menu takes the keys while its window stays active; a dialog or the window must first be given
        // the keyboard, which the system does a moment after it appears.
        if (QApplication::activePopupWidget() != nullptr)
            return true;
        // Offscreen, Qt 6.4 can leave a closed popup as the active window; the focus is back in the
        // window all the same, and that is where a system would send the keys.
        QWidget* expected = open != nullptr ? open : window_.window();
        const QWidget* focus = QApplication::focusWidget();
        if (QApplication::activeWindow() == expected || (focus != nullptr && focus->window() == expected)) {
            waiting_.invalidate();
            return true;
        }
        if (!waiting_.isValid())
            waiting_.start();
        if (waiting_.hasExpired(kModalWaitMs)) {
            error_ = QStringLiteral("%1 never got the keyboard for %2")
                         .arg(Named(*expected), Described(steps_[next_]));
            next_ = steps_.size(); // no further step: close what is open and stop
        }
        return false;
    }

    void runStep(const Step& step) {
        running_.push_back(OpenOverWindow());
        sent_ = &step;
        if (step.typed.isEmpty()) {
            QTest::sendKeyEvent(QTest::Click, KeyboardHolder(window_), step.key, step.keyText,
                                step.modifiers);
        } else {
            // One character at a time, each to whatever holds the keyboard when it is typed.
            for (const char32_t character : step.typed.toUcs4()) {
                const QString text = QString::fromUcs4(&character, 1);
                QTest::sendKeyEvent(QTest::Click, KeyboardHolder(window_), KeyOf(text), text, Qt::NoModifier);
            }
        }
        QCoreApplication::processEvents();
        running_.pop_back();
    }

    // The key that the system reports with a typed character: for a letter its capital, as Qt's keys are.
    static Qt::Key KeyOf(const QString& character) {
        if (character.size() == 1 && character.at(0).unicode() < 0x80)
            return QTest::asciiToKey(character.at(0).toLatin1());
        return static_cast<Qt::Key>(character.toUpper().toUcs4().value(0));
    }

    std::vector<Step> steps_;
    QWidget& window_;
    std::size_t next_ = 0;
    bool stepPosted_ = false;
    const Step* sent_ = nullptr;
    // For each step that has not come back yet, innermost last: the dialog or menu that was open when it
    // was sent, or none.
    std::vector<QPointer<QWidget>> running_;
    QPointer<QWidget> shownOver_;
    const Step* openedBy_ = nullptr;
    QElapsedTimer waiting_;
    QTimer driver_;
    QEventLoop finished_;
    QString error_;
};

int Fail(const QString& message) {
    std::fprintf(stderr, "vexlorn_desktop_replay: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexlorn"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::fprintf(stderr, "usage: vexlorn_desktop_replay STATE_FILE KEY_SCRIPT.json [PICTURE.png]\n");
        return 2;
    }
    // The dialog reads a typed name from its own folder, and creates a file that is not there.
    const QFileInfo stateFile(arguments.at(1));
    if (!stateFile.isFile())
        return Fail(QStringLiteral("%1 is not a file").arg(arguments.at(1)));
    const QString statePath = stateFile.absoluteFilePath();

    QString error;
    const std::vector<Step> steps = ReadKeyScript(arguments.at(2), &error);
    if (!error.isEmpty())
        return Fail(error);

    // The English texts: no translation is installed.
    const std::unique_ptr<frmEditor> editor = ShowEditor();
    if (QApplication::activeWindow() != editor.get())
        return Fail(QStringLiteral("the editor window did not become active"));
    const QStringList messages = MessagesShownBy([&] { LoadThroughDialog(*editor, statePath); });
    if (!messages.isEmpty())
        return Fail(
            QStringLiteral("the load of %1 said: %2").arg(statePath, messages.join(QLatin1Char('\n'))));
    if (!SameFile(ChosenFile(*editor), statePath) || !Control<QAction>(*editor, "mnuFileSave")->isEnabled())
        return Fail(QStringLiteral("the file dialog did not load %1 (it chose \"%2\")")
                        .arg(statePath, ChosenFile(*editor)));

    Replay replay(steps, *editor);
    error = replay.Run();
    // A save on the desktop is done when its key comes back; the events that it posted are handled here.
    QCoreApplication::processEvents();
    // The window's inside as the session left it, for the comparison with the web page's picture.
    if (arguments.size() == 4 && !editor->grab().save(arguments.at(3)))
        return Fail(QStringLiteral("could not write the picture %1").arg(arguments.at(3)));
    editor->close();
    QCoreApplication::processEvents();
    if (!error.isEmpty())
        return Fail(error);
    return 0;
}
