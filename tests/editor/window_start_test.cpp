// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window as the user first sees it: its controls, menus, tab order, and what it
// refuses before a file is loaded; and layout faults that the control table cannot show.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>

#include "about/frmAbout.h"
#include "app/show_centred.h"
#include "editor/editor_layout.h"
#include "editor_test_support.h"
#include "test_support/window_texts.h"

using namespace vexlorn;
using namespace vexlorn::testing;

class WindowStartTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<frmEditor> editor_;

    QWidget* control(const QString& name) const { return editor_->findChild<QWidget*>(name); }

    QWidget* focusTarget(const char* name) const { return FocusTarget(*editor_, name); }

    QFont applicationFont_; // as the application started, before any window was made

  private slots:
    void initTestCase() { applicationFont_ = QApplication::font(); }
    void init() { editor_ = ShowEditor(); }
    void cleanup() { editor_.reset(); }

    void windowIsFixedWithItsCaptionAndClientArea() {
        QCOMPARE(editor_->windowTitle(), QString::fromUtf8(kEditorTitle));
        QCOMPARE(editor_->centralWidget()->size(), QSize(9615 / 15, 3510 / 15));
        QCOMPARE(editor_->minimumSize(), editor_->maximumSize());
        const Qt::WindowFlags flags = editor_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void startsCentredOnTheScreen() {
        frmEditor window;
        ShowCentredOnScreen(window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
        QVERIFY2(
            qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2, // the halves of an odd size round
            qPrintable(
                QStringLiteral("%1 px right, %2 px down of the centre").arg(offset.x()).arg(offset.y())));
    }

    void fontIsArialOrAMetricCompatibleFace() {
        const QFontInfo used(Control<QLineEdit>(*editor_, "txtJob")->font());
        QVERIFY2(QStringList({"Arial", "Liberation Sans", "Arimo"}).contains(used.family()),
                 qPrintable(used.family()));
        QCOMPARE(Control<QLineEdit>(*editor_, "txtJob")->font().pointSizeF(), 8.25);
    }

    // The window's font is its own: windows made after it, such as a text box's menu or the file
    // dialog, keep the application's font.
    void otherWindowsKeepTheApplicationFont() {
        if (applicationFont_ == editor_->font())
            QSKIP("the application's font is the window's here: nothing to tell apart");
        QCOMPARE(QApplication::font(), applicationFont_);
        const frmEditor another;
        QCOMPARE(QApplication::font(), applicationFont_);
        const std::unique_ptr<QMenu> menu(Control<QLineEdit>(another, "txtJob")->createStandardContextMenu());
        QCOMPARE(menu->font(), applicationFont_);
    }

    void menusHaveTheirCaptionsShortcutsAndStates() {
        const QList<QAction*> bar = editor_->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0], Control<QMenu>(*editor_, "mnuFile")->menuAction());
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QCOMPARE(bar[1], Control<QAction>(*editor_, "mnuFileAbout"));
        QCOMPARE(Control<QAction>(*editor_, "mnuFileAbout")->text(), QStringLiteral("&About"));
        QVERIFY(Control<QAction>(*editor_, "mnuFileAbout")->menu() == nullptr); // a command, not a drop-down

        const QList<QAction*> file = Control<QMenu>(*editor_, "mnuFile")->actions();
        QCOMPARE(file.size(), 4);
        QCOMPARE(file[0], Control<QAction>(*editor_, "mnuFileLoad"));
        QCOMPARE(file[1], Control<QAction>(*editor_, "mnuFileSave"));
        QVERIFY(file[2]->isSeparator());
        QCOMPARE(file[3], Control<QAction>(*editor_, "mnuFileExit"));
        QCOMPARE(Control<QAction>(*editor_, "mnuFileLoad")->text(), QStringLiteral("&Load"));
        QCOMPARE(Control<QAction>(*editor_, "mnuFileSave")->text(), QStringLiteral("&Save"));
        QCOMPARE(Control<QAction>(*editor_, "mnuFileExit")->text(), QStringLiteral("&Exit"));
        QCOMPARE(Control<QAction>(*editor_, "mnuFileLoad")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(Control<QAction>(*editor_, "mnuFileSave")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(Control<QAction>(*editor_, "mnuFileLoad")->isEnabled());
        QVERIFY(!Control<QAction>(*editor_, "mnuFileSave")->isEnabled());
        QVERIFY(Control<QAction>(*editor_, "mnuFileExit")->isEnabled());
    }

    void controlsStartWithTheirInitialTextsAndStates() {
        QCOMPARE(Control<QLineEdit>(*editor_, "txtExp")->text(), QStringLiteral("Next time..."));
        QVERIFY(!Control<QLineEdit>(*editor_, "txtExp")->isEnabled());
        for (QLineEdit* box : editor_->findChildren<QLineEdit*>()) {
            if (box != Control<QLineEdit>(*editor_, "txtExp") && box->window() == editor_.get())
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        }
        QVERIFY(!Control<QCheckBox>(*editor_, "chkAilments")->isChecked());
        QVERIFY(!Control<QCheckBox>(*editor_, "chkJobs")->isChecked());
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->count(), 256);
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->currentIndex(), -1);
        QVERIFY(!Control<QComboBox>(*editor_, "cboItem")->isEditable());
        QCOMPARE(Control<QScrollBar>(*editor_, "vsItem")->minimum(), 1);
        QCOMPARE(Control<QScrollBar>(*editor_, "vsItem")->maximum(), 32);
        QCOMPARE(Control<QScrollBar>(*editor_, "vsItem")->value(), 1);
        QCOMPARE(Control<QLabel>(*editor_, "lblItem")->text(), QStringLiteral("Item #01:"));
        QCOMPARE(Control<QGroupBox>(*editor_, "Frame1")->title(), QStringLiteral("Items && Money"));
        QVERIFY(!Control<QWidget>(*editor_, "picOptions")->isEnabled());
        QVERIFY(!Control<QGroupBox>(*editor_, "Frame1")->isEnabled());
        QVERIFY(Control<QWidget>(*editor_, "Picture1")->isEnabled());
        QCOMPARE(Control<QTabWidget>(*editor_, "tbsOptions")->tabBar()->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Control<QTabWidget>(*editor_, "tbsOptions")->tabBar()->tabText(i),
                     QStringLiteral("P.%1").arg(i + 1));
        QCOMPARE(Control<QTabWidget>(*editor_, "tbsOptions")->currentIndex() + 1, 1);
        QCOMPARE(Control<QTabWidget>(*editor_, "TabStrip1")->tabBar()->count(), 1);
        QCOMPARE(Control<QTabWidget>(*editor_, "TabStrip1")->tabBar()->tabText(0), QStringLiteral("Misc."));
    }

    void controlArraysHaveTheirIndices() {
        // Label1 runs from 0 to 20 without 18; Line1 has two rules, the first above the second.
        for (int i = 0; i <= 21; ++i) {
            const auto* label = editor_->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
            QVERIFY2((label != nullptr) == (i != 18 && i != 21), qPrintable(QString::number(i)));
        }
        QVERIFY(editor_->findChild<QFrame*>(QStringLiteral("Line1_2")) == nullptr);
        QVERIFY(Control<QFrame>(*editor_, "Line1_0")->y() < Control<QFrame>(*editor_, "Line1_1")->y());
    }

    void focusStartsOnTheCharacterTabs() { QCOMPARE(QApplication::focusWidget(), focusTarget("tbsOptions")); }

    void beforeALoadTabVisitsOnlyTheTwoTabStrips() {
        QWidget* first = focusTarget("tbsOptions");
        QWidget* second = focusTarget("TabStrip1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
    }

    void onceEnabledTabFollowsTheOrderAndWraps() {
        Control<QWidget>(*editor_, "picOptions")->setEnabled(true);
        Control<QGroupBox>(*editor_, "Frame1")->setEnabled(true);
        const std::vector<const char*> order = {
            "tbsOptions", "txtJob",    "txtLevel", "chkAilments", "txtHPL",    "txtHPR",     "txtSkill",
            "txtSTRL",    "txtSTRR",   "txtAGIL",  "txtAGIR",     "txtVITL",   "txtVITR",    "txtINTL",
            "txtINTR",    "txtSPTL",   "txtSPTR",  "txtATKL",     "txtATKR",   "txtGRDL",    "txtGRDR",
            "txtMagEvd",  "txtMagDef", "txtHit",   "txtEvd",      "TabStrip1", "txtCPoints", "txtMoney",
            "cboItem",    "vsItem",    "chkJobs",  "txtAmount",
        };
        QCOMPARE(QApplication::focusWidget(), focusTarget(order[0]));
        for (std::size_t i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const char* expected = order[i % order.size()];
            QVERIFY2(QApplication::focusWidget() == focusTarget(expected), expected);
        }
        // And back again with Shift+Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), focusTarget(order[order.size() - 1]));
    }

    void disabledContainersRefuseInputBeforeALoad() {
        const QList<QWidget*> inside = {
            Control<QLineEdit>(*editor_, "txtJob"), Control<QLineEdit>(*editor_, "txtHPL"),
            Control<QLineEdit>(*editor_, "txtAmount"), Control<QLineEdit>(*editor_, "txtMoney"),
            Control<QLineEdit>(*editor_, "txtCPoints")};
        for (QWidget* box : inside) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClicks(box, QStringLiteral("42"));
            QVERIFY2(qobject_cast<QLineEdit*>(box)->text().isEmpty(), qPrintable(box->objectName()));
            QVERIFY(!box->hasFocus());
        }
        QTest::mouseClick(Control<QCheckBox>(*editor_, "chkAilments"), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>(*editor_, "chkJobs"), Qt::LeftButton);
        QVERIFY(!Control<QCheckBox>(*editor_, "chkAilments")->isChecked());
        QVERIFY(!Control<QCheckBox>(*editor_, "chkJobs")->isChecked());
        QTest::keyClick(Control<QScrollBar>(*editor_, "vsItem"), Qt::Key_Down);
        QCOMPARE(Control<QScrollBar>(*editor_, "vsItem")->value(), 1);
        QCOMPARE(Control<QComboBox>(*editor_, "cboItem")->currentIndex(), -1);
    }

    void ctrlSDoesNothingBeforeALoad() {
        QSignalSpy saves(Control<QAction>(*editor_, "mnuFileSave"), &QAction::triggered);
        QTest::keySequence(editor_->windowHandle(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(saves.count(), 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void tabClicksBeforeALoadOnlySelectTheTab() {
        QTabBar* tabs = Control<QTabWidget>(*editor_, "tbsOptions")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(Control<QTabWidget>(*editor_, "tbsOptions")->currentIndex() + 1, 3);
        // No record is shown: every box of the page keeps its text from the start.
        for (QLineEdit* box : Control<QWidget>(*editor_, "picOptions")->findChildren<QLineEdit*>()) {
            if (box != Control<QLineEdit>(*editor_, "txtExp"))
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        }
        QCOMPARE(Control<QLineEdit>(*editor_, "txtExp")->text(), QStringLiteral("Next time..."));
        QVERIFY(!Control<QCheckBox>(*editor_, "chkAilments")->isChecked());
    }

    void altAOpensAboutAtOnce() {
        bool sawAbout = false;
        WhenModalAppears<frmAbout>([&sawAbout](frmAbout* about) {
            sawAbout = true;
            about->close();
        });
        QTest::keyClick(editor_->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(sawAbout);
    }

    // Every control lies wholly inside its container.
    void everyControlInsideItsContainer() {
        for (const ControlPlace& place : EditorLayout()) {
            QWidget* w = control(ObjectNameOf(place));
            QVERIFY2(w != nullptr, place.name);
            const QRect inside = w->parentWidget()->rect();
            QString where;
            QDebug(&where) << ObjectNameOf(place) << "at" << w->geometry() << "in" << inside;
            QVERIFY2(inside.contains(w->geometry()), qPrintable(where));
        }
    }

    // Controls of one container never cover each other, but for the panels that lie on their tab
    // strips and the slot scroller, which stands in front of the item list's last pixel column.
    void noControlCoversAnother() {
        const auto layout = EditorLayout();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            for (std::size_t j = i + 1; j < layout.size(); ++j) {
                if (qstrcmp(layout[i].container, layout[j].container) != 0)
                    continue;
                const bool panelOnStrip =
                    layout[i].kind == ControlKind::TabStrip && layout[j].kind == ControlKind::Panel;
                if (panelOnStrip)
                    continue;
                QWidget* a = control(ObjectNameOf(layout[i]));
                QWidget* b = control(ObjectNameOf(layout[j]));
                const QRect overlap = a->geometry().intersected(b->geometry());
                const bool scrollerOnList = b == Control<QScrollBar>(*editor_, "vsItem") &&
                                            a == Control<QComboBox>(*editor_, "cboItem") &&
                                            overlap.width() <= 1;
                if (scrollerOnList)
                    continue;
                QVERIFY2(overlap.isEmpty(),
                         qPrintable(a->objectName() + QStringLiteral(" covers ") + b->objectName()));
            }
        }
    }

    // Every caption and initial text is fully visible in the font actually used.
    void everyCaptionFullyVisible() {
        for (QLabel* label : editor_->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(label->objectName()));
        }
        for (QCheckBox* box :
             {Control<QCheckBox>(*editor_, "chkAilments"), Control<QCheckBox>(*editor_, "chkJobs")}) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect textArea = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= textArea.width(),
                     qPrintable(box->objectName()));
            QVERIFY2(box->fontMetrics().height() <= textArea.height(), qPrintable(box->objectName()));
        }

        QStyleOptionFrame option;
        option.initFrom(Control<QLineEdit>(*editor_, "txtExp"));
        option.lineWidth =
            Control<QLineEdit>(*editor_, "txtExp")
                ->style()
                ->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Control<QLineEdit>(*editor_, "txtExp"));
        const QRect textArea = Control<QLineEdit>(*editor_, "txtExp")
                                   ->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option,
                                                    Control<QLineEdit>(*editor_, "txtExp"));
        const QFontMetrics boxMetrics(Control<QLineEdit>(*editor_, "txtExp")->font());
        QVERIFY(boxMetrics.horizontalAdvance(Control<QLineEdit>(*editor_, "txtExp")->text()) <=
                textArea.width());
        QVERIFY(boxMetrics.height() <= textArea.height());

        for (QTabWidget* strip :
             {Control<QTabWidget>(*editor_, "tbsOptions"), Control<QTabWidget>(*editor_, "TabStrip1")}) {
            QTabBar* bar = strip->tabBar();
            for (int i = 0; i < bar->count(); ++i)
                QVERIFY(QFontMetrics(bar->font()).horizontalAdvance(bar->tabText(i)) <
                        bar->tabRect(i).width());
            QVERIFY(bar->tabRect(bar->count() - 1).right() < strip->width());
        }
        const QFontMetrics frameMetrics(Control<QGroupBox>(*editor_, "Frame1")->font());
        QVERIFY(frameMetrics.horizontalAdvance(QStringLiteral("Items & Money")) <
                Control<QGroupBox>(*editor_, "Frame1")->width());
    }
};

QTEST_MAIN(WindowStartTest)
#include "window_start_test.moc"
