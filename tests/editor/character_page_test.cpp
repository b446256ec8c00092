// SPDX-License-Identifier: GPL-3.0-or-later
// The character page on the real window: which field of which record each control shows, what
// each box stores when typed into, and what merely viewing a record does to it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string_view>

#include "editor_test_support.h"
#include "state/state_image.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

constexpr int kMoneyInRange = 1234567;

// Every byte differs from its neighbours, so a control reading the wrong offset shows a wrong
// number. Hit points and money are put in range, so that viewing and saving leave them alone.
QByteArray PatternedState() {
    QByteArray bytes(kHeadLength, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        PutByte(bytes, i, static_cast<int>((i * 37 + 11) & 0xFF));
    for (int n = 1; n <= kCharacterCount; ++n) {
        PutLittleEndian(bytes, CharacterByte(n, kHPL), static_cast<quint32>(100 * n + 1), 2);
        PutLittleEndian(bytes, CharacterByte(n, kHPR), static_cast<quint32>(1000 * n + 2), 2);
    }
    PutLittleEndian(bytes, kMoney, kMoneyInRange, 4);
    return bytes;
}

// The four records of a state file.
QByteArray RecordsOf(const QByteArray& state) {
    return state.mid(kRecords, 4 * kRecordSize);
}

// A little-endian unsigned field of character `number` in a block of four records.
int FieldIn(const QByteArray& records, int number, qsizetype offset, int width) {
    int value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value * 256 + ByteAt(records, kRecordSize * (number - 1) + offset + i);
    return value;
}

void PutFieldIn(QByteArray& records, int number, qsizetype offset, int value, int width) {
    PutLittleEndian(records, kRecordSize * (number - 1) + offset, static_cast<quint32>(value), width);
}

// The text a control shows; a check box shows whether it is checked.
QString Shown(QWidget* control) {
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return QStringLiteral("?");
}

const char* const kPageControls[] = {
    "txtJob",  "txtLevel", "txtExp",  "chkAilments", "txtHPL",    "txtHPR",  "txtSkill",
    "txtSTRL", "txtSTRR",  "txtAGIL", "txtAGIR",     "txtVITL",   "txtVITR", "txtINTL",
    "txtINTR", "txtSPTL",  "txtSPTR", "txtMagEvd",   "txtMagDef", "txtHit",  "txtATKL",
    "txtATKR", "txtGRDL",  "txtGRDR", "txtEvd",
};

// Where a record field starts and how many bytes it takes, from the tests' layout table.
int OffsetOf(std::string_view field) {
    return static_cast<int>(FieldOffset(field));
}
int WidthOf(std::string_view field) {
    return static_cast<int>(state_test::FieldNamed(field).width);
}

struct ByteBox {
    const char* name;
    const char* field; // the record field that the box shows
};

// The byte boxes of the page with their record field.
const ByteBox kByteBoxes[] = {
    {"txtJob", "Job"},   {"txtLevel", "Level"},   {"txtSkill", "Skill"},   {"txtSTRL", "STRL"},
    {"txtSTRR", "STRR"}, {"txtAGIL", "AGIL"},     {"txtAGIR", "AGIR"},     {"txtVITL", "VITL"},
    {"txtVITR", "VITR"}, {"txtINTL", "INTL"},     {"txtINTR", "INTR"},     {"txtSPTL", "SPTL"},
    {"txtSPTR", "SPTR"}, {"txtMagEvd", "MagEvd"}, {"txtMagDef", "MagDef"}, {"txtHit", "Hit"},
    {"txtATKL", "ATKL"}, {"txtATKR", "ATKR"},     {"txtGRDL", "GRDL"},     {"txtGRDR", "GRDR"},
    {"txtEvd", "Evd"},
};

} // namespace

class CharacterPageTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;

    // Writes the fixture and loads it through the Load command and its dialog.
    bool Load(frmEditor& editor, const QByteArray& bytes) {
        path_ = dir_->filePath(QStringLiteral("party.st0"));
        return LoadFixture(editor, path_, bytes);
    }

    // The four records that the window holds, as a save writes them into the file.
    QByteArray SavedRecords(frmEditor& editor) const { return RecordsOf(SaveAndReadBack(editor, path_)); }

    static void CheckRecords(const QByteArray& actual, const QByteArray& expected) {
        QVERIFY2(actual == expected, Difference(actual, expected).constData());
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void eachControlShowsItsFieldOfEachRecord_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("values"); // for characters 1..4
        QTest::addColumn<QStringList>("shown");

        for (const ByteBox& box : kByteBoxes) {
            const int offset = OffsetOf(box.field);
            const QList<int> values{offset + 2, offset + 101, 250 - offset, 255};
            QStringList shown;
            for (int value : values)
                shown << QString::number(value);
            QTest::newRow(box.name) << box.name << offset << WidthOf(box.field) << values << shown;
        }
        // Hit points are signed 16-bit; values above 255 show that both bytes are read.
        QTest::newRow("txtHPL") << "txtHPL" << OffsetOf("HPL") << WidthOf("HPL")
                                << QList<int>{0, 9999, 256, 4660} << QStringList{"0", "9999", "256", "4660"};
        QTest::newRow("txtHPR") << "txtHPR" << OffsetOf("HPR") << WidthOf("HPR")
                                << QList<int>{9998, 1, 4661, 300} << QStringList{"9998", "1", "4661", "300"};
        // Experience: ExpLow (16 bits) then ExpHigh, shown as one unsigned number.
        QTest::newRow("txtExp") << "txtExp" << OffsetOf("ExpLow") << WidthOf("ExpLow") + WidthOf("ExpHigh")
                                << QList<int>{40000, 100000, 16777215, 65536}
                                << QStringList{"40000", "100000", "16777215", "65536"};
        // The box is checked exactly when the record has no ailments.
        QTest::newRow("chkAilments") << "chkAilments" << OffsetOf("Ailments") << WidthOf("Ailments")
                                     << QList<int>{0, 0x40, 0x80, 0x01}
                                     << QStringList{"checked", "unchecked", "unchecked", "unchecked"};
        QTest::newRow("chkAilments, first with ailments")
            << "chkAilments" << OffsetOf("Ailments") << WidthOf("Ailments") << QList<int>{0x40, 0, 0xFF, 0}
            << QStringList{"unchecked", "checked", "unchecked", "checked"};
    }

    void eachControlShowsItsFieldOfEachRecord() {
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, shown);

        QByteArray bytes = PatternedState();
        for (int n = 1; n <= kCharacterCount; ++n)
            PutLittleEndian(bytes, CharacterByte(n, offset), static_cast<quint32>(values.at(n - 1)), width);

        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));
        auto* widget = editor->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);

        QCOMPARE(Control<QTabWidget>(*editor, "tbsOptions")->currentIndex() + 1, 1);
        QCOMPARE(Shown(widget), shown.at(0));
        for (int n : {2, 3, 4, 1, 3, 2}) {
            ClickTab(*editor, n);
            QCOMPARE(Control<QTabWidget>(*editor, "tbsOptions")->currentIndex() + 1, n);
            QCOMPARE(Shown(widget), shown.at(n - 1));
        }
    }

    // Showing a character sets each box once, to the value in its range: no box is rewritten by a
    // handler of its own, so no observer depends on the order in which they run.
    void pageFillSetsEachBoxOnce() {
        QByteArray bytes = PatternedState();
        PutLittleEndian(bytes, CharacterByte(2, OffsetOf("HPL")), 12000, 2); // shown as 9999
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));

        // Every field differs between the first two records, so each box changes exactly once.
        QStringList changes;
        for (const char* name : kPageControls) {
            if (auto* edit = editor->findChild<QLineEdit*>(QString::fromLatin1(name)))
                connect(edit, &QLineEdit::textChanged, this, [&changes, name](const QString& text) {
                    changes << QString::fromLatin1(name) + QLatin1Char('=') + text;
                });
        }
        ClickTab(*editor, 2);

        QStringList expected;
        for (const char* name : kPageControls) {
            if (auto* edit = editor->findChild<QLineEdit*>(QString::fromLatin1(name)))
                expected << QString::fromLatin1(name) + QLatin1Char('=') + edit->text();
        }
        QVERIFY2(expected.contains(QStringLiteral("txtHPL=9999")), qPrintable(expected.join(' ')));
        changes.sort();
        expected.sort();
        QCOMPARE(changes, expected);
    }

    void typingStoresIntoItsOwnFieldOnly_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("typed"); // in range; character n gets typed + n

        for (const ByteBox& box : kByteBoxes)
            QTest::newRow(box.name) << box.name << OffsetOf(box.field) << WidthOf(box.field) << 255 << 200;
        QTest::newRow("txtHPL") << "txtHPL" << OffsetOf("HPL") << WidthOf("HPL") << 9999 << 4660;
        QTest::newRow("txtHPR") << "txtHPR" << OffsetOf("HPR") << WidthOf("HPR") << 9999 << 8738;
    }

    void typingStoresIntoItsOwnFieldOnly() {
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(int, limit);
        QFETCH(int, typed);

        const QByteArray bytes = PatternedState();
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));
        auto* edit = editor->findChild<QLineEdit*>(control);
        QVERIFY(edit != nullptr);

        // Each step is saved, so that the file shows what the window stored for it.
        QByteArray expected = RecordsOf(bytes);
        for (int n = 1; n <= kCharacterCount; ++n) {
            ClickTab(*editor, n);
            QCOMPARE(Control<QTabWidget>(*editor, "tbsOptions")->currentIndex() + 1, n);

            TypeOver(edit, QString::number(limit + 1));
            QCOMPARE(edit->text(), QString::number(limit));
            QCOMPARE(FieldIn(SavedRecords(*editor), n, offset, width), limit);

            TypeOver(edit, QString::number(typed + n));
            QCOMPARE(edit->text(), QString::number(typed + n));
            PutFieldIn(expected, n, offset, typed + n, width);
            CheckRecords(SavedRecords(*editor), expected);
        }

        // Each record kept its own value through the other characters' edits.
        for (int n = 1; n <= kCharacterCount; ++n) {
            ClickTab(*editor, n);
            QCOMPARE(edit->text(), QString::number(typed + n));
        }
        CheckRecords(SavedRecords(*editor), expected);
    }

    void typedTextIsClampedAndRounded_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text"); // what the box shows afterwards
        QTest::addColumn<int>("stored");

        QTest::newRow("byte 300") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "300"
                                  << "255" << 255;
        QTest::newRow("byte 255") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "255"
                                  << "255" << 255;
        QTest::newRow("byte -5") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "-5"
                                 << "0" << 0;
        QTest::newRow("byte 2.5") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "2.5"
                                  << "2.5" << 2;
        QTest::newRow("byte 3.5") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "3.5"
                                  << "3.5" << 4;
        QTest::newRow("byte 254.5") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "254.5"
                                    << "254.5" << 254;
        QTest::newRow("byte abc") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "abc"
                                  << "abc" << 0;
        QTest::newRow("byte 12abc") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << "12abc"
                                    << "12abc" << 12;
        QTest::newRow("byte empty") << "txtSkill" << OffsetOf("Skill") << WidthOf("Skill") << ""
                                    << "" << 0;
        QTest::newRow("hp 10000") << "txtHPL" << OffsetOf("HPL") << WidthOf("HPL") << "10000"
                                  << "9999" << 9999;
        QTest::newRow("hp 9999") << "txtHPL" << OffsetOf("HPL") << WidthOf("HPL") << "9999"
                                 << "9999" << 9999;
        QTest::newRow("hp 300") << "txtHPR" << OffsetOf("HPR") << WidthOf("HPR") << "300"
                                << "300" << 300;
        QTest::newRow("hp -5") << "txtHPR" << OffsetOf("HPR") << WidthOf("HPR") << "-5"
                               << "0" << 0;
        QTest::newRow("hp 2.5") << "txtHPL" << OffsetOf("HPL") << WidthOf("HPL") << "2.5"
                                << "2.5" << 2;
        QTest::newRow("hp 3.5") << "txtHPL" << OffsetOf("HPL") << WidthOf("HPL") << "3.5"
                                << "3.5" << 4;
        QTest::newRow("hp abc") << "txtHPR" << OffsetOf("HPR") << WidthOf("HPR") << "abc"
                                << "abc" << 0;
        QTest::newRow("hp 12abc") << "txtHPR" << OffsetOf("HPR") << WidthOf("HPR") << "12abc"
                                  << "12abc" << 12;
        QTest::newRow("hp empty") << "txtHPL" << OffsetOf("HPL") << WidthOf("HPL") << ""
                                  << "" << 0;
    }

    void typedTextIsClampedAndRounded() {
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, stored);

        const QByteArray bytes = PatternedState();
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));
        auto* edit = editor->findChild<QLineEdit*>(control);
        QVERIFY(edit != nullptr);

        constexpr int kCharacter = 2;
        ClickTab(*editor, kCharacter);
        QVERIFY(FieldIn(RecordsOf(bytes), kCharacter, offset, width) != stored);
        TypeOver(edit, typed);

        QCOMPARE(edit->text(), text);
        QByteArray expected = RecordsOf(bytes);
        PutFieldIn(expected, kCharacter, offset, stored, width);
        CheckRecords(SavedRecords(*editor), expected);
    }

    void viewingBringsHitPointsIntoRange_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("held"); // the 16 bits in the file
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");

        QTest::newRow("HPL 0xFFFF") << "txtHPL" << OffsetOf("HPL") << 0xFFFF << "0" << 0;
        QTest::newRow("HPL 0x8000") << "txtHPL" << OffsetOf("HPL") << 0x8000 << "0" << 0;
        QTest::newRow("HPR 0xFFFF") << "txtHPR" << OffsetOf("HPR") << 0xFFFF << "0" << 0;
        QTest::newRow("HPR 0x8001") << "txtHPR" << OffsetOf("HPR") << 0x8001 << "0" << 0;
        QTest::newRow("HPL 10000") << "txtHPL" << OffsetOf("HPL") << 10000 << "9999" << 9999;
        QTest::newRow("HPR 32767") << "txtHPR" << OffsetOf("HPR") << 32767 << "9999" << 9999;
        QTest::newRow("HPL 9999 kept") << "txtHPL" << OffsetOf("HPL") << 9999 << "9999" << 9999;
        QTest::newRow("HPR 0 kept") << "txtHPR" << OffsetOf("HPR") << 0 << "0" << 0;
    }

    // A character's hit points outside 0..9999 are shown in range, once, and a save writes them so.
    void viewingBringsHitPointsIntoRange() {
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(int, held);
        QFETCH(QString, text);
        QFETCH(int, stored);

        constexpr int kCharacter = 2;
        QByteArray bytes = PatternedState();
        PutLittleEndian(bytes, CharacterByte(kCharacter, offset), static_cast<quint32>(held), 2);
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));
        auto* edit = editor->findChild<QLineEdit*>(control);
        QVERIFY(edit != nullptr);

        QSignalSpy shown(edit, &QLineEdit::textChanged);
        ClickTab(*editor, kCharacter);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), text);

        QByteArray expected = RecordsOf(bytes);
        PutFieldIn(expected, kCharacter, offset, stored, 2);
        const QByteArray saved = SavedRecords(*editor);
        QCOMPARE(FieldIn(saved, kCharacter, offset, 2), stored);
        CheckRecords(saved, expected);
    }

    void switchingTabsLeavesRecordsAlone() {
        QByteArray bytes = PatternedState();
        const int ailments[] = {0, 0x40, 0x80, 0x01};
        for (int n = 1; n <= kCharacterCount; ++n)
            PutByte(bytes, CharacterByte(n, kAilments), ailments[n - 1]);
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));

        // Each view is saved, so that the file shows what the window holds after it.
        for (int n : {2, 3, 4, 1, 4, 2, 3, 1}) {
            ClickTab(*editor, n);
            QCOMPARE(Control<QTabWidget>(*editor, "tbsOptions")->currentIndex() + 1, n);
            const QByteArray saved = SaveAndReadBack(*editor, path_);
            QVERIFY2(saved == bytes, Difference(saved, bytes).constData());
        }
    }

    void pageFillKeepsEachRecordsAilments_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");

        // The second record is filled while the box still shows the first one's state.
        QTest::newRow("0x40 shown after a checked box") << 0 << 0x40;
        QTest::newRow("0x80 shown after a checked box") << 0 << 0x80;
        QTest::newRow("0 shown after an unchecked box") << 0x40 << 0;
        QTest::newRow("0xFF shown after 0x01") << 0x01 << 0xFF;
    }

    void pageFillKeepsEachRecordsAilments() {
        QFETCH(int, first);
        QFETCH(int, second);

        QByteArray bytes = PatternedState();
        PutByte(bytes, CharacterByte(1, kAilments), first);
        PutByte(bytes, CharacterByte(2, kAilments), second);
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));
        QCOMPARE(Control<QCheckBox>(*editor, "chkAilments")->isChecked(), first == 0);

        ClickTab(*editor, 2);
        QCOMPARE(Control<QCheckBox>(*editor, "chkAilments")->isChecked(), second == 0);
        ClickTab(*editor, 1);
        QCOMPARE(Control<QCheckBox>(*editor, "chkAilments")->isChecked(), first == 0);
        ClickTab(*editor, 2);

        const QByteArray saved = SaveAndReadBack(*editor, path_);
        QCOMPARE(ByteAt(saved, CharacterByte(1, kAilments)), first);
        QCOMPARE(ByteAt(saved, CharacterByte(2, kAilments)), second);
        QVERIFY2(saved == bytes, Difference(saved, bytes).constData());
    }

    void clickingAilmentsStores_data() {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("stored");

        QTest::newRow("0x40, checked") << 0x40 << 1 << 0;
        QTest::newRow("0x40, checked then unchecked") << 0x40 << 2 << 128;
        QTest::newRow("0x80, checked") << 0x80 << 1 << 0;
        QTest::newRow("0xFF, checked then unchecked") << 0xFF << 2 << 128;
        QTest::newRow("0, unchecked") << 0 << 1 << 128;
        QTest::newRow("0, unchecked then checked") << 0 << 2 << 0;
        QTest::newRow("0, three clicks") << 0 << 3 << 128;
    }

    void clickingAilmentsStores() {
        QFETCH(int, held);
        QFETCH(int, clicks);
        QFETCH(int, stored);

        // The third record is filled after the second, whose box is checked.
        constexpr int kCharacter = 3;
        QByteArray bytes = PatternedState();
        PutByte(bytes, CharacterByte(2, kAilments), 0);
        PutByte(bytes, CharacterByte(kCharacter, kAilments), held);
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));
        ClickTab(*editor, 2);
        QVERIFY(Control<QCheckBox>(*editor, "chkAilments")->isChecked());
        ClickTab(*editor, kCharacter);
        QCOMPARE(Control<QCheckBox>(*editor, "chkAilments")->isChecked(), held == 0);

        for (int i = 0; i < clicks; ++i) {
            const bool before = Control<QCheckBox>(*editor, "chkAilments")->isChecked();
            ClickCheckBox(Control<QCheckBox>(*editor, "chkAilments"));
            QCOMPARE(Control<QCheckBox>(*editor, "chkAilments")->isChecked(), !before);
        }

        QByteArray expected = RecordsOf(bytes);
        PutFieldIn(expected, kCharacter, kAilments, stored, 1);
        CheckRecords(SavedRecords(*editor), expected);

        // Looking at another record and back shows what was stored.
        ClickTab(*editor, 1);
        ClickTab(*editor, kCharacter);
        QCOMPARE(Control<QCheckBox>(*editor, "chkAilments")->isChecked(), stored == 0);

        const QByteArray saved = SaveAndReadBack(*editor, path_);
        QCOMPARE(ByteAt(saved, CharacterByte(kCharacter, kAilments)), stored);
        CheckRecords(RecordsOf(saved), expected);
    }

    void experienceIsShownAndNeverStored_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("shown");

        QTest::newRow("0x9C40, 0") << 0x9C40 << 0x00 << "40000";
        QTest::newRow("0x86A0, 1") << 0x86A0 << 0x01 << "100000";
        QTest::newRow("0xFFFF, 0xFF") << 0xFFFF << 0xFF << "16777215";
        QTest::newRow("0x8000, 0") << 0x8000 << 0x00 << "32768";
        QTest::newRow("0xFFFF, 0") << 0xFFFF << 0x00 << "65535";
        QTest::newRow("0, 0") << 0x0000 << 0x00 << "0";
        QTest::newRow("0x0001, 1") << 0x0001 << 0x01 << "65537";
        QTest::newRow("0x000A, 5") << 0x000A << 0x05 << "327690";
        QTest::newRow("0, 0x10") << 0x0000 << 0x10 << "1048576";
        QTest::newRow("0x00FF, 0") << 0x00FF << 0x00 << "255";
    }

    void experienceIsShownAndNeverStored() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, shown);

        constexpr int kCharacter = 4;
        QByteArray bytes = PatternedState();
        PutLittleEndian(bytes, CharacterByte(kCharacter, "ExpLow"), static_cast<quint32>(low), 2);
        PutByte(bytes, CharacterByte(kCharacter, "ExpHigh"), high);
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));
        ClickTab(*editor, kCharacter);

        QCOMPARE(Control<QLineEdit>(*editor, "txtExp")->text(), shown);
        QVERIFY(!Control<QLineEdit>(*editor, "txtExp")->isEnabled());

        // Typing at the box reaches nothing, and a Save writes the experience as it was loaded.
        QTest::keyClicks(Control<QLineEdit>(*editor, "txtExp"), QStringLiteral("7"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtExp")->text(), shown);
        Trigger(*editor, "mnuFileSave");
        const QByteArray saved = ReadFile(path_);
        QVERIFY2(saved == bytes, Difference(saved, bytes).constData());
    }

    void pageFillWaitsForALoad() {
        auto editor = ShowEditor();
        QStringList before;
        for (const char* name : kPageControls) {
            auto* control = editor->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control != nullptr, name);
            before << Shown(control);
        }

        ClickTab(*editor, 3);
        ClickTab(*editor, 2);

        QStringList after;
        for (const char* name : kPageControls)
            after << Shown(editor->findChild<QWidget*>(QString::fromLatin1(name)));
        QCOMPARE(after, before);

        // Nor was anything stored. A first Load that cannot open its file shows the party that
        // the window holds, on the tab chosen before it; once the file can be made, a Save asks
        // (the file was never read) and, told to overwrite, writes that party: zeros throughout.
        // The file's folder is not there yet.
        const QString folder = dir_->filePath(QStringLiteral("missing"));
        const QString path = QDir(folder).filePath(QStringLiteral("party.st0"));
        QString message;
        CloseMessageBox(&message);
        LoadThroughDialog(*editor, path);
        QVERIFY2(message.startsWith(QStringLiteral("Could not open the state file")), qPrintable(message));
        QCOMPARE(Control<QTabWidget>(*editor, "tbsOptions")->currentIndex() + 1, 2);
        for (const char* name : kPageControls) {
            const bool box = QLatin1String(name) != QLatin1String("chkAilments");
            QCOMPARE(Shown(Control<QWidget>(*editor, name)),
                     box ? QStringLiteral("0") : QStringLiteral("checked"));
        }
        QVERIFY(QDir().mkdir(folder));
        QString question;
        WhenModalAppears<QMessageBox>([&question](QMessageBox* box) {
            question = box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("&Overwrite"))
                    button->click();
        });
        Trigger(*editor, "mnuFileSave");
        QVERIFY2(question.contains(QStringLiteral("could not read what the state file")),
                 qPrintable(question));
        const QByteArray saved = ReadFile(path);
        const QByteArray zeros(kHeadLength, '\0');
        QVERIFY2(saved == zeros, Difference(saved, zeros).constData());
    }
};

QTEST_MAIN(CharacterPageTest)
#include "character_page_test.moc"
