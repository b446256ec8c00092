// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the window tests: fixture files, the dialogs driven from inside their modal loops,
// and a window that is shown and active so that shortcuts reach it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <memory>
#include <string_view>

#include "editor/desktop_files.h"
#include "editor/frmEditor.h"
#include "test_support/file_layout.h"

namespace vexlorn::testing {

// Where the editor's values stand in a state file, from the tests' own table (test_support/file_layout.h)
// so that the tests check the program's layout rather than reuse it; as Qt's sizes, for QByteArray.
namespace offsets = state_test::offsets;
// The head that a save writes (kHeadSize) as a QByteArray length.
inline constexpr qsizetype kHeadLength = static_cast<qsizetype>(kHeadSize);
inline constexpr qsizetype kCPoints = static_cast<qsizetype>(offsets::kCPoints);
inline constexpr qsizetype kMoney = static_cast<qsizetype>(offsets::kMoney);
inline constexpr qsizetype kJobFlags = static_cast<qsizetype>(offsets::kJobFlags);
inline constexpr qsizetype kItemIds = static_cast<qsizetype>(offsets::kItemIds);
inline constexpr qsizetype kItemAmounts = static_cast<qsizetype>(offsets::kItemAmounts);
inline constexpr qsizetype kRecords = static_cast<qsizetype>(offsets::kCharacters);
inline constexpr qsizetype kRecordSize = static_cast<qsizetype>(offsets::kRecord);
// Where a field starts within a character record, by the record member's name.
inline constexpr qsizetype FieldOffset(std::string_view field) {
    return static_cast<qsizetype>(state_test::FieldNamed(field).offset);
}
inline constexpr qsizetype kAilments = FieldOffset("Ailments");
inline constexpr qsizetype kHPL = FieldOffset("HPL");
inline constexpr qsizetype kHPR = FieldOffset("HPR");

// Skips the current test on Windows, saying why: for fixtures that only Linux has (its special files,
// mount namespaces, file attributes that root cannot write through).
#define SkipOnWindows(reason)                                                                                \
    do {                                                                                                     \
        if (::vexlorn::testing::kOnWindows)                                                                  \
            QSKIP(reason);                                                                                   \
    } while (false)

#ifdef Q_OS_WIN
inline constexpr bool kOnWindows = true;
#else
inline constexpr bool kOnWindows = false;
#endif

// The system's own words for one failure, which differ between the two systems' C libraries.
inline QString SystemText(const char* onLinux, const char* onWindows) {
    return QString::fromLatin1(kOnWindows ? onWindows : onLinux);
}

// A path as the window's messages show it: in the system's own separators.
inline QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline void PutByte(QByteArray& bytes, qsizetype offset, int value) {
    bytes[offset] = static_cast<char>(value);
}

inline void PutLittleEndian(QByteArray& bytes, qsizetype offset, quint32 value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline int ByteAt(const QByteArray& bytes, qsizetype offset) {
    return static_cast<unsigned char>(bytes.at(offset));
}

inline bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// Every byte where two files differ, for a failure message.
inline QByteArray Difference(const QByteArray& actual, const QByteArray& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("size %1, expected %2").arg(actual.size()).arg(expected.size()).toLatin1();
    QStringList differences;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual.at(i) != expected.at(i))
            differences << QStringLiteral("byte %1 is 0x%2, expected 0x%3")
                               .arg(i)
                               .arg(ByteAt(actual, i), 2, 16, QLatin1Char('0'))
                               .arg(ByteAt(expected, i), 2, 16, QLatin1Char('0'));
    }
    return differences.isEmpty() ? QByteArray("equal") : differences.join(QStringLiteral("; ")).toLatin1();
}

// The first byte of field `offset` of character `number` (1..4) in a state file.
inline constexpr qsizetype CharacterByte(int number, qsizetype offset) {
    return kRecords + kRecordSize * (number - 1) + offset;
}
// The first byte of the named field of character `number` (1..4) in a state file.
inline constexpr qsizetype CharacterByte(int number, std::string_view field) {
    return CharacterByte(number, FieldOffset(field));
}

// A control of `window` by its object name. A name that is not there stops the test run with
// the name: a misspelt name must never pass as a null pointer.
template <typename Widget = QWidget> Widget* Control(const QObject& window, const char* name) {
    auto* control = window.findChild<Widget*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("%s has no %s named \"%s\"", qPrintable(window.objectName()),
               Widget::staticMetaObject.className(), name);
    return control;
}

// Runs a menu command as the player's click or shortcut does: through its action, by its object name.
inline void Trigger(const QObject& window, const char* action) {
    Control<QAction>(window, action)->trigger();
}

// The widget that takes the keyboard focus for the named control: a tab strip's tabs.
inline QWidget* FocusTarget(const QObject& window, const char* name) {
    QWidget* control = Control<QWidget>(window, name);
    if (auto* strip = qobject_cast<QTabWidget*>(control))
        return strip->tabBar();
    return control;
}

inline constexpr int kModalWaitMs = 10000;

// Runs `action` on the first modal widget of type Modal that appears, from inside its modal loop.
// When none appears in time the test fails, and whatever other modal window is open is closed so
// that the test goes on instead of hanging. The poll is a timer that deletes itself: nothing
// owns itself, so nothing leaks.
template <typename Modal = QWidget> void WhenModalAppears(std::function<void(Modal*)> action) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QElapsedTimer started;
    started.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action), started] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (modal != nullptr && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
            return;
        }
        if (!started.hasExpired(kModalWaitMs))
            return;
        poll->stop();
        poll->deleteLater();
        QTest::qFail(qPrintable(QStringLiteral("no %1 appeared")
                                    .arg(QString::fromLatin1(Modal::staticMetaObject.className()))),
                     __FILE__, __LINE__);
        if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
    poll->start();
}

