// SPDX-License-Identifier: GPL-3.0-or-later
// The items and money panel on the real window: walking the 32 inventory slots, choosing an
// item, typing an amount, and the two boxes that only a Save reads.
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "editor/item_name_table.h"
#include "editor_test_support.h"
#include "state/state_image.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

// Below the 9999999 that the money box clamps to, so loading and saving write this value back
// unchanged.
constexpr int kMoneyInRange = 765432;

// The multiplier is odd, so slots 1 to 32 all get different items. For example, slot 3 gives 3 ×
// 53 + 7 = 166, and slot 5 gives 272 & 0xFF = 16.
int FixtureItem(int slot) {
    return (slot * 53 + 7) & 0xFF;
}
// The odd multiplier again keeps all 32 amounts different. For example, slot 6 gives 6 × 29 + 3 =
// 177.
int FixtureAmount(int slot) {
    return (slot * 29 + 3) & 0xFF;
}

// Every slot holds its own item and amount; hit points and money are in range, so that a save of
// what was loaded writes these very bytes, and only the panel's own handlers could change them.
QByteArray PanelState() {
    // Every byte of the head first gets a value from its offset, so a save that touched any byte
    // it should not would show up in the comparison.
    QByteArray bytes(kHeadLength, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        PutByte(bytes, i, static_cast<int>((i * 41 + 5) & 0xFF));
    for (int n = 1; n <= kCharacterCount; ++n) {
        // Two-byte little-endian hit points, 50 × n and 60 × n: for character 2, these are 100 and
        // 120.
        PutLittleEndian(bytes, CharacterByte(n, kHPL), static_cast<quint32>(50 * n), 2);
        PutLittleEndian(bytes, CharacterByte(n, kHPR), static_cast<quint32>(60 * n), 2);
    }
    // Slots count from 1 while offsets count from 0, so slot 1 is at kItemIds itself.
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        PutByte(bytes, kItemIds + slot - 1, FixtureItem(slot));
        PutByte(bytes, kItemAmounts + slot - 1, FixtureAmount(slot));
    }
    // The C points and money are checked as loaded by the tests of their boxes.
    PutByte(bytes, kCPoints, 42);
    PutLittleEndian(bytes, kMoney, kMoneyInRange, 4);
    return bytes;
}

// The entry text for an identifier. at() throws for an identifier past the table's end.
QString EntryText(int id) {
    return QString::fromLatin1(ItemNameTable.at(static_cast<std::size_t>(id)));
}

} // namespace

class ItemsPanelTest : public QObject {
    Q_OBJECT

  private:
    // A fresh folder for each test function, made by init(), so one test's file never reaches
    // another.
    std::unique_ptr<QTemporaryDir> dir_;

    // Each test loads from and saves to this one file.
    QString statePath() const { return dir_->filePath(QStringLiteral("party.st1")); }

    bool Load(frmEditor& editor, const QByteArray& bytes) { return LoadFixture(editor, statePath(), bytes); }

    // What the window holds, as a save writes it into the file.
    QByteArray Saved(frmEditor& editor) const { return SaveAndReadBack(editor, statePath()); }

    // The panel's state file with one slot's item identifier or amount changed.
    static QByteArray WithItem(int slot, int id) {
        // Only the one slot's item byte changes, so a comparison with a save checks that nothing
        // else moved.
        QByteArray bytes = PanelState();
        PutByte(bytes, kItemIds + slot - 1, id);
        return bytes;
    }
    // The same as WithItem, but for the slot's amount byte.
    static QByteArray WithAmount(int slot, int amount) {
        QByteArray bytes = PanelState();
        PutByte(bytes, kItemAmounts + slot - 1, amount);
        return bytes;
    }

    // On a mismatch, the message describes where the two byte arrays differ.
    static void CheckSaved(const QByteArray& saved, const QByteArray& expected) {
        QVERIFY2(saved == expected, Difference(saved, expected).constData());
    }

