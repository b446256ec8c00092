// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands end to end on real files, with the open-file dialog driven as a user would.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>

#include "editor_test_support.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

// A state file with recognisable values: character n has Job n and Level 10 n, slot s holds item
// s + 100 and amount s, C points 7 and money 12345.
QByteArray SampleState(int seed = 0) {
    QByteArray bytes(kHeadLength, '\0');
    // Every byte starts as (i * 37 + seed) & 0xFF, so neighbouring offsets differ and a field read
    // from the wrong place shows up; with seed 0, byte 7 holds 259 & 0xFF = 3. The named fields
    // written after this loop overwrite their bytes, so their values win.
    for (int i = 0; i < kHeadLength; ++i)
        PutByte(bytes, i, (i * 37 + seed) & 0xFF);
    // C points land at 7 + seed, so SampleState(3) holds 10; money takes 4 bytes, room enough for
    // 12345 plus any small seed.
    PutByte(bytes, kCPoints, 7 + seed);
    PutLittleEndian(bytes, kMoney, 12345 + static_cast<quint32>(seed), 4);
    // Slot s sits at offset s - 1 of each table. Slot 1 of SampleState() holds item 101, which is
    // why a load expects cboItem at index 101.
    for (int slot = 1; slot <= 32; ++slot) {
        PutByte(bytes, kItemIds + slot - 1, slot + 100 + seed);
        PutByte(bytes, kItemAmounts + slot - 1, slot + seed);
    }
    // Only Job and Level follow the seed; ailments are cleared and HP is 100 * n and 200 * n
    // whatever the seed, so character 1 always shows HP 100.
    for (int n = 1; n <= 4; ++n) {
        PutByte(bytes, CharacterByte(n, "Job"), n + seed);
        PutByte(bytes, CharacterByte(n, "Level"), 10 * n + seed);
        PutByte(bytes, CharacterByte(n, kAilments), 0);
        PutLittleEndian(bytes, CharacterByte(n, kHPL), 100 * static_cast<quint32>(n), 2);
        PutLittleEndian(bytes, CharacterByte(n, kHPR), 200 * static_cast<quint32>(n), 2);
    }
    return bytes;
}

// chattr +i makes the file refuse writes even to root. This returns true only when chattr ran and
// exited with 0, so a missing tool or a file system without the flag gives false and the caller
// skips.
bool SetImmutable(const QString& path, bool on) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

} // namespace

