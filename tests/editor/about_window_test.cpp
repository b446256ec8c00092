// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: modal over the editor, locked text, the same each time it opens.
#include <QClipboard>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include "about/about_text.h"
#include "about/frmAbout.h"
#include "editor_test_support.h"
#include "test_support/window_texts.h"

using namespace vexlorn;
using namespace vexlorn::testing;

class AboutWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<frmEditor> editor_;

    // Opens About from the menu bar and runs `check` while it is shown, then closes it.
    void whileAboutIsOpen(const std::function<void(frmAbout*)>& check) {
        bool ran = false;
        // The hook is registered before the menu action fires so that it is in place when the
        // window appears; it closes About itself once `check` has run.
        WhenModalAppears<frmAbout>([&](frmAbout* about) {
            QVERIFY(QTest::qWaitForWindowExposed(about));
            check(about);
            ran = true;
            about->close();
        });
        // Opens About through the File menu's action, as a user would.
        Control<QAction>(*editor_, "mnuFileAbout")->trigger();
        // `ran` proves that the hook really saw the window; without this, a window that never
        // appeared would let every check pass without running one.
        QVERIFY(ran);
        QVERIFY(!Control<frmAbout>(*editor_, "frmAbout")->isVisible());
    }

  private slots:
    void init() { editor_ = ShowEditor(); }
    void cleanup() { editor_.reset(); }

    // Checks the text itself, without opening the window. Every newline must belong to a CR LF
    // pair, so the count of '\n' equals the count of "\r\n".
    void textIsLaidOutLineByLineWithCrLf() {
        const QString text = AboutText();
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // Splitting "a\r\nb\r\n" gives "a", "b" and a final empty string; dropping that one leaves
        // only the real lines.
        lines.removeLast(); // after the last CR LF
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QString::fromUtf8(kAboutLines[0]));
        QVERIFY(lines[1].isEmpty());
        QVERIFY(lines[4].isEmpty());
        qsizetype longest = 0;
        for (const QString& line : lines)
            longest = std::max(longest, line.size());
        QCOMPARE(longest, qsizetype{34});
        // The second credit line's names start where the first one's do.
        const qsizetype nameColumn = lines[2].indexOf(QStringLiteral(": ")) + 2;
        QVERIFY(lines[3].at(lines[3].indexOf(QLatin1Char(':')) + 1).isSpace());
        // The second credit line has a space right after its colon, and at that column a non-space
        // preceded by a space, so its names are padded to line up with the first line's.
        QVERIFY(!lines[3].at(nameColumn).isSpace() && lines[3].at(nameColumn - 1).isSpace());
        QVERIFY(!text.contains(QLatin1Char('@')) && !text.contains(QStringLiteral("http")));
    }

    // With no translation installed, the credits read as they always have, byte for byte; the last line
    // names where the guide is: where this build installs it, or beside the program on Windows.
    void untranslatedTextIsTheEnglishOne() {
        QString english;
        for (const char* line : kAboutLines)
            english += QString::fromUtf8(line) + QStringLiteral("\r\n");
        // The insertion point, size() - 2, is just before the final CR LF, so the docs text ends
        // the last line.
        english.insert(english.size() - 2, QString::fromUtf8(kAboutDocs)); // after "Docs: ", before its CR LF
        QCOMPARE(AboutText(), english);
    }

    void isModalFixedAndCentredOnTheEditor() {
        whileAboutIsOpen([this](frmAbout* about) {
            QVERIFY(about->isModal());
            QCOMPARE(about->parentWidget(), editor_.get());
            QCOMPARE(about->windowTitle(), QString::fromUtf8(kAboutTitle));
            QCOMPARE(about->size(), QSize(3795 / 15, 1995 / 15));
            // Equal minimum and maximum sizes leave the window no room to be resized.
            QCOMPARE(about->minimumSize(), about->maximumSize());
            QVERIFY(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        });
    }

    // Centred over the editor wherever it stands, even partly past an edge of the screen, where
    // a dialog left to itself would be pushed back onto the screen.
    void centredOnTheEditorWhereverItStands_data() {
        QTest::addColumn<QPoint>("editorAt");
        QTest::newRow("middle of the screen") << QPoint(80, 120);
        // Negative coordinates put part of the editor off the screen.
        QTest::newRow("past the left edge") << QPoint(-300, 100);
        QTest::newRow("past the top edge") << QPoint(100, -150);
    }
    void centredOnTheEditorWhereverItStands() {
        QFETCH(QPoint, editorAt);
        editor_->move(editorAt);
        // Waits, because the window system may apply the move later.
        QTRY_COMPARE(editor_->pos(), editorAt);
        whileAboutIsOpen([this](frmAbout* about) {
            const QPoint offset = about->geometry().center() - editor_->geometry().center();
            // Allows rounding between the two centres. For example, an offset of (1, 1) passes and
            // (2, 1) fails.
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("About at %1,%2; editor centre at %3,%4")
                                    .arg(about->geometry().center().x())
                                    .arg(about->geometry().center().y())
                                    .arg(editor_->geometry().center().x())
                                    .arg(editor_->geometry().center().y())));
        });
    }

    void givesTheFocusBackToTheEditorWhenClosed() {
        QTabBar* tabs = Control<QTabWidget>(*editor_, "tbsOptions")->tabBar();
        QCOMPARE(QApplication::focusWidget(), tabs);
        // While About is open, the focus lies inside it. Once it closes, the editor must be active
        // again, with the focus back on the same tab bar.
        whileAboutIsOpen([](frmAbout* about) { QCOMPARE(QApplication::focusWidget()->window(), about); });
        QTRY_COMPARE(QApplication::activeWindow(), editor_.get());
        QCOMPARE(QApplication::focusWidget(), tabs);
    }

    void textBoxIsLockedWhiteBoldFixedPitchOnBlack() {
        whileAboutIsOpen([](frmAbout* about) {
            QPlainTextEdit* box = about->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"));
            QCOMPARE(box->geometry(), QRect(8, 8, 4935 / 15, 2655 / 15));
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::black));
            QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::white));
            QVERIFY(QFontInfo(box->font()).fixedPitch());
            QVERIFY(QFontInfo(box->font()).bold());
            QCOMPARE(box->font().pointSizeF(), 8.25);

            const QString before = box->toPlainText();
            QTest::keyClicks(box, QStringLiteral("typed"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Return);
            // Typing, Backspace and Return must all leave a read-only box's text unchanged.
            QCOMPARE(box->toPlainText(), before);

            box->selectAll();
            box->copy();
            // Copying still works from a locked box: the whole selection reaches the clipboard
            // unchanged.
            QCOMPARE(QApplication::clipboard()->text(), before);
        });
    }

    // Every line fits in the part of the box that the window does not cut off.
    void everyLineFitsTheVisiblePart() {
        whileAboutIsOpen([](frmAbout* about) {
            QPlainTextEdit* box = about->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"));
            // The part of the box inside the window. For example, a box at x 8 that is 4935 / 15 =
            // 329 wide would end at 336, but in a window 3795 / 15 = 253 wide the visible right
            // edge is 252.
            const QRect visible = about->rect().intersected(box->geometry());
            const QFontMetrics metrics(box->font());
            const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
            // Text starts after the frame and the document margin, so both are added before the
            // first character.
            const int margin = static_cast<int>(box->document()->documentMargin()) + box->frameWidth();
            for (const QString& line : lines)
                QVERIFY2(box->x() + margin + metrics.horizontalAdvance(line) <= visible.right(),
                         qPrintable(line));
            // All the lines together, at one line spacing each, must end above the visible bottom.
            QVERIFY(box->y() + margin + metrics.lineSpacing() * static_cast<int>(lines.size()) <=
                    visible.bottom());
        });
    }

    void blocksTheEditorWhileOpen() {
        QSignalSpy loads(Control<QAction>(*editor_, "mnuFileLoad"), &QAction::triggered);
        whileAboutIsOpen([this](frmAbout*) {
            // A Ctrl+O and a click on the second tab are both sent to the editor while About is
            // modal. The current tab must stay the first one.
            QTest::keySequence(editor_->windowHandle(), QKeySequence(QStringLiteral("Ctrl+O")));
            QTabBar* tabs = Control<QTabWidget>(*editor_, "tbsOptions")->tabBar();
            const QPoint onTab = tabs->mapTo(editor_.get(), tabs->tabRect(1).center());
            QTest::mouseClick(editor_->windowHandle(), Qt::LeftButton, {}, onTab);
            QCOMPARE(Control<QTabWidget>(*editor_, "tbsOptions")->currentIndex() + 1, 1);
        });
        // No trigger of the load action shows that the shortcut never reached the editor.
        QCOMPARE(loads.count(), 0);
    }

    void opensAgainWithTheSameTextInTheSamePlace() {
        QString firstText;
        QRect firstPlace;
        frmAbout* first = nullptr;
        whileAboutIsOpen([&](frmAbout* about) {
            first = about;
            firstText = about->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"))->toPlainText();
            firstPlace = about->geometry();
        });
        whileAboutIsOpen([&](frmAbout* about) {
            // The same pointer means the window is reused, not built anew.
            QCOMPARE(about, first); // at most one About window exists
            QCOMPARE(about->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"))->toPlainText(), firstText);
            QCOMPARE(about->geometry(), firstPlace);
        });
        // The box holds '\n' where AboutText has CR LF, because a plain-text edit separates its
        // lines with '\n'.
        QCOMPARE(firstText, AboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
};

// Builds the application and runs each private slot as a test, with init before it and cleanup
// after it.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