// Types `path` into the open-file dialog's name box and presses Return, as a user would. The
// dialog must close on that Return alone.
inline void AnswerFileDialogWith(const QString& path) {
    WhenModalAppears<QFileDialog>([path](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            dialog->reject();
            QFAIL("the file dialog has no file name box");
        }
        // A user types into the focused box, and typing there is what unselects the file that the
        // dialog's last use left selected in its list. The system activates a new dialog a moment
        // after it appears.
        name->setFocus();
        if (!QTest::qWaitFor([name] { return name->hasFocus(); })) {
            dialog->reject();
            QFAIL("the file name box never took the keyboard focus");
        }
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) {
            dialog->reject();
            QFAIL("Return in the file name box did not accept the dialog");
        }
    });
}

inline void CancelFileDialog() {
    WhenModalAppears<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
}

// Closes the next message box and keeps its text.
inline void CloseMessageBox(QString* text) {
    WhenModalAppears<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->accept();
    });
}

// Runs `command` and returns the text of every message box that it showed, closing each, so
// that a test which expects none fails on a message instead of hanging in it.
inline QStringList MessagesShownBy(const std::function<void()>& command) {
    QStringList texts;
    QTimer poll; // lives on the stack: it ends with the command
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            texts << box->text();
            box->accept();
        }
    });
    poll.start();
    command();
    return texts;
}

// A shown, active editor window, so that shortcuts and focus behave as for a user. `steps`, when given,
// hears of every call that the window's loads and saves make on a file.
inline std::unique_ptr<frmEditor> ShowEditor(FileSteps* steps = nullptr) {
    auto editor = std::make_unique<frmEditor>(std::make_unique<DesktopFiles>(steps));
    editor->show();
    editor->activateWindow();
    if (!QTest::qWaitForWindowActive(editor.get()))
        QTest::qFail("the editor window did not become active", __FILE__, __LINE__);
    return editor;
}

// The display scale that CTest runs this program at (VEXLORN_EXPECTED_SCALE: QT_SCALE_FACTOR on Linux, the
// Wine prefix's dots per inch under Wine) against the shown window's, so that no scaled run passes at 100 %
// unseen. Skips where the run names no scale.
inline void CompareWithTheScaleAskedFor(const QWidget& window) {
    const QString expected = qEnvironmentVariable("VEXLORN_EXPECTED_SCALE");
    if (expected.isEmpty())
        QSKIP("VEXLORN_EXPECTED_SCALE names no scale: CTest sets it");
    QCOMPARE(window.devicePixelRatioF(), expected.toDouble());
}

// Loads `path` through the File menu's Load command and its dialog.
inline void LoadThroughDialog(frmEditor& editor, const QString& path) {
    AnswerFileDialogWith(path);
    Trigger(editor, "mnuFileLoad");
}

// The file that the user last confirmed in the window's open-file dialog; empty before its first use.
inline QString ChosenFile(const frmEditor& editor) {
    const auto* dialog = editor.findChild<QFileDialog*>(QStringLiteral("OSdlg"));
    return dialog == nullptr ? QString() : dialog->selectedFiles().value(0);
}

// Writes `bytes` to `path` and loads it through the Load command; true when the dialog took that
// very file, the load said nothing and Save is open to the user.
inline bool LoadFixture(frmEditor& editor, const QString& path, const QByteArray& bytes) {
    if (!WriteFile(path, bytes))
        return false;
    const QStringList messages = MessagesShownBy([&] { LoadThroughDialog(editor, path); });
    return messages.isEmpty() && SameFile(ChosenFile(editor), path) &&
           Control<QAction>(editor, "mnuFileSave")->isEnabled();
}

// Saves through the File menu's Save command and returns what the file at `path` then holds: what
// the window keeps, as the file sees it. A message box during the save fails the test.
inline QByteArray SaveAndReadBack(frmEditor& editor, const QString& path) {
    const QStringList messages = MessagesShownBy([&editor] { Trigger(editor, "mnuFileSave"); });
    if (!messages.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("the save said: %1").arg(messages.join(QLatin1Char('\n')))),
                     __FILE__, __LINE__);
    return ReadFile(path);
}

// Clicks a tab of the character page with the mouse, as a user picks a character.
inline void ClickTab(frmEditor& editor, int number) {
    QTabBar* bar = Control<QTabWidget>(editor, "tbsOptions")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(number - 1).center());
}

// Clicks the box where its indicator and caption answer the mouse.
inline void ClickCheckBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect hit = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, hit.center());
}

// Replaces the box's text by typing, as a user selects all and types over it.
inline void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Chooses the list's entry `index` as a player does from the keyboard, an arrow key a step.
inline void ChooseEntry(QComboBox* list, int index) {
    for (int step = 0; step < list->count() && list->currentIndex() != index; ++step)
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

// Replaces the box's text by pasting `text` from the clipboard, as a user selects all and pastes.
inline void PasteOver(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence(QKeySequence::Paste));
}

// Turns the mouse wheel by `notches` (positive: away from the user) with the pointer over the
// middle of `widget`. The turn reaches the window as one from the system does, so the window
// finds the widget under the pointer and the toolkit's focus and propagation rules apply.
inline void TurnWheel(QWidget* widget, int notches) {
    QWidget* window = widget->window();
    const QPoint middle = widget->rect().center();
    QWheelEvent turn(widget->mapTo(window, middle), widget->mapToGlobal(middle), QPoint(),
                     QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    qApp->notify(window->windowHandle(), &turn);
}

} // namespace vexlorn::testing
