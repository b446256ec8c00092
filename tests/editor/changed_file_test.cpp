// SPDX-License-Identifier: GPL-3.0-or-later
// Save on the real window when another program (the emulator, a second window) has written the
// state file since the Load: the window asks before it replaces what that program wrote, Cancel
// writes nothing and keeps every edit and the keyboard where it was, Overwrite saves as ever.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "editor/spoken_notice.h"
#include "editor_test_support.h"
#include "test_support/between_file_steps.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

constexpr qsizetype kFileSize = kHeadLength + 88; // with bytes past those that the editor knows
constexpr int kEditedLevel = 77;

const QString kChangedOnDisk = QStringLiteral("has changed on disk since it was loaded");
const QString kNotRead = QStringLiteral("could not read what the state file");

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

// The file as a save with no one else about leaves it, from `theirs` (the file at the save, empty when it is
// gone) and the values that the window shows at their offsets (`shown`); "Have All Jobs" stays unchecked. The
// one oracle of the state tests, on the window's bytes.
QByteArray Overwritten(const QByteArray& theirs, const QByteArray& shown) {
    const auto bytes = [](const QByteArray& array) { return state_test::Bytes(array.begin(), array.end()); };
    const state_test::Bytes saved = state_test::Overwritten(bytes(theirs), bytes(shown), false);
    return QByteArray(reinterpret_cast<const char*>(saved.data()), static_cast<qsizetype>(saved.size()));
}

// What the window shows after the load of `loaded` with the first character's level edited.
QByteArray WithLevelEdited(QByteArray loaded) {
    PutByte(loaded, CharacterByte(1, "Level"), kEditedLevel);
    return loaded;
}

enum Change { Nothing, TheMoney, AHiddenByte, ReplacedByRename };

