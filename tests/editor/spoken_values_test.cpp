// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader can speak of the editor's values: every text box's whole text in one run of
// text attributes, the item list's entry, what an inventory slot holds, the experience beside the
// level, and a sentence when a save succeeds, all while the window shows nothing new.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>

#include "attribute_runs.h"
#include "editor/spoken_notice.h"
#include "editor_test_support.h"
#include "language_rows.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class SpokenValuesTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<frmEditor> editor_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        path_ = folder_->filePath(QStringLiteral("party.st0"));
        editor_ = ShowEditor();
        QByteArray bytes(kHeadLength, '\0');
        PutByte(bytes, kItemIds, 28);
        PutByte(bytes, kItemIds + 1, 29);
        PutByte(bytes, kItemAmounts, 5);
        PutByte(bytes, kItemAmounts + 1, 99);
        PutByte(bytes, CharacterByte(1, "Level"), 8);
        PutLittleEndian(bytes, CharacterByte(1, "ExpLow"), 0x86A0, 2);
        PutByte(bytes, CharacterByte(1, "ExpHigh"), 0x01);
        QVERIFY(LoadFixture(*editor_, path_, bytes));
        // Only the active window's controls take the focus, which decides what is said.
        editor_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor_.get()));
    }
    void cleanup() {
        editor_.reset();
        folder_.reset();
    }

    // Each attribute run holds the offset asked for and covers the whole text, so that the text a
    // screen reader gathers from the runs is the box's text to its last character.
    void everyBoxIsReadWholeFromItsAttributeRuns_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << QStringLiteral("txtSPTL") << QStringLiteral("8");
        QTest::newRow("three digits") << QStringLiteral("txtJob") << QStringLiteral("173");
        QTest::newRow("money") << QStringLiteral("txtMoney") << QStringLiteral("9999999");
        QTest::newRow("hit points") << QStringLiteral("txtHPL") << QStringLiteral("9999");
        QTest::newRow("amount") << QStringLiteral("txtAmount") << QStringLiteral("255");
        QTest::newRow("text that is no number") << QStringLiteral("txtCPoints") << QStringLiteral("12abc");
        QTest::newRow("empty") << QStringLiteral("txtLevel") << QString();
    }
    void everyBoxIsReadWholeFromItsAttributeRuns() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto* edit = Control<QLineEdit>(*editor_, qPrintable(box));
        edit->setText(text);
        QAccessibleTextInterface* face = Accessible(edit)->textInterface();
        QVERIFY(face != nullptr);
        QCOMPARE(face->characterCount(), text.size());
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            face->attributes(offset, &start, &end);
            QVERIFY2(
                start <= offset && offset < end,
                qPrintable(
                    QStringLiteral("offset %1 lies outside its run %2-%3").arg(offset).arg(start).arg(end)));
        }
        QCOMPARE(TextFromAttributeRuns(face), text);
    }

    // The box itself behaves as the toolkit's own account of it did: its value, its selection
    // when Tab selects its text, the caret, and typing through the accessibility bus.
    void aBoxTellsItsTextSelectionAndCaret() {
        auto* level = Control<QLineEdit>(*editor_, "txtLevel");
        QAccessibleInterface* face = Accessible(level);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("8"));
        QVERIFY(face->state().editable);
        level->setText(QStringLiteral("173"));
        level->selectAll();
        int start = -1;
        int end = -1;
        QCOMPARE(face->textInterface()->selectionCount(), 1);
        face->textInterface()->selection(0, &start, &end);
        QCOMPARE(face->textInterface()->text(start, end), QStringLiteral("173"));
        face->textInterface()->setCursorPosition(1);
        QCOMPARE(level->cursorPosition(), 1);
        face->editableTextInterface()->replaceText(0, 3, QStringLiteral("42"));
        QCOMPARE(level->text(), QStringLiteral("42"));
    }

    // A box with a label is spoken by its label: the label carries the box's name and still shows
    // its caption.
    void everyLabelCarriesItsBoxsName() {
        int labelled = 0;
        for (QLabel* label : editor_->findChildren<QLabel*>()) {
            QWidget* box = label->buddy();
            if (box == nullptr || box->accessibleName().isEmpty())
                continue;
            ++labelled;
            QCOMPARE(Accessible(label)->text(QAccessible::Name), Accessible(box)->text(QAccessible::Name));
            QVERIFY2(label->text().endsWith(QLatin1Char(':')), qPrintable(label->text()));
        }
        QCOMPARE(labelled, 19); // every label but the slot's, whose list is read by its entry
    }

    // The item list says its entry when it gets the focus, and each change that the player makes
    // there is said at once; a change made from elsewhere (a step of the slot scroller) is not.
    void theItemListTellsItsEntry() {
        auto* list = Control<QComboBox>(*editor_, "cboItem");
        auto* notice = editor_->findChild<SpokenNotice*>();
        Control<QScrollBar>(*editor_, "vsItem")->setValue(2);
        QCOMPARE(notice->sentence(), QString());
        list->setFocus();
        QCOMPARE(Accessible(list)->text(QAccessible::Description), QStringLiteral("29-Holy"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(Accessible(list)->text(QAccessible::Description), QStringLiteral("30-Knife"));
        QCOMPARE(notice->sentence(), QStringLiteral("30-Knife"));
    }

    // The slot scroller tells the slot, its item and its amount when it gets the focus, and a step
    // there at once; an edit made elsewhere is told at the next visit.
    void theSlotScrollerTellsWhatTheSlotHolds() {
        auto* scroller = Control<QScrollBar>(*editor_, "vsItem");
        auto* notice = editor_->findChild<SpokenNotice*>();
        scroller->setFocus();
        QCOMPARE(Accessible(scroller)->text(QAccessible::Description),
                 QStringLiteral("Item #01: 28-Blood, amount 5"));
        QTest::keyClick(scroller, Qt::Key_Down);
        QCOMPARE(Accessible(scroller)->text(QAccessible::Description),
                 QStringLiteral("Item #2: 29-Holy, amount 99"));
        QCOMPARE(notice->sentence(), QStringLiteral("Item #2: 29-Holy, amount 99"));
        auto* amount = Control<QLineEdit>(*editor_, "txtAmount");
        amount->setFocus();
        TypeOver(amount, QStringLiteral("7"));
        scroller->setFocus();
        QCOMPARE(Accessible(scroller)->text(QAccessible::Description),
                 QStringLiteral("Item #2: 29-Holy, amount 7"));
    }

    // In every language the slot is said as one sentence: the caption's colon goes, and with it the
    // space that a language puts before a colon, so that no two spaces meet.
    void theSlotIsSaidAsOneSentenceInEveryLanguage_data() { AddLanguageRows(); }
    void theSlotIsSaidAsOneSentenceInEveryLanguage() {
        editor_.reset();
        const RowLanguage language;
        editor_ = ShowEditor();
        QByteArray bytes(kHeadLength, '\0');
        PutByte(bytes, kItemIds, 28);
        PutByte(bytes, kItemAmounts, 5);
        QVERIFY(LoadFixture(*editor_, path_, bytes));
        editor_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor_.get()));
        auto* scroller = Control<QScrollBar>(*editor_, "vsItem");
        scroller->setFocus();
        const QString said = Accessible(scroller)->text(QAccessible::Description);
        QVERIFY2(said.contains(QStringLiteral("28-Blood")) && said.contains(QLatin1Char('5')),
                 qPrintable(said));
        // A no-break space too, which French puts before a colon.
        static const QRegularExpression twoSpaces(QStringLiteral("\\s\\s"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(!said.contains(twoSpaces), qPrintable(said));
    }

    // The experience stays greyed and out of the tab order; the level beside it says it.
    void theLevelTellsTheGreyedExperience() {
        QVERIFY(!Control<QLineEdit>(*editor_, "txtExp")->isEnabled());
        auto* level = Control<QLineEdit>(*editor_, "txtLevel");
        level->setFocus();
        QCOMPARE(Accessible(level)->text(QAccessible::Description), QStringLiteral("experience 100000"));
        QCOMPARE(Accessible(Control<QLineEdit>(*editor_, "txtExp"))->text(QAccessible::Value),
                 QStringLiteral("100000"));
    }

    // A save that succeeds shows nothing new; a notification that screen readers speak says it.
    void aSuccessfulSaveIsToldInWords() {
        auto* notice = editor_->findChild<SpokenNotice*>();
        QVERIFY(notice != nullptr);
        QCOMPARE(notice->sentence(), QString());
        const QByteArray saved = SaveAndReadBack(*editor_, path_);
        QCOMPARE(saved.size(), kHeadLength);
        QAccessibleInterface* face = Accessible(notice);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Saved party.st0."));
        QCOMPARE(face->parent(), Accessible(editor_.get()));
    }
};

QTEST_MAIN(SpokenValuesTest)
#include "spoken_values_test.moc"