// Each test gets a new temporary folder and a shown editor from init, and loses both in cleanup;
// files are loaded through the dialog, Save and Exit are triggered as menu commands.
class MenuCommandsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<frmEditor> editor_;
    std::unique_ptr<QTemporaryDir> folder_;

    // A fixture that cannot be written stops the whole run with qFatal, since every later check
    // would fail for a reason that is not the editor's.
    QString fixture(const QString& name, const QByteArray& bytes) {
        const QString path = folder_->filePath(name);
        if (!WriteFile(path, bytes))
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    // Being a helper, a failing QVERIFY here only returns from it and the calling test goes on. It
    // is called after failed loads too, since the editor opens either way.
    void expectLoadedView() {
        QVERIFY(Control<QAction>(*editor_, "mnuFileSave")->isEnabled());
        QVERIFY(Control<QWidget>(*editor_, "picOptions")->isEnabled());
        QVERIFY(Control<QGroupBox>(*editor_, "Frame1")->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

  private slots:
    // Runs before each test, so no test sees another's files, edits or scroller position.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        editor_ = ShowEditor();
    }
    void cleanup() {
        editor_.reset();
        folder_.reset();
    }

    void loadShowsTheFileAndEnablesTheEditor() {
        const QString path = fixture(QStringLiteral("party.st0"), SampleState());
        LoadThroughDialog(*editor_, path);
        expectLoadedView();
        QCOMPARE(Control<QLineEdit>(*editor_, "txtJob")->text(), QStringLiteral("1"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtLevel")->text(), QStringLiteral("10"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtHPL")->text(), QStringLiteral("100"));
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->currentIndex(), 101);
        QCOMPARE(Control<QLineEdit>(*editor_, "txtAmount")->text(), QStringLiteral("1"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtCPoints")->text(), QStringLiteral("7"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtMoney")->text(), QStringLiteral("12345"));
        QCOMPARE(Control<QLabel>(*editor_, "lblItem")->text(),
                 QStringLiteral("Item #01:")); // the scroller never moved
        // The keyboard is back in the editor after the dialog.
        QTRY_COMPARE(QApplication::activeWindow(), editor_.get());
        // No popup stays open once the dialog has closed.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(ReadFile(path), SampleState()); // loading writes nothing

        // The file loaded is the one that Save writes.
        TypeOver(Control<QLineEdit>(*editor_, "txtLevel"), QStringLiteral("55"));
        // Only character 1's Level differs from the fixture, so comparing the whole file shows
        // Save wrote 55 there and kept every other byte as loaded.
        QByteArray expected = SampleState();
        PutByte(expected, CharacterByte(1, "Level"), 55);
        QCOMPARE(SaveAndReadBack(*editor_, path), expected);
    }

    void cancellingTheFirstLoadChangesNothing() {
        // Set up before the trigger, as CloseMessageBox is in later tests, so that it is ready
        // when Load's dialog opens.
        CancelFileDialog();
        Trigger(*editor_, "mnuFileLoad");
        QVERIFY(!Control<QAction>(*editor_, "mnuFileSave")->isEnabled());
        QVERIFY(!Control<QWidget>(*editor_, "picOptions")->isEnabled());
        QVERIFY(!Control<QGroupBox>(*editor_, "Frame1")->isEnabled());
        QVERIFY(Control<QLineEdit>(*editor_, "txtMoney")->text().isEmpty());
        // With no file loaded the item list has no current entry.
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->currentIndex(), -1);
        // No file was taken: Save, were it reached, would write nothing anywhere and say nothing.
        QCOMPARE(MessagesShownBy([&] { Trigger(*editor_, "mnuFileSave"); }), QStringList());
        // The folder stays empty: the Save above created no file in it.
        QVERIFY(QDir(folder_->path()).isEmpty());
    }

    void cancellingALaterLoadKeepsEditsAndTheFileThatSaveWrites() {
        const QString first = fixture(QStringLiteral("first.st0"), SampleState());
        LoadThroughDialog(*editor_, first);
        TypeOver(Control<QLineEdit>(*editor_, "txtLevel"), QStringLiteral("99"));
        TypeOver(Control<QLineEdit>(*editor_, "txtMoney"), QStringLiteral("500"));

        // The second file exists, so only the cancel keeps it from loading; its bytes are checked
        // unchanged after Save.
        fixture(QStringLiteral("second.st0"), SampleState(3));
        CancelFileDialog();
        Trigger(*editor_, "mnuFileLoad");
        QCOMPARE(Control<QLineEdit>(*editor_, "txtLevel")->text(), QStringLiteral("99"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtMoney")->text(), QStringLiteral("500"));

        // Save still writes the first file, and leaves the second alone.
        Trigger(*editor_, "mnuFileSave");
        const QByteArray saved = ReadFile(first);
        QCOMPARE(ByteAt(saved, CharacterByte(1, "Level")), 99);
        // Only the lowest byte of the money is compared: 500 & 0xFF is 244.
        QCOMPARE(ByteAt(saved, kMoney), 500 & 0xFF);
        QCOMPARE(ReadFile(folder_->filePath(QStringLiteral("second.st0"))), SampleState(3));
    }

    // The path does not exist before Load. Loading creates an empty file that shows as zeros: Job
    // 0, money 0 and item "0-Nothing".
    void loadingAMissingFileCreatesIt() {
        const QString path = folder_->filePath(QStringLiteral("new.st1"));
        LoadThroughDialog(*editor_, path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), qint64{0});
        expectLoadedView();
        QCOMPARE(Control<QLineEdit>(*editor_, "txtJob")->text(), QStringLiteral("0"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtMoney")->text(), QStringLiteral("0"));
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->currentText(), QStringLiteral("0-Nothing"));

        Trigger(*editor_, "mnuFileSave");
        // The file created empty is saved at full length, kHeadLength zero bytes.
        QCOMPARE(ReadFile(path), QByteArray(kHeadLength, '\0'));
    }

    void saveWritesInPlaceWithoutADialogAndReloads() {
        const QString path = fixture(QStringLiteral("save.st0"), SampleState());
        LoadThroughDialog(*editor_, path);
        // Counts every run of the file dialog from here on; Save must not open it.
        QSignalSpy dialogRuns(Control<QFileDialog>(*editor_, "OSdlg"), &QDialog::finished);
        // " 2 5" and "254.5" come back after Save as 25 and 254: the boxes show the values
        // reloaded from the file, with the spaces dropped and the fraction cut off.
        TypeOver(Control<QLineEdit>(*editor_, "txtMoney"), QStringLiteral(" 2 5"));
        TypeOver(Control<QLineEdit>(*editor_, "txtCPoints"), QStringLiteral("254.5"));
        Control<QScrollBar>(*editor_, "vsItem")->setValue(9);

        // Ctrl+S is sent to the window as a key, so the shortcut is tested, not only the action.
        QTest::keySequence(editor_->windowHandle(), QKeySequence(QStringLiteral("Ctrl+S")));

        QCOMPARE(dialogRuns.count(), 0);
        QCOMPARE(Control<QLineEdit>(*editor_, "txtMoney")->text(), QStringLiteral("25"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtCPoints")->text(), QStringLiteral("254"));
        // The scroller is back at slot 1 and the label reads "Item #1", not the "Item #01:" of a
        // fresh window, which shows the view was reloaded after the write.
        QCOMPARE(Control<QScrollBar>(*editor_, "vsItem")->value(), 1);
        QCOMPARE(Control<QLabel>(*editor_, "lblItem")->text(), QStringLiteral("Item #1"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QByteArray expected = SampleState();
        PutLittleEndian(expected, kMoney, 25, 4);
        PutByte(expected, kCPoints, 254);
        QCOMPARE(ReadFile(path), expected);
    }

    // The file is made immutable only after it has loaded, so Load succeeds and only Save meets
    // the refusal.
    void aFailingSaveSaysWhyAndKeepsTheTypedValues() {
        const QString path = fixture(QStringLiteral("locked.st0"), SampleState());
        LoadThroughDialog(*editor_, path);
        TypeOver(Control<QLineEdit>(*editor_, "txtLevel"), QStringLiteral("77"));
        TypeOver(Control<QLineEdit>(*editor_, "txtMoney"), QStringLiteral("4242"));
        SkipOnWindows("chattr is Linux's, and Wine run as root writes through Windows' read-only attribute");
        if (!SetImmutable(path, true))
            QSKIP("chattr +i is not available on this file system, so no file here refuses writes to root");

        QString message;
        CloseMessageBox(&message);
        Trigger(*editor_, "mnuFileSave");
        // Released before any compare: a failed QCOMPARE returns at once, and an immutable file
        // left in the folder could not be removed in cleanup.
        SetImmutable(path, false);

        QCOMPARE(message,
                 QStringLiteral("Could not open the state file\n\"%1\":\nOperation not permitted.\n\n"
                                "Nothing was written. Your edits are kept: you can try Save again.")
                     .arg(Shown(path)));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtLevel")->text(), QStringLiteral("77"));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtMoney")->text(), QStringLiteral("4242"));
        QCOMPARE(ReadFile(path), SampleState());
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // Once the file takes writes again, the same edits save.
        Trigger(*editor_, "mnuFileSave");
        // After chattr -i the same edits save, so the failed Save left them intact in the editor.
        QCOMPARE(ByteAt(ReadFile(path), CharacterByte(1, "Level")), 77);
    }

    // A Load that fails names the file, the step and the system's reason, and says what is shown;
    // the editor still opens, and the keyboard is back where it was.
    void aFailedLoadSaysWhyAndStillOpensTheEditor_data() {
        // A relative path names a link that the test makes in the temporary folder; an absolute
        // one is opened as it stands.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("consequence");
        // A link whose target lies in a folder that does not exist: the file can be neither
        // opened nor created.
        QTest::newRow("file that cannot be opened")
            << QStringLiteral("dangling.st0") << QStringLiteral("Could not open the state file")
            << QStringLiteral("No such file or directory") << QStringLiteral("Nothing was read from it.");
        // This process's memory opens, but reading it at the record offsets fails.
        QTest::newRow("file that fails while read")
            << QStringLiteral("/proc/self/mem") << QStringLiteral("Could not read the state file")
            << QStringLiteral("Input/output error") << QStringLiteral("Nothing was read from it.");
    }
    void aFailedLoadSaysWhyAndStillOpensTheEditor() {
        QFETCH(QString, path);
        QFETCH(QString, sentence);
        QFETCH(QString, reason);
        QFETCH(QString, consequence);
        if (path.startsWith(QStringLiteral("/proc/")))
            SkipOnWindows("no /proc on Windows: no file there opens and then fails while read");
        if (QDir::isRelativePath(path)) {
            SkipOnWindows("QFile::link makes a shortcut on Windows, which opens as a file of its own");
            path = folder_->filePath(path);
            QVERIFY(QFile::link(folder_->filePath(QStringLiteral("missing/party.st0")), path));
        }
        QString message;
        CloseMessageBox(&message);
        LoadThroughDialog(*editor_, path);
        // The message is built from the row: the sentence, the quoted path, the reason with a full
        // stop, a blank line, then the consequence.
        QCOMPARE(message,
                 QStringLiteral("%1\n\"%2\":\n%3.\n\n%4").arg(sentence, Shown(path), reason, consequence));
        expectLoadedView();
        QTRY_COMPARE(QApplication::activeWindow(), editor_.get());
        // After the failed Load the fresh editor's keyboard is expected on tbsOptions' tab bar.
        QCOMPARE(QApplication::focusWidget(), Control<QTabWidget>(*editor_, "tbsOptions")->tabBar());
    }

    // A Save that fails midway says that the file may be partly written, and keeps every edit.
    void aSaveThatFailsWhileWritingKeepsTheEdits() {
        SkipOnWindows("no /dev/full on Windows: no file there reads and then refuses every write");
        const QString path = QStringLiteral("/dev/full"); // reads as zeros, refuses every write
        // /dev/full reads as zeros, so Load succeeds and only Save fails.
        LoadThroughDialog(*editor_, path);
        TypeOver(Control<QLineEdit>(*editor_, "txtMoney"), QStringLiteral("777"));
        QString message;
        CloseMessageBox(&message);
        Trigger(*editor_, "mnuFileSave");
        QCOMPARE(message, QStringLiteral(
                              "Could not write the state file\n\"%1\":\nNo space left on device.\n\n"
                              "The file may be partly written. Your edits are kept: you can try Save again.")
                              .arg(Shown(path)));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtMoney")->text(), QStringLiteral("777"));
        QTRY_COMPARE(QApplication::activeWindow(), editor_.get());
        // The keyboard returns to txtMoney, the box typed into last, once the message box has
        // closed.
        QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>(*editor_, "txtMoney"));
    }

    // The same file loads twice; txtLevel had the keyboard before the second Load and must have it
    // again after the dialog.
    void aSecondLoadGivesTheKeyboardBackToTheBoxThatHadIt() {
        const QString path = fixture(QStringLiteral("party.st0"), SampleState());
        LoadThroughDialog(*editor_, path);
        QTRY_COMPARE(QApplication::activeWindow(), editor_.get());
        QLineEdit* level = Control<QLineEdit>(*editor_, "txtLevel");
        level->setFocus();
        QCOMPARE(QApplication::focusWidget(), level);
        LoadThroughDialog(*editor_, path);
        QTRY_COMPARE(QApplication::activeWindow(), editor_.get());
        QCOMPARE(QApplication::focusWidget(), level);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // SampleState(2) shifts every item and amount by 2, so slot 1 shows item 1 + 100 + 2 = 103 and
    // slot 5 item 107 with amount 7; a new load brings the scroller back to slot 1 from 5.
    void loadingASecondFileWhileTheScrollerStandsAtSlot5() {
        LoadThroughDialog(*editor_, fixture(QStringLiteral("a.st0"), SampleState()));
        Control<QScrollBar>(*editor_, "vsItem")->setValue(5);
        QCOMPARE(Control<QLabel>(*editor_, "lblItem")->text(), QStringLiteral("Item #5"));

        LoadThroughDialog(*editor_, fixture(QStringLiteral("b.st0"), SampleState(2)));
        QCOMPARE(Control<QScrollBar>(*editor_, "vsItem")->value(), 1);
        QCOMPARE(Control<QLabel>(*editor_, "lblItem")->text(), QStringLiteral("Item #1"));
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->currentIndex(), 1 + 100 + 2);
        // Slot 5 holds the new file's own item and amount.
        Control<QScrollBar>(*editor_, "vsItem")->setValue(5);
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->currentIndex(), 5 + 100 + 2);
        QCOMPARE(Control<QLineEdit>(*editor_, "txtAmount")->text(), QStringLiteral("7"));
    }

    // Reloading drops the typed Job 200, and saving then writes the fixture back byte for byte, so
    // the discarded edit never reaches the file.
    void loadingTheSameFileAgainDiscardsUnsavedEdits() {
        const QString path = fixture(QStringLiteral("again.st0"), SampleState());
        LoadThroughDialog(*editor_, path);
        TypeOver(Control<QLineEdit>(*editor_, "txtJob"), QStringLiteral("200"));
        LoadThroughDialog(*editor_, path);
        QCOMPARE(Control<QLineEdit>(*editor_, "txtJob")->text(), QStringLiteral("1"));
        QCOMPARE(SaveAndReadBack(*editor_, path), SampleState());
    }

    // Exit hides the window and leaves the file as it was, although Job was changed to 200.
    void exitClosesTheWindowWithoutSaving() {
        const QString path = fixture(QStringLiteral("exit.st0"), SampleState());
        LoadThroughDialog(*editor_, path);
        TypeOver(Control<QLineEdit>(*editor_, "txtJob"), QStringLiteral("200"));
        Trigger(*editor_, "mnuFileExit");
        QVERIFY(!editor_->isVisible());
        QCOMPARE(ReadFile(path), SampleState());
    }

    // A picture of the loaded window for a person to look at, in the build folder.
    void screenshotOfALoadedFile() {
        LoadThroughDialog(*editor_, fixture(QStringLiteral("shot.st0"), SampleState()));
        // VEXLORN_SHOT_DIR, when set, chooses the folder; otherwise the run's current folder is
        // used. grab renders the window into a picture, and a failed save fails the test.
        const QString folder = qEnvironmentVariable("VEXLORN_SHOT_DIR", QDir::currentPath());
        const QString shot = QDir(folder).filePath(QStringLiteral("editor_loaded.png"));
        QVERIFY(editor_->grab().save(shot));
        qInfo("screenshot: %s", qPrintable(shot));
    }
};

// QTEST_MAIN builds main for this class; the .moc include is needed because this Q_OBJECT class is
// declared in the .cpp file.
QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