// What the other program does to the file.
void MakeChange(Change change, const QString& path) {
    QByteArray bytes = ReadFile(path);
    switch (change) {
    case Nothing:
        return;
    case TheMoney:
        PutLittleEndian(bytes, kMoney, 800000, 4);
        break;
    case AHiddenByte: // the third character's experience, which no box shows
        PutByte(bytes, CharacterByte(3, "ExpLow"), ByteAt(bytes, CharacterByte(3, "ExpLow")) ^ 0x40);
        break;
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

// Closes a descriptor behind the back of whoever holds it, so that their own close fails.
void CloseDescriptor([[maybe_unused]] int descriptor) {
#ifndef _WIN32
    ::close(descriptor);
#endif
}

// Where a load of a file fails, before the emulator writes a good state there.
enum LoadFailure { AtTheOpen, AtTheRead };

// Puts at `path` what a load cannot read: a link into a folder that does not exist yet, which can be
// neither opened nor created, or a pipe, which opens but fails its read.
bool MakeUnreadable(LoadFailure failure, const QString& path) {
#ifdef _WIN32
    Q_UNUSED(failure);
    Q_UNUSED(path);
    return false;
#else
    if (failure == AtTheOpen)
        return QFile::link(QFileInfo(path).dir().filePath(QStringLiteral("later/party.st0")), path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
#endif
}

// The emulator writes a good state where the load failed; returns what the file then holds.
QByteArray WriteStateWhereTheLoadFailed(LoadFailure failure, const QString& path) {
    const QByteArray bytes = StateBytes(7);
    if (failure == AtTheOpen) {
        QDir(QFileInfo(path).dir()).mkdir(QStringLiteral("later"));
    } else if (!QFile::remove(path)) {
        return {};
    }
    return WriteFile(path, bytes) ? ReadFile(path) : QByteArray();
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
    const QStringList others = MessagesShownBy([&] { Trigger(editor, "mnuFileSave"); });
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
        QTest::addColumn<QString>("replaced"); // what the question names, one a line; empty: no question

        // Which change asks, and where, is the state layer's table (tests/state/changed_file_test.cpp); here
        // the window's part: no question, a question that names one place, and one that names several.
        QTest::newRow("no change") << int{Nothing} << QString();
        QTest::newRow("the money") << int{TheMoney} << QStringLiteral("- Money");
        QTest::newRow("a character's experience, which a save keeps") << int{AHiddenByte} << QString();
        QTest::newRow("replaced through a rename")
            << int{ReplacedByRename} << QStringLiteral("- P.1\n- P.2\n- P.3\n- P.4\n- Items\n- C Points");
    }

    void theEmulatorsChangeIsReplacedOnlyWhenTheUserSaysSo() {
        QFETCH(int, change);
        QFETCH(QString, replaced);
        const bool asks = !replaced.isEmpty();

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
            QVERIFY2(question.contains(QStringLiteral("with the values shown here:\n") + replaced +
                                       QStringLiteral("\n\n")),
                     qPrintable(question));
            QCOMPARE(ReadFile(path_), theirs);
            QCOMPARE(level->text(), QString::number(kEditedLevel));
            QTRY_COMPARE(QApplication::focusWidget(), level);

            QCOMPARE(SaveAnswering(*editor, Overwrite), question);
        } else {
            QCOMPARE(SaveAnswering(*editor, NoQuestion), QString());
        }
        const QByteArray saved = ReadFile(path_);
        const QByteArray expected = Overwritten(theirs, WithLevelEdited(loaded));
        QVERIFY2(saved == expected, Difference(saved, expected).constData());
        QCOMPARE(level->text(), QString::number(kEditedLevel));
        QCOMPARE(SaveAnswering(*editor, NoQuestion), QString()); // the save's own bytes are no change
    }

    // A load that failed leaves the window with values that did not come from the file that Save now
    // targets (all of them the last file's, or zeros): Save asks before it writes them there, Cancel writes
    // nothing, and Overwrite writes the values shown, and only those: what no box edits keeps the
    // file's bytes.
    void aSaveIntoAFileThatTheLoadCouldNotReadAsks_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<QString>("reason");

        QTest::newRow("the load failed at its open")
            << int{AtTheOpen} << true << QStringLiteral("No such file or directory");
        QTest::newRow("the load failed at its read")
            << int{AtTheRead} << true << QStringLiteral("Illegal seek");
        QTest::newRow("no file was ever loaded")
            << int{AtTheOpen} << false << QStringLiteral("No such file or directory");
    }
    void aSaveIntoAFileThatTheLoadCouldNotReadAsks() {
        QFETCH(int, failure);
        QFETCH(bool, loadedBefore);
        QFETCH(QString, reason);
        SkipOnWindows("links and pipes are Linux's: the state tests cover a failed load on Windows");

        auto editor = ShowEditor();
        QByteArray shown(kHeadLength, '\0'); // the regions as the window shows them, at their offsets
        if (loadedBefore) {
            shown = StateBytes(0);
            QVERIFY(LoadFixture(*editor, dir_->filePath(QStringLiteral("first.st0")), shown));
            TypeOver(Control<QLineEdit>(*editor, "txtLevel"), QString::number(kEditedLevel));
            TypeOver(Control<QLineEdit>(*editor, "txtMoney"), QStringLiteral("4242"));
            PutByte(shown, CharacterByte(1, "Level"), kEditedLevel);
            PutLittleEndian(shown, kMoney, 4242, 4);
        }
        QVERIFY(MakeUnreadable(static_cast<LoadFailure>(failure), path_));
        QString message;
        CloseMessageBox(&message);
        LoadThroughDialog(*editor, path_);
        QVERIFY2(message.contains(reason) && message.contains(QStringLiteral("Nothing was read from it.")),
                 qPrintable(message));
        const QByteArray theirs = WriteStateWhereTheLoadFailed(static_cast<LoadFailure>(failure), path_);
        QVERIFY(!theirs.isEmpty());
        QWidget* focus = QApplication::focusWidget();

        for (Answer cancel : {Escape, Return}) {
            const QString question = SaveAnswering(*editor, cancel);
            QVERIFY2(question.contains(kNotRead), qPrintable(question));
            QVERIFY2(question.contains(Shown(path_)), qPrintable(question));
            QCOMPARE(ReadFile(path_), theirs);
            QTRY_COMPARE(QApplication::focusWidget(), focus);
        }

        QVERIFY(SaveAnswering(*editor, Overwrite).contains(kNotRead));
        const QByteArray expected = Overwritten(theirs, shown);
        const QByteArray saved = ReadFile(path_);
        QVERIFY2(saved == expected, Difference(saved, expected).constData());
        QCOMPARE(SaveAnswering(*editor, NoQuestion), QString()); // now the editor has read what it wrote
        QCOMPARE(ReadFile(path_), saved);
    }

    // A save reached the disk, but reading it back failed: the window shows the values that were
    // saved, not zeros, and the next save asks nothing and writes the same bytes.
    void aFailedReloadKeepsWhatWasSaved_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the reload fails at its open")
            << int{AtTheOpen} << QStringLiteral("No such file or directory");
        QTest::newRow("the reload fails at its read") << int{AtTheRead} << QStringLiteral("Illegal seek");
    }
    void aFailedReloadKeepsWhatWasSaved() {
        QFETCH(int, failure);
        QFETCH(QString, reason);
        SkipOnWindows("links and pipes are Linux's, and Windows renames no file that a program holds open");

        state_test::BetweenFileSteps between;
        auto editor = ShowEditor(&between);
        QVERIFY(LoadFixture(*editor, path_, StateBytes(0)));
        auto* level = Control<QLineEdit>(*editor, "txtLevel");
        TypeOver(level, QString::number(kEditedLevel));
        TypeOver(Control<QLineEdit>(*editor, "txtMoney"), QStringLiteral(" 4 242"));
        auto* slot = Control<QScrollBar>(*editor, "vsItem");
        slot->setValue(9);
        // As the save closes the file after its write, the file goes away and what the read-back
        // cannot read takes its place.
        const QString moved = dir_->filePath(QStringLiteral("moved.st0"));
        QStringList messages;
        between.Play(state_test::AfterTheSavesWrite([&] {
            if (QFile::rename(path_, moved))
                MakeUnreadable(static_cast<LoadFailure>(failure), path_);
        }));
        messages = MessagesShownBy([&] { Trigger(*editor, "mnuFileSave"); });
        between.Play(nullptr);

        QCOMPARE(messages,
                 QStringList{QStringLiteral("Saved the state file\n\"%1\",\nbut could not read it "
                                            "back:\n%2.\n\nThe window shows the values that were saved.")
                                 .arg(Shown(path_), reason)});
        const QByteArray saved = ReadFile(moved);
        QCOMPARE(ByteAt(saved, CharacterByte(1, "Level")), kEditedLevel);
        QCOMPARE(level->text(), QString::number(kEditedLevel));
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QStringLiteral("4242"));
        QCOMPARE(slot->value(), 1);
        QCOMPARE(Control<QLineEdit>(*editor, "txtAmount")->text(),
                 QString::number(ByteAt(saved, kItemAmounts)));

        QVERIFY(QFile::remove(path_));
        QVERIFY(QFile::rename(moved, path_));
        QCOMPARE(SaveAnswering(*editor, NoQuestion), QString());
        QCOMPARE(ReadFile(path_), saved);
    }

    // The close that ends a step fails after the step itself succeeded: the message says which step it
    // ended, and what the file holds. The descriptor is closed behind the editor's back, so that its own
    // close fails.
    void aFailedCloseSaysWhichStepItEnded_data() {
        QTest::addColumn<int>("closes"); // which close of the save fails: 1, the write's; 2, the read-back's
        QTest::addColumn<QString>("message");
        QTest::newRow("after the write and the flush")
            << 1
            << QStringLiteral("Could not close the state file\n\"%1\"\nafter saving into it:\nBad file "
                              "descriptor.\n\nYour edits were written and flushed to the disk; the window "
                              "still shows them.");
        QTest::newRow("after the read-back")
            << 2
            << QStringLiteral("Saved the state file\n\"%1\"\nand read it back, but could not close it:\nBad "
                              "file descriptor.\n\nThe window shows what the file holds.");
    }
    void aFailedCloseSaysWhichStepItEnded() {
        QFETCH(int, closes);
        QFETCH(QString, message);
        SkipOnWindows("no /proc/self/fd to close a descriptor behind the editor's back");

        state_test::BetweenFileSteps between;
        auto editor = ShowEditor(&between);
        QVERIFY(LoadFixture(*editor, path_, StateBytes(0)));
        TypeOver(Control<QLineEdit>(*editor, "txtMoney"), QStringLiteral("4242"));
        const QString target = QFileInfo(path_).canonicalFilePath();
        int seen = 0;
        QStringList messages;
        {
            between.Play([&](FileStep step, const std::filesystem::path&) {
                if (step != FileStep::Close || ++seen != closes)
                    return;
                const QDir descriptors(QStringLiteral("/proc/self/fd"));
                for (const QString& name :
                     descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
                    if (QFileInfo(descriptors.filePath(name)).symLinkTarget() == target)
                        CloseDescriptor(name.toInt());
            });
            messages = MessagesShownBy([&] { Trigger(*editor, "mnuFileSave"); });
            between.Play(nullptr);
        }
        QCOMPARE(messages, QStringList{message.arg(Shown(path_))});
        QCOMPARE(ByteAt(ReadFile(path_), kMoney), 4242 & 0xFF);
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QStringLiteral("4242"));
        QCOMPARE(SaveAnswering(*editor, NoQuestion), QString()); // what the save wrote is no change
    }

    // Another program writes the file while the save goes to the disk: after the save every box, the
    // character page's too, shows what the file holds, the window says where the file holds that program's
    // values rather than "Saved", and the next save writes what is shown. Keys given during the save reach
    // no box.
    void afterASaveEveryBoxShowsTheFile() {
        state_test::BetweenFileSteps between;
        auto editor = ShowEditor(&between);
        QVERIFY(LoadFixture(*editor, path_, StateBytes(0)));
        auto* job = Control<QLineEdit>(*editor, "txtJob");
        auto* level = Control<QLineEdit>(*editor, "txtLevel");
        auto* notice = editor->findChild<SpokenNotice*>();
        QVERIFY(notice != nullptr);
        TypeOver(job, QStringLiteral("99"));
        TypeOver(Control<QLineEdit>(*editor, "txtMoney"), QStringLiteral("5000"));
        auto* slot = Control<QScrollBar>(*editor, "vsItem");
        slot->setValue(9);
        level->setFocus();
        QStringList messages;
        {
            // Between the save's flush and its read-back; the player types a digit meanwhile.
            between.Play(state_test::AfterTheSavesWrite([this, level] {
                QByteArray bytes = ReadFile(path_);
                PutByte(bytes, CharacterByte(1, "Job"), 200);
                PutLittleEndian(bytes, kMoney, 765432, 4);
                WriteFile(path_, bytes);
                QCoreApplication::postEvent(
                    level, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
            }));
            messages = MessagesShownBy([&] { Trigger(*editor, "mnuFileSave"); });
        }
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Saved the state file\n\"%1\",\nbut another program, such as "
                                            "the emulator, wrote to it during the save. The file now "
                                            "holds that program's values in:\n- P.1\n- Money\n\nThe "
                                            "window shows what the file holds; your edits there are not "
                                            "in it.")
                                 .arg(Shown(path_))});
        QVERIFY2(!notice->sentence().startsWith(QStringLiteral("Saved party")),
                 qPrintable(notice->sentence()));
        QCOMPARE(job->text(), QStringLiteral("200"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QStringLiteral("765432"));
        QCOMPARE(level->text(), QString::number(ByteAt(ReadFile(path_), CharacterByte(1, "Level"))));

        TypeOver(level, QString::number(kEditedLevel));
        QCOMPARE(SaveAnswering(*editor, NoQuestion), QString());
        QCOMPARE(notice->sentence(), QStringLiteral("Saved party.st0."));
        const QByteArray saved = ReadFile(path_);
        QCOMPARE(ByteAt(saved, CharacterByte(1, "Job")), 200);
        QCOMPARE(ByteAt(saved, CharacterByte(1, "Level")), kEditedLevel);
        QCOMPARE(job->text(), QStringLiteral("200"));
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

        const QStringList messages = MessagesShownBy([&] { Trigger(*editor, "mnuFileSave"); });

        QCOMPARE(messages, QStringList{QStringLiteral("Could not flush the state file to the disk\n\"%1\":\n"
                                                      "Input/output error.\n\nThe file may not be safely "
                                                      "written. Your edits are kept: you can try Save again.")
                                           .arg(QDir::toNativeSeparators(path_))});
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QStringLiteral("4242"));
    }
};

QTEST_MAIN(ChangedFileTest)
#include "changed_file_test.moc"
