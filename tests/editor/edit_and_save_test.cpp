// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session through the window: load a state file, edit every kind of value on the
// character page and the items panel, save, and compare every byte of the file.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include "editor_test_support.h"
#include "state/state_image.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

// Random bytes from a fixed seed, with what the editor would otherwise correct put in range:
// hit points within 0..9999 and money within 0..9999999. The first character has no ailments;
// the others keep whatever the generator gave them.
QByteArray SessionState(qsizetype tail) {
    QRandomGenerator random(20240611);
    QByteArray bytes(kHeadLength + tail, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        PutByte(bytes, i, static_cast<int>(random.bounded(256)));
    for (int n = 1; n <= kCharacterCount; ++n) {
        PutLittleEndian(bytes, CharacterByte(n, kHPL), random.bounded(10000u), 2);
        PutLittleEndian(bytes, CharacterByte(n, kHPR), random.bounded(10000u), 2);
    }
    PutByte(bytes, CharacterByte(1, kAilments), 0);
    PutLittleEndian(bytes, kMoney, random.bounded(10000000u), 4);
    // The job flags are neither 0xFF nor equal, so that a write of them shows.
    PutByte(bytes, kJobFlags - 1, 0x12);
    PutByte(bytes, kJobFlags, 0x34);
    PutByte(bytes, kJobFlags + 1, 0x56);
    return bytes;
}

// Moves the scroller one slot at a time with the arrow keys, as a user would.
void ScrollTo(QScrollBar* scroller, int slot) {
    while (scroller->value() < slot)
        QTest::keyClick(scroller, Qt::Key_Down);
    while (scroller->value() > slot)
        QTest::keyClick(scroller, Qt::Key_Up);
}

} // namespace

class EditAndSaveTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;

    // Edits one field of each character, three inventory slots, the money and the C points, and
    // writes each edit into `expected`.
    static void EditEverything(frmEditor& editor, QByteArray& expected) {
        ClickTab(editor, 2);
        ClickTab(editor, 1);
        TypeOver(Control<QLineEdit>(editor, "txtLevel"), QStringLiteral("77"));
        QCOMPARE(Control<QLineEdit>(editor, "txtLevel")->text(), QStringLiteral("77"));
        PutByte(expected, CharacterByte(1, "Level"), 77);

        ClickTab(editor, 2);
        TypeOver(Control<QLineEdit>(editor, "txtHPR"), QStringLiteral("4321"));
        PutLittleEndian(expected, CharacterByte(2, kHPR), 4321, 2);

        ClickTab(editor, 3);
        TypeOver(Control<QLineEdit>(editor, "txtSTRR"), QStringLiteral("300"));
        QCOMPARE(Control<QLineEdit>(editor, "txtSTRR")->text(), QStringLiteral("255"));
        PutByte(expected, CharacterByte(3, "STRR"), 255);

        ClickTab(editor, 4);
        TypeOver(Control<QLineEdit>(editor, "txtEvd"), QStringLiteral("12"));
        PutByte(expected, CharacterByte(4, "Evd"), 12);
        // One click turns the box over, and stores the state it turns to.
        const bool hadNone = Control<QCheckBox>(editor, "chkAilments")->isChecked();
        QCOMPARE(hadNone, ByteAt(expected, CharacterByte(4, kAilments)) == 0);
        ClickCheckBox(Control<QCheckBox>(editor, "chkAilments"));
        QCOMPARE(Control<QCheckBox>(editor, "chkAilments")->isChecked(), !hadNone);
        PutByte(expected, CharacterByte(4, kAilments), hadNone ? 128 : 0);

        ScrollTo(Control<QScrollBar>(editor, "vsItem"), 5);
        ChooseEntry(Control<QComboBox>(editor, "cboItem"), 42);
        TypeOver(Control<QLineEdit>(editor, "txtAmount"), QStringLiteral("17"));
        PutByte(expected, kItemIds + 4, 42);
        PutByte(expected, kItemAmounts + 4, 17);

        Control<QScrollBar>(editor, "vsItem")->setValue(32);
        ChooseEntry(Control<QComboBox>(editor, "cboItem"), 255);
        TypeOver(Control<QLineEdit>(editor, "txtAmount"), QStringLiteral("300"));
        QCOMPARE(Control<QLineEdit>(editor, "txtAmount")->text(), QStringLiteral("255"));
        PutByte(expected, kItemIds + 31, 255);
        PutByte(expected, kItemAmounts + 31, 255);

        ScrollTo(Control<QScrollBar>(editor, "vsItem"), 1);
        ChooseEntry(Control<QComboBox>(editor, "cboItem"), 0);
        TypeOver(Control<QLineEdit>(editor, "txtAmount"), QString());
        PutByte(expected, kItemIds, 0);
        PutByte(expected, kItemAmounts, 0);

        TypeOver(Control<QLineEdit>(editor, "txtMoney"), QStringLiteral("1234567"));
        PutLittleEndian(expected, kMoney, 1234567, 4);
        TypeOver(Control<QLineEdit>(editor, "txtCPoints"), QStringLiteral("200"));
        PutByte(expected, kCPoints, 200);

        // Back to the first character: its edit is still there, and the page fill adds nothing.
        ClickTab(editor, 1);
        QCOMPARE(Control<QLineEdit>(editor, "txtLevel")->text(), QStringLiteral("77"));
        Control<QScrollBar>(editor, "vsItem")->setValue(5);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void savedFileHoldsExactlyTheEdits_data() {
        QTest::addColumn<bool>("allJobs");
        QTest::addColumn<int>("tail"); // bytes after the 512 that the editor knows

        QTest::newRow("512 bytes") << false << 0;
        QTest::newRow("512 bytes, all jobs") << true << 0;
        QTest::newRow("longer file") << false << 1000;
        QTest::newRow("longer file, all jobs") << true << 37;
    }

    void savedFileHoldsExactlyTheEdits() {
        QFETCH(bool, allJobs);
        QFETCH(int, tail);

        const QByteArray original = SessionState(tail);
        const QString path = dir_->filePath(QStringLiteral("quest.st2"));
        auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path, original));
        QVERIFY(Control<QCheckBox>(*editor, "chkAilments")->isChecked());

        QByteArray expected = original;
        EditEverything(*editor, expected);
        if (QTest::currentTestFailed())
            return;
        if (allJobs) {
            ClickCheckBox(Control<QCheckBox>(*editor, "chkJobs"));
            QVERIFY(Control<QCheckBox>(*editor, "chkJobs")->isChecked());
            PutByte(expected, kJobFlags, 0xFF);
            PutByte(expected, kJobFlags + 1, 0xFF);
        }

        Trigger(*editor, "mnuFileSave");
        const QByteArray saved = ReadFile(path);
        QVERIFY2(saved == expected, Difference(saved, expected).constData());

        // The save reloads the file and puts the scroller back at slot 1.
        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->value(), 1);
        QCOMPARE(Control<QLabel>(*editor, "lblItem")->text(), QStringLiteral("Item #1"));
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentText(), QStringLiteral("0-Nothing"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtAmount")->text(), QStringLiteral("0"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QStringLiteral("1234567"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtCPoints")->text(), QStringLiteral("200"));

        // Saving again without edits writes the same bytes.
        Trigger(*editor, "mnuFileSave");
        const QByteArray again = ReadFile(path);
        QVERIFY2(again == expected, Difference(again, expected).constData());
    }

    // A pasted text of any length is read whole: cut at the toolkit's default of 32,767
    // characters, "0...07" would store 0 and "1 ... 5" would store 1. Save writes what was read.
    void pastedTextIsReadWhole_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown"); // empty: the box keeps the pasted text
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("stored");

        constexpr int kMillion = 1'000'000;
        const QString blanks(kMillion - 2, QLatin1Char(' '));
        const int job = static_cast<int>(CharacterByte(1, "Job"));
        const int hitPoints = static_cast<int>(CharacterByte(1, kHPL));
        QTest::newRow("Job: 39,999 zeros, then 7")
            << "txtJob" << QString(39999, QLatin1Char('0')) + QLatin1Char('7') << QString() << job << 1 << 7;
        QTest::newRow("Job: 1, 40,000 blanks, 5")
            << "txtJob" << QLatin1Char('1') + QString(40000, QLatin1Char(' ')) + QLatin1Char('5') << QString()
            << job << 1 << 15;
        QTest::newRow("Job: a million characters, zeros then 7")
            << "txtJob" << QString(kMillion - 1, QLatin1Char('0')) + QLatin1Char('7') << QString() << job << 1
            << 7;
        QTest::newRow("Job: a million characters, 1, blanks, 5")
            << "txtJob" << QLatin1Char('1') + blanks + QLatin1Char('5') << QString() << job << 1 << 15;
        QTest::newRow("Job: a million nines")
            << "txtJob" << QString(kMillion, QLatin1Char('9')) << "255" << job << 1 << 255;
        QTest::newRow("hit points: a million characters, blanks then 1234")
            << "txtHPL" << QString(kMillion - 4, QLatin1Char(' ')) + QStringLiteral("1234") << QString()
            << hitPoints << 2 << 1234;
        QTest::newRow("amount: a million characters, zeros then 99")
            << "txtAmount" << QString(kMillion - 2, QLatin1Char('0')) + QStringLiteral("99") << QString()
            << static_cast<int>(kItemAmounts) << 1 << 99;
        QTest::newRow("money: a million characters, zeros then 1234567")
            << "txtMoney" << QString(kMillion - 7, QLatin1Char('0')) + QStringLiteral("1234567") << QString()
            << static_cast<int>(kMoney) << 4 << 1234567;
        QTest::newRow("money: a million characters, minus, zeros, 5")
            << "txtMoney" << QLatin1Char('-') + QString(kMillion - 2, QLatin1Char('0')) + QLatin1Char('5')
            << "0" << static_cast<int>(kMoney) << 4 << 0;
    }

    void pastedTextIsReadWhole() {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(int, stored);

        const QByteArray original = SessionState(0);
        const QString path = dir_->filePath(QStringLiteral("quest.st4"));
        auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path, original));
        QLineEdit* edit = Control<QLineEdit>(*editor, qPrintable(box));

        PasteOver(edit, pasted);
        const QString expectedText = shown.isEmpty() ? pasted : shown;
        QCOMPARE(edit->text().size(), expectedText.size());
        QVERIFY(edit->text() == expectedText);

        QCOMPARE(MessagesShownBy([&] { Trigger(*editor, "mnuFileSave"); }), QStringList());
        QByteArray expected = original;
        PutLittleEndian(expected, offset, static_cast<quint32>(stored), width);
        const QByteArray saved = ReadFile(path);
        QVERIFY2(saved == expected, Difference(saved, expected).constData());
    }

    void saveWithoutEditsKeepsEveryByte_data() {
        QTest::addColumn<int>("tail");

        QTest::newRow("512 bytes") << 0;
        QTest::newRow("longer file") << 200;
    }

    void saveWithoutEditsKeepsEveryByte() {
        QFETCH(int, tail);

        const QByteArray original = SessionState(tail);
        const QString path = dir_->filePath(QStringLiteral("quest.st3"));
        auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path, original));
        for (int n : {2, 3, 4, 1})
            ClickTab(*editor, n);
        Control<QScrollBar>(*editor, "vsItem")->setValue(20);

        Trigger(*editor, "mnuFileSave");
        const QByteArray saved = ReadFile(path);
        QVERIFY2(saved == original, Difference(saved, original).constData());
    }

    // The money box brings a sum from the file into 0..9999999 as it shows it, and a save writes
    // what it shows, whether or not the player touched it.
    void moneyFromTheFileIsShownAndSavedInTheBoxsRange_data() {
        QTest::addColumn<quint32>("stored"); // the money's four bytes in the file
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");

        QTest::newRow("16,777,216") << quint32{0x01000000} << "9999999" << 9999999;
        QTest::newRow("lowest 32-bit") << quint32{0x80000000} << "0" << 0;
        QTest::newRow("-1") << quint32{0xFFFFFFFF} << "0" << 0;
        QTest::newRow("-5000") << quint32{0xFFFFEC78} << "0" << 0;
        QTest::newRow("9,999,999") << quint32{9999999} << "9999999" << 9999999;
        QTest::newRow("10,000,000") << quint32{10000000} << "9999999" << 9999999;
        QTest::newRow("1,234,567") << quint32{1234567} << "1234567" << 1234567;
        QTest::newRow("65,536") << quint32{0x00010000} << "65536" << 65536;
        QTest::newRow("0") << quint32{0} << "0" << 0;
    }

    void moneyFromTheFileIsShownAndSavedInTheBoxsRange() {
        QFETCH(quint32, stored);
        QFETCH(QString, shown);
        QFETCH(int, saved);

        QByteArray original = SessionState(0);
        PutLittleEndian(original, kMoney, stored, 4);
        const QString path = dir_->filePath(QStringLiteral("money.st0"));
        auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path, original));
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), shown);

        Trigger(*editor, "mnuFileSave");
        QByteArray expected = original;
        PutLittleEndian(expected, kMoney, static_cast<quint32>(saved), 4);
        const QByteArray written = ReadFile(path);
        QVERIFY2(written == expected, Difference(written, expected).constData());
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QString::number(saved));
    }

    // What a typed text stores, and how the box shows it after the save's read-back: the value,
    // rounded half to even into the box's range, as a decimal number. How a text reads, rounds and is kept
    // in range is the number rules' own table (tests/state/numeric_text_test.cpp); here, that each kind of
    // box takes them: a byte box and the 32-bit money, rounded, kept in range, read as hexadecimal, empty.
    void typedTextIsSavedRoundedAndShownAsDecimal_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("saved");
        QTest::addColumn<QString>("reloaded");

        const QString cPoints = QStringLiteral("txtCPoints");
        QTest::newRow("C points 254.5") << cPoints << "254.5" << 254 << "254";
        QTest::newRow("C points 300") << cPoints << "300" << 255 << "255";
        QTest::newRow("C points &HFF") << cPoints << "&HFF" << 255 << "255";
        QTest::newRow("C points empty") << cPoints << "" << 0 << "0";
        const QString money = QStringLiteral("txtMoney");
        QTest::newRow("money 3.5") << money << "3.5" << 4 << "4";
        QTest::newRow("money -1") << money << "-1" << 0 << "0";
        QTest::newRow("money &H10000") << money << "&H10000" << 65536 << "65536";
        QTest::newRow("money 9999999.5") << money << "9999999.5" << 9999999 << "9999999";
    }

    void typedTextIsSavedRoundedAndShownAsDecimal() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, saved);
        QFETCH(QString, reloaded);

        const QByteArray original = SessionState(0);
        const QString path = dir_->filePath(QStringLiteral("typed.st0"));
        auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path, original));
        auto* edit = Control<QLineEdit>(*editor, qPrintable(box));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);

        Trigger(*editor, "mnuFileSave");
        QByteArray expected = original;
        if (box == QStringLiteral("txtCPoints"))
            PutByte(expected, kCPoints, saved);
        else
            PutLittleEndian(expected, kMoney, static_cast<quint32>(saved), 4);
        const QByteArray written = ReadFile(path);
        QVERIFY2(written == expected, Difference(written, expected).constData());
        QCOMPARE(edit->text(), reloaded);
    }
};

QTEST_MAIN(EditAndSaveTest)
#include "edit_and_save_test.moc"
