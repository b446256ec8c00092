// Shared by the window tests: fixture files, the dialogs driven from inside their modal loops,
// and a window that is shown and active so that shortcuts reach it.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "editor/frmEditor.h"
#include "editor/tab_strip.h"

namespace vexlorn::testing {

inline constexpr qsizetype kStateSize = 512;

// Where the editor's values stand in a state file, written out here on their own so that the
// tests check the program's layout rather than reuse it.
inline constexpr qsizetype kCPoints = 27;
inline constexpr qsizetype kMoney = 28;
inline constexpr qsizetype kJobFlags = 33;
inline constexpr qsizetype kItemIds = 192;
inline constexpr qsizetype kItemAmounts = 224;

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

// The first byte of field `offset` of character `number` (1..4) in a state file.
inline qsizetype CharacterByte(int number, qsizetype offset) {
    return 256 + 64 * (number - 1) + offset;
}

// Runs `action` on the first modal widget of type Modal that appears, from inside its modal loop.
template <typename Modal = QWidget> void WhenModalAppears(std::function<void(Modal*)> action) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [action, timer, poll] {
        if (auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget())) {
            if (modal->isVisible()) {
                action(modal);
                return;
            }
        }
        if (timer->elapsed() < 10000)
            QTimer::singleShot(10, *poll);
        else
            qWarning("no modal window of the awaited kind appeared");
    };
    QTimer::singleShot(0, *poll);
}

// Types `path` into the open-file dialog's name box and presses Return, as a user would.
inline void AnswerFileDialogWith(const QString& path) {
    WhenModalAppears<QFileDialog>([path](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->accept();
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

// A shown, active editor window, so that shortcuts and focus behave as for a user.
inline std::unique_ptr<frmEditor> ShowEditor() {
    auto editor = std::make_unique<frmEditor>();
    editor->show();
    editor->activateWindow();
    if (!QTest::qWaitForWindowActive(editor.get()))
        qWarning("the editor window did not become active");
    return editor;
}

// Loads `path` through the File menu's Load command and its dialog.
inline void LoadThroughDialog(frmEditor& editor, const QString& path) {
    AnswerFileDialogWith(path);
    editor.mnuFileLoad_Click();
}

// Clicks a tab of the character page with the mouse, as a user picks a character.
inline void ClickTab(frmEditor& editor, int number) {
    QTabBar* bar = editor.tbsOptions->bar();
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

} // namespace vexlorn::testing
