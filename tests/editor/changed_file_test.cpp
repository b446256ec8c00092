// SPDX-License-Identifier: GPL-3.0-or-later
// Save on the real window when another program (the emulator, a second window) has written the
// state file since the Load: the window asks before it replaces what that program wrote, Cancel
// writes nothing and keeps every edit and the keyboard where it was, Overwrite saves as ever.
#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <system_error>

#include "editor_test_support.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

constexpr qsizetype kFileSize = kStateSize + 88; // with bytes past those that the editor knows
constexpr int kEditedLevel = 77;

const QString kChangedOnDisk = QStringLiteral("has changed on disk since it was loaded");

// Every byte unlike its neighbours; the values that the window would correct on the way in
// (hit points, money) are in range, so that only the edit and the other program's change move.
QByteArray StateBytes(int seed) {
    QByteArray bytes(kFileSize, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        PutByte(bytes, i, static_cast<int>((i * 43 + 9 + seed) & 0xFF));
    for (int n = 1; n <= 4; ++n) {
        PutLittleEndian(bytes, CharacterByte(n, kHPL), static_cast<quint32>(300 * n), 2);
        PutLittleEndian(bytes, CharacterByte(n, kHPR), static_cast<quint32>(400 * n), 2);
        PutByte(bytes, CharacterByte(n, kAilments), 0);
    }
    PutLittleEndian(bytes, kMoney, 765432, 4);
    return bytes;
}

// The file as a save with no one else about leaves it: the regions from what the window
// loaded, with the first character's level edited, over `theirs`, the file as the other program
// left it (empty when it is gone); at least 512 bytes. "Have All Jobs" stays unchecked, so the
// job flags stay theirs.
QByteArray Overwritten(QByteArray theirs, const QByteArray& loaded) {
    if (theirs.size() < kStateSize)
        theirs.append(QByteArray(kStateSize - theirs.size(), '\0'));
    theirs.replace(kCPoints, 5, loaded.mid(kCPoints, 5)); // C points and money
    theirs.replace(kItemIds, kStateSize - kItemIds, loaded.mid(kItemIds, kStateSize - kItemIds));
    PutByte(theirs, CharacterByte(1, "Level"), kEditedLevel);
    return theirs;
}

enum Change { Nothing, AnItem, TheMoney, AHiddenByte, OutsideOnly, Shortened, Deleted, ReplacedByRename };

// What the other program does to the file.
void MakeChange(Change change, const QString& path) {
    QByteArray bytes = ReadFile(path);
    switch (change) {
    case Nothing:
        return;
    case AnItem:
        PutByte(bytes, kItemIds + 6, ByteAt(bytes, kItemIds + 6) ^ 0x21);
        break;
    case TheMoney:
        PutLittleEndian(bytes, kMoney, 800000, 4);
        break;
    case AHiddenByte: // the third character's experience, which no box shows
        PutByte(bytes, CharacterByte(3, "ExpLow"), ByteAt(bytes, CharacterByte(3, "ExpLow")) ^ 0x40);
        break;
    case OutsideOnly:
        PutByte(bytes, 5, ByteAt(bytes, 5) ^ 0xFF);
        PutByte(bytes, 100, ByteAt(bytes, 100) ^ 0xFF);
        PutByte(bytes, kFileSize - 1, ByteAt(bytes, kFileSize - 1) ^ 0xFF);
        break;
    case Shortened:
        bytes.truncate(200);
        break;
    case Deleted:
        QVERIFY(QFile::remove(path));
        return;
    case ReplacedByRename: {
        const QString next = path + QStringLiteral(".new");
        QVERIFY(WriteFile(next, StateBytes(5)));
        // Over the old name in one step, as rename(2) does and as MoveFileEx does when told to replace.
        std::error_code error;
        std::filesystem::rename(next.toStdU16String(), path.toStdU16String(), error);
        QVERIFY2(!error, error.message().c_str());
        return;
    }
    }
    QVERIFY(WriteFile(path, bytes));
}

enum Answer { NoQuestion, Escape, Return, CloseBox, Overwrite };

// Answers the next question of the window as a user would, keeping its text and the buttons
// it offered.
void AnswerQuestion(Answer answer, QString* text, QStringList* buttons) {
    WhenModalAppears<QMessageBox>([=](QMessageBox* box) {
        *text = box->text();
        for (QAbstractButton* button : box->buttons())
            *buttons << button->text();
        switch (answer) {
        case Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Return:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case CloseBox:
            box->close();
            break;
        case Overwrite:
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("&Overwrite"))
                    QTest::mouseClick(button, Qt::LeftButton);
            break;
        case NoQuestion:
            break;
        }
        if (box->isVisible()) {
            box->reject();
            QFAIL("the answer did not close the question");
        }
    });
}

// Saves through the window, answering its question if it asks one; returns its text.
QString SaveAnswering(frmEditor& editor, Answer answer) {
    QString text;
    QStringList buttons;
    if (answer != NoQuestion)
        AnswerQuestion(answer, &text, &buttons);
    const QStringList others = MessagesShownBy([&] { editor.mnuFileSave_Click(); });
    if (!others.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("a message instead of the question: ") + others.join(' ')),
                     __FILE__, __LINE__);
    // Their order on screen is the platform's.
    const bool offered = buttons.size() == 2 && buttons.contains(QStringLiteral("&Overwrite")) &&
                         buttons.contains(QStringLiteral("Cancel"));
    if (answer != NoQuestion && !offered)
        QTest::qFail(qPrintable(QStringLiteral("the question offered ") + buttons.join(", ")), __FILE__,
                     __LINE__);
    return text;
}

} // namespace

class ChangedFileTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("party.st0"));
    }
    void cleanup() { dir_.reset(); }

    void theEmulatorsChangeIsReplacedOnlyWhenTheUserSaysSo_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("asks");

        QTest::newRow("no change") << int{Nothing} << false;
        QTest::newRow("an item") << int{AnItem} << true;
        QTest::newRow("the money") << int{TheMoney} << true;
        QTest::newRow("a character's hidden byte") << int{AHiddenByte} << true;
        QTest::newRow("bytes outside the regions only") << int{OutsideOnly} << false;
        QTest::newRow("the file shortened") << int{Shortened} << false;
        QTest::newRow("the file deleted") << int{Deleted} << false;
        QTest::newRow("replaced through a rename") << int{ReplacedByRename} << true;
    }

    void theEmulatorsChangeIsReplacedOnlyWhenTheUserSaysSo() {
        QFETCH(int, change);
        QFETCH(bool, asks);

        const QByteArray loaded = StateBytes(0);
        auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path_, loaded));
        auto* level = Control<QLineEdit>(*editor, "txtLevel");
        TypeOver(level, QString::number(kEditedLevel));
        MakeChange(static_cast<Change>(change), path_);
        if (QTest::currentTestFailed())
            return;
        const QByteArray theirs = ReadFile(path_);

        if (asks) {
            const QString question = SaveAnswering(*editor, Escape);
            QVERIFY2(question.contains(kChangedOnDisk), qPrintable(question));
            QVERIFY2(question.contains(QDir::toNativeSeparators(path_)), qPrintable(question));
            QCOMPARE(ReadFile(path_), theirs);
            QCOMPARE(level->text(), QString::number(kEditedLevel));
            QTRY_COMPARE(QApplication::focusWidget(), level);

            QCOMPARE(SaveAnswering(*editor, Overwrite), question);
        } else {
            QCOMPARE(SaveAnswering(*editor, NoQuestion), QString());
        }
        const QByteArray saved = ReadFile(path_);
        const QByteArray expected = Overwritten(theirs, loaded);
        QVERIFY2(saved == expected, Difference(saved, expected).constData());
        QCOMPARE(level->text(), QString::number(kEditedLevel));
        QCOMPARE(SaveAnswering(*editor, NoQuestion), QString()); // the save's own bytes are no change
    }

    // A second window on the same file would undo the first one's save: it asks, and every way
    // out of the question but Overwrite leaves the first window's save in place.
    void theSecondWindowsSaveAsks() {
        const QByteArray loaded = StateBytes(0);
        QVERIFY(WriteFile(path_, loaded));
        auto first = ShowEditor();
        LoadThroughDialog(*first, path_);
        auto second = ShowEditor();
        LoadThroughDialog(*second, path_);

        TypeOver(Control<QLineEdit>(*first, "txtMoney"), QStringLiteral("1111"));
        QCOMPARE(SaveAnswering(*first, NoQuestion), QString());
        const QByteArray firstSaved = ReadFile(path_);
        QCOMPARE(ByteAt(firstSaved, kMoney), 1111 & 0xFF);

        second->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(second.get()));
        TypeOver(Control<QLineEdit>(*second, "txtMoney"), QStringLiteral("2222"));
        for (Answer cancel : {Return, CloseBox, Escape}) {
            QVERIFY(SaveAnswering(*second, cancel).contains(kChangedOnDisk));
            QCOMPARE(ReadFile(path_), firstSaved);
            QCOMPARE(Control<QLineEdit>(*second, "txtMoney")->text(), QStringLiteral("2222"));
        }
        QVERIFY(SaveAnswering(*second, Overwrite).contains(kChangedOnDisk));
        QCOMPARE(ByteAt(ReadFile(path_), kMoney), 2222 & 0xFF);
    }

    // Run by CTest under strace, which makes every fdatasync fail with EIO: the window names the
    // step, the file and the reason, and keeps the edits.
    void failingFlushIsReportedWithItsStep() {
        SkipOnWindows("no strace on Windows to make the flush fail");
        if (qEnvironmentVariable("VEXLORN_FLUSH_FAILS") != QStringLiteral("1"))
            QSKIP("needs fdatasync made to fail: CTest runs this under strace");
        auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path_, StateBytes(0)));
        TypeOver(Control<QLineEdit>(*editor, "txtMoney"), QStringLiteral("4242"));

        const QStringList messages = MessagesShownBy([&] { editor->mnuFileSave_Click(); });

        QCOMPARE(messages, QStringList{QStringLiteral("Could not flush the state file to the disk\n\"%1\":\n"
                                                      "Input/output error.\n\nThe file may not be safely "
                                                      "written. Your edits are kept: you can try Save again.")
                                           .arg(QDir::toNativeSeparators(path_))});
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QStringLiteral("4242"));
    }
};

QTEST_MAIN(ChangedFileTest)
#include "changed_file_test.moc"