    // What the panel shows must be the slot's own item and amount from the file, and the caption
    // its number. Until the scroller first moves, the caption keeps the one that the window was
    // made with.
    static void CheckShowsSlot(const frmEditor& editor, int slot, bool scrolled = true) {
        // Checks the scroller, the list's index and text, the amount box and the caption, all
        // against the fixture's values for that slot.
        QCOMPARE(Control<QScrollBar>(editor, "vsItem")->value(), slot);
        QCOMPARE(Control<QComboBox>(editor, "cboItem")->currentIndex(), FixtureItem(slot));
        QCOMPARE(Control<QComboBox>(editor, "cboItem")->currentText(), EntryText(FixtureItem(slot)));
        QCOMPARE(Control<QLineEdit>(editor, "txtAmount")->text(), QString::number(FixtureAmount(slot)));
        // The first caption is zero-padded and ends in a colon, while a scrolled one has neither,
        // so the two forms cannot be mistaken.
        QCOMPARE(Control<QLabel>(editor, "lblItem")->text(),
                 scrolled ? QStringLiteral("Item #%1").arg(slot) : QStringLiteral("Item #01:"));
    }

  private slots:
    // QTest calls init() before each test function.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void scrollingShowsTheSlot_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("byKeys");

        QTest::newRow("7 by value") << 7 << false;
        QTest::newRow("32 by value") << 32 << false;
        // Slot 2 is the smallest move away from the loaded slot 1.
        QTest::newRow("2 by value") << 2 << false;
        QTest::newRow("7 by keys") << 7 << true;
        QTest::newRow("32 by keys") << 32 << true;
    }

    void scrollingShowsTheSlot() {
        QFETCH(int, slot);
        QFETCH(bool, byKeys);

        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));

        // Starting from slot 1, each Down moves one slot, so slot 7 takes six presses.
        if (byKeys) {
            for (int i = 1; i < slot; ++i)
                QTest::keyClick(Control<QScrollBar>(*editor, "vsItem"), Qt::Key_Down);
        } else {
            // Setting the value directly goes through the same valueChanged path as a user's move.
            Control<QScrollBar>(*editor, "vsItem")->setValue(slot);
        }
        CheckShowsSlot(*editor, slot);
        // Scrolling only shows slots, so a save must write the fixture unchanged.
        CheckSaved(Saved(*editor), PanelState());
    }

    void walkingEverySlotLeavesTheImage() {
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));

        // Going down and back up visits every slot twice, each time checking that the panel shows
        // the file's own values.
        for (int slot = 2; slot <= kInventorySlots; ++slot) {
            QTest::keyClick(Control<QScrollBar>(*editor, "vsItem"), Qt::Key_Down);
            CheckShowsSlot(*editor, slot);
        }
        for (int slot = kInventorySlots - 1; slot >= 1; --slot) {
            QTest::keyClick(Control<QScrollBar>(*editor, "vsItem"), Qt::Key_Up);
            CheckShowsSlot(*editor, slot);
        }
        CheckSaved(Saved(*editor), PanelState());
    }

    void scrollerStaysWithinTheSlots_data() {
        QTest::addColumn<int>("from");
        // A key of 0 means that the value is set directly instead of by a key.
        QTest::addColumn<int>("key"); // 0: the value below is set directly
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("slot");

        // QScrollBar clamps setValue to its range, so 0 becomes 1 and 33 becomes 32.
        QTest::newRow("set 0") << 5 << 0 << 0 << 1;
        QTest::newRow("set 33") << 5 << 0 << 33 << 32;
        QTest::newRow("set -1 at 1") << 1 << 0 << -1 << 1;
        QTest::newRow("set 100 at 32") << 32 << 0 << 100 << 32;
        // Keys at either end leave the value where it is.
        QTest::newRow("Up at 1") << 1 << int{Qt::Key_Up} << 0 << 1;
        QTest::newRow("Down at 32") << 32 << int{Qt::Key_Down} << 0 << 32;
        QTest::newRow("PageUp at 1") << 1 << int{Qt::Key_PageUp} << 0 << 1;
        QTest::newRow("PageDown at 32") << 32 << int{Qt::Key_PageDown} << 0 << 32;
        QTest::newRow("Down at 31") << 31 << int{Qt::Key_Down} << 0 << 32;
        QTest::newRow("Up at 2") << 2 << int{Qt::Key_Up} << 0 << 1;
        // Home and End jump to the range's ends, whatever the starting slot.
        QTest::newRow("Home at 9") << 9 << int{Qt::Key_Home} << 0 << 1;
        QTest::newRow("End at 9") << 9 << int{Qt::Key_End} << 0 << 32;
    }

    void scrollerStaysWithinTheSlots() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, value);
        QFETCH(int, slot);

        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        // From 1 this sets the value it already has, so no valueChanged is sent.
        Control<QScrollBar>(*editor, "vsItem")->setValue(from);
        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->value(), from);

        if (key == 0)
            Control<QScrollBar>(*editor, "vsItem")->setValue(value);
        else
            QTest::keyClick(Control<QScrollBar>(*editor, "vsItem"), static_cast<Qt::Key>(key));

        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->minimum(), 1);
        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->maximum(), kInventorySlots);
        // The caption keeps its first form only when the value never changed: "Up at 1" goes from
        // 1 to 1, so no scroll has happened, while "Up at 2" goes from 2 to 1 and has scrolled.
        CheckShowsSlot(*editor, slot, from != 1 || slot != 1);
        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->value(), slot);
        CheckSaved(Saved(*editor), PanelState());
    }

    void choosingAnEntryStoresItsIdentifier_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");

        // The rows cover both ends of the list, 0 and 255, a named entry, and an unnamed one in
        // the middle.
        QTest::newRow("5-HellClaw") << 5 << "5-HellClaw";
        QTest::newRow("224-??????") << 224 << "224-??????";
        QTest::newRow("0-Nothing") << 0 << "0-Nothing";
        QTest::newRow("42-Tyrving") << 42 << "42-Tyrving";
        QTest::newRow("255-??????") << 255 << "255-??????";
    }

    void choosingAnEntryStoresItsIdentifier() {
        QFETCH(int, entry);
        QFETCH(QString, text);

        // FixtureItem(3) is 166, which no row chooses, so every choice is a real change.
        constexpr int kSlot = 3;
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);
        QVERIFY(FixtureItem(kSlot) != entry);

        // ChooseEntry picks the entry at that index.
        ChooseEntry(Control<QComboBox>(*editor, "cboItem"), entry);
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentText(), text);
        // Choosing an entry stores it at once: a save sees the new identifier without any scroll.
        CheckSaved(Saved(*editor), WithItem(kSlot, entry));

        // Scrolling away and back shows the stored choice, and changes nothing.
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot + 1);
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentText(), text);
        CheckSaved(Saved(*editor), WithItem(kSlot, entry));
    }

    void choosingByKeyStoresTheNextIdentifier() {
        constexpr int kSlot = 3;
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);

        // Down in the closed list moves to the next entry: 166 becomes 167, and the slot stores
        // 167.
        QTest::keyClick(Control<QComboBox>(*editor, "cboItem"), Qt::Key_Down);
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentIndex(), FixtureItem(kSlot) + 1);
        CheckSaved(Saved(*editor), WithItem(kSlot, FixtureItem(kSlot) + 1));
    }

    void everyEntryReadsBackItsOwnIdentifier() {
        constexpr int kSlot = 4;
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);
        // The list holds one entry per identifier, so the index and the identifier are the same
        // number.
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->count(), kItemCount);

        // Each entry's text must begin with its own identifier and a dash.
        for (int id = 0; id < kItemCount; ++id) {
            ChooseEntry(Control<QComboBox>(*editor, "cboItem"), id);
            QVERIFY2(Control<QComboBox>(*editor, "cboItem")
                         ->currentText()
                         .startsWith(QString::number(id) + QLatin1Char('-')),
                     qPrintable(Control<QComboBox>(*editor, "cboItem")->currentText()));
        }
        // The last choice, kItemCount - 1, is what the slot holds at the save.
        CheckSaved(Saved(*editor), WithItem(kSlot, kItemCount - 1));

        // Each entry chosen in turn is what the slot holds: scrolling away and back shows it.
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);
        for (int id = 0; id < kItemCount; ++id) {
            ChooseEntry(Control<QComboBox>(*editor, "cboItem"), id);
            // Away to slot 5 and back to 4, so the list shows what the slot stored, not what was
            // chosen last.
            Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot + 1);
            Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);
            QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentIndex(), id);
        }
        CheckSaved(Saved(*editor), WithItem(kSlot, kItemCount - 1));
    }

    // A wheel turned over the closed list changes the slot's item only while the list has the
    // keyboard focus, one entry a notch, so a pointer passing over it on its way changes nothing
    // that a Save would write. The scroller takes the wheel either way, one slot a notch.
    void wheelMovesTheListOnlyWithTheFocus_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focused");
        // A negative count of notches turns toward the user.
        QTest::addColumn<int>("notches"); // positive: away from the user
        QTest::addColumn<int>("moved");   // entries of the list, or slots of the scroller

        // Without the focus, no turn moves the list, however many notches it has.
        QTest::newRow("list without focus, down") << "cboItem" << false << -1 << 0;
        QTest::newRow("list without focus, up") << "cboItem" << false << 1 << 0;
        QTest::newRow("list without focus, a fast turn") << "cboItem" << false << -3 << 0;
        QTest::newRow("focused list, down") << "cboItem" << true << -1 << 1;
        QTest::newRow("focused list, up") << "cboItem" << true << 1 << -1;
        // The scroller moves whether it has the focus or not.
        QTest::newRow("scroller without focus, down") << "vsItem" << false << -1 << 1;
        QTest::newRow("scroller without focus, up") << "vsItem" << false << 1 << -1;
        QTest::newRow("focused scroller, down") << "vsItem" << true << -1 << 1;
    }

    void wheelMovesTheListOnlyWithTheFocus() {
        QFETCH(QString, control);
        QFETCH(bool, focused);
        QFETCH(int, notches);
        QFETCH(int, moved);

        // FixtureItem(5) is 16, which is the list's index before the turn.
        constexpr int kSlot = 5;
        const QByteArray original = PanelState();
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, original));
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);
        QWidget* turned = Control<QWidget>(*editor, qPrintable(control));
        // Without the focus, the list or scroller under the wheel loses it to the amount box,
        // which the wheel never touches.
        QWidget* focus = focused ? turned : Control<QLineEdit>(*editor, "txtAmount");
        focus->setFocus(Qt::TabFocusReason);
        // QTRY_VERIFY waits while the event loop delivers the focus change.
        QTRY_VERIFY(focus->hasFocus());

        TurnWheel(turned, notches);

        const bool list = control == QLatin1String("cboItem");
        // For example, the scroller turned one notch down goes from slot 5 to 6, and the list then
        // shows FixtureItem(6), 325 & 0xFF = 69. The focused list turned one notch down stays on
        // slot 5 and shows item 17.
        const int slot = list ? kSlot : kSlot + moved;
        const int item = list ? FixtureItem(kSlot) + moved : FixtureItem(slot);
        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->value(), slot);
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentIndex(), item);
        QCOMPARE(turned->hasFocus(), focused); // the wheel never takes the focus along
        // Only a turn of the list stores an item in slot 5. A turn of the scroller changes what is
        // shown, but not the file.
        CheckSaved(Saved(*editor), WithItem(kSlot, list ? item : FixtureItem(kSlot)));
    }

    void typedAmountIsClampedAndStored_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");

        // Numbers past 255 clamp to 255 and negative ones to 0, with the box showing the clamped
        // value.
        QTest::newRow("300") << "300"
                             << "255" << 255;
        QTest::newRow("256") << "256"
                             << "255" << 255;
        QTest::newRow("255") << "255"
                             << "255" << 255;
        QTest::newRow("-1") << "-1"
                            << "0" << 0;
        QTest::newRow("cleared") << ""
                                 << "" << 0;
        QTest::newRow("0") << "0"
                           << "0" << 0;
        // Decimals stay in the box as typed but are stored rounded, with halves going to the even
        // neighbour: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("2.5") << "2.5"
                             << "2.5" << 2;
        QTest::newRow("3.5") << "3.5"
                             << "3.5" << 4;
        // Only the leading digits are stored: "12abc" gives 12, and text with no leading digits
        // gives 0. Like a cleared box, this keeps its text as typed.
        QTest::newRow("12abc") << "12abc"
                               << "12abc" << 12;
        QTest::newRow("abc") << "abc"
                             << "abc" << 0;
        QTest::newRow("99") << "99"
                            << "99" << 99;
    }

    void typedAmountIsClampedAndStored() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, stored);

        // FixtureAmount(6) is 177, which no row stores, so each row is a real change.
        constexpr int kSlot = 6;
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        Control<QScrollBar>(*editor, "vsItem")->setValue(kSlot);
        QVERIFY(FixtureAmount(kSlot) != stored);

        // TypeOver replaces the box's whole text with what is typed.
        TypeOver(Control<QLineEdit>(*editor, "txtAmount"), typed);
        QCOMPARE(Control<QLineEdit>(*editor, "txtAmount")->text(), text);
        CheckSaved(Saved(*editor), WithAmount(kSlot, stored));
    }

    void moneyAndCPointsClampOnlyTheirBoxes_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");

        // Money clamps to 0 to 9999999, and C points to 0 to 255. Only the box's text is clamped
        // here.
        QTest::newRow("money 10000000") << "txtMoney"
                                        << "10000000"
                                        << "9999999";
        QTest::newRow("money 99999999") << "txtMoney"
                                        << "99999999"
                                        << "9999999";
        QTest::newRow("money 9999999") << "txtMoney"
                                       << "9999999"
                                       << "9999999";
        QTest::newRow("money -5") << "txtMoney"
                                  << "-5"
                                  << "0";
        QTest::newRow("money 1234567") << "txtMoney"
                                       << "1234567"
                                       << "1234567";
        QTest::newRow("C points 256") << "txtCPoints"
                                      << "256"
                                      << "255";
        QTest::newRow("C points 1000") << "txtCPoints"
                                       << "1000"
                                       << "255";
        QTest::newRow("C points -1") << "txtCPoints"
                                     << "-1"
                                     << "0";
        QTest::newRow("C points 200") << "txtCPoints"
                                      << "200"
                                      << "200";
    }

    void moneyAndCPointsClampOnlyTheirBoxes() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, text);

        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        // The loaded values show first, so the change seen afterwards is the typing's.
        QCOMPARE(Control<QLineEdit>(*editor, "txtCPoints")->text(), QStringLiteral("42"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QString::number(kMoneyInRange));
        auto* edit = editor->findChild<QLineEdit*>(control);
        QVERIFY(edit != nullptr);

        TypeOver(edit, typed);
        QCOMPARE(edit->text(), text);
        // A save reads the box's text; nothing else that it writes has moved.
        QByteArray expected = PanelState();
        // Money is written as four little-endian bytes and C points as one byte, each read from
        // the box's clamped text.
        if (control == QLatin1String("txtMoney"))
            PutLittleEndian(expected, kMoney, text.toUInt(), 4);
        else
            PutByte(expected, kCPoints, text.toInt());
        CheckSaved(Saved(*editor), expected);
    }

    // The window opens with the zero-padded caption. Loading leaves the scroller at 1 without
    // moving it, so the caption stays the same until the first scroll.
    void captionIsSetByTheFirstScroll() {
        auto editor = ShowEditor();
        QCOMPARE(Control<QLabel>(*editor, "lblItem")->text(), QStringLiteral("Item #01:"));
        QVERIFY(Load(*editor, PanelState()));
        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->value(), 1);
        QCOMPARE(Control<QLabel>(*editor, "lblItem")->text(), QStringLiteral("Item #01:"));

        QTest::keyClick(Control<QScrollBar>(*editor, "vsItem"), Qt::Key_Down);
        // The first scroll switches to the plain form, which stays even after going back to 1.
        QCOMPARE(Control<QLabel>(*editor, "lblItem")->text(), QStringLiteral("Item #2"));
        QTest::keyClick(Control<QScrollBar>(*editor, "vsItem"), Qt::Key_Up);
        QCOMPARE(Control<QLabel>(*editor, "lblItem")->text(), QStringLiteral("Item #1"));
        Control<QScrollBar>(*editor, "vsItem")->setValue(10);
        QCOMPARE(Control<QLabel>(*editor, "lblItem")->text(), QStringLiteral("Item #10"));
    }

    // The caption changes at every step of the scroller: each one, and the first, is shown whole
    // in the font in use, and the label never reaches the item list beside it.
    void everyCaptionIsShownWhole() {
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        QLabel* caption = Control<QLabel>(*editor, "lblItem");
        const QRect list = Control<QComboBox>(*editor, "cboItem")->geometry();
        const QFontMetrics metrics(caption->font());
        // A QVERIFY2 inside the lambda returns only from the lambda, so each failure is recorded
        // and the test goes on.
        auto check = [&] {
            QVERIFY2(metrics.horizontalAdvance(caption->text()) <= caption->contentsRect().width(),
                     qPrintable(caption->text()));
            QVERIFY2(metrics.height() <= caption->contentsRect().height(), qPrintable(caption->text()));
            QVERIFY2(!caption->geometry().intersects(list), qPrintable(caption->text()));
        };
        check();
        // Checking currentTestFailed stops the walk at the first caption that does not fit.
        for (int slot = 2; slot <= kInventorySlots && !QTest::currentTestFailed(); ++slot) {
            Control<QScrollBar>(*editor, "vsItem")->setValue(slot);
            check();
        }
        // Slot 1's scrolled caption, "Item #1", differs from the first one and is checked as well.
        Control<QScrollBar>(*editor, "vsItem")->setValue(1);
        QCOMPARE(caption->text(), QStringLiteral("Item #1"));
        check();
    }

    void firstSlotIsShownAfterLoading() {
        // Slot 1 gets values that differ from the fixture's (60 and 32), so they can only come
        // from the file.
        QByteArray bytes = PanelState();
        PutByte(bytes, kItemIds, 255);
        PutByte(bytes, kItemAmounts, 99);
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, bytes));

        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->value(), 1);
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentText(), QStringLiteral("255-??????"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtAmount")->text(), QStringLiteral("99"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtCPoints")->text(), QStringLiteral("42"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtMoney")->text(), QString::number(kMoneyInRange));
        CheckSaved(Saved(*editor), bytes);
    }

    // The reload is done from slot 7, so slot 1 is reached by a real change of value.
    void loadingAgainShowsSlotOneOfTheNewFile() {
        auto editor = ShowEditor();
        QVERIFY(Load(*editor, PanelState()));
        Control<QScrollBar>(*editor, "vsItem")->setValue(7);

        QByteArray second = PanelState();
        PutByte(second, kItemIds, 224);
        PutByte(second, kItemAmounts, 5);
        QVERIFY(Load(*editor, second));

        // The scroller going from 7 back to 1 gives the scrolled caption "Item #1", not the first
        // one.
        QCOMPARE(Control<QScrollBar>(*editor, "vsItem")->value(), 1);
        QCOMPARE(Control<QLabel>(*editor, "lblItem")->text(), QStringLiteral("Item #1"));
        QCOMPARE(Control<QComboBox>(*editor, "cboItem")->currentText(), QStringLiteral("224-??????"));
        QCOMPARE(Control<QLineEdit>(*editor, "txtAmount")->text(), QStringLiteral("5"));
        // Only the second file's bytes are written; nothing of the first load remains.
        CheckSaved(Saved(*editor), second);
    }
};

// The test functions run under one QApplication, in declaration order.
QTEST_MAIN(ItemsPanelTest)
#include "items_panel_test.moc"
