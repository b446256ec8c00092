// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed window in every language: the same size and places, every caption inside its control and
// its container, no control over another, every inventory slot's caption and every line of About
// where they can be read. A translation that does not fit fails here; it is shortened, never the
// window widened or its font made smaller. CTest runs it at every display scale that Windows offers, and
// the window must be at the scale that the run asks for.
#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "about/frmAbout.h"
#include "editor/editor_layout.h"
#include "editor_test_support.h"
#include "language_rows.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

// The room that a text takes, drawn in `font` with whatever faces stand in for glyphs that it lacks
// (the Japanese ones): its width, and the height of its line or, for `inked`, of its glyphs.
QSize TextSize(const QFont& font, const QString& text, bool inked = false) {
    const QFontMetrics metrics(font);
    const int height = inked ? metrics.tightBoundingRect(text).height()
                             : metrics.boundingRect(QRect(), Qt::TextSingleLine, text).height();
    return {metrics.horizontalAdvance(text), height};
}

QString Fits(const QString& what, const QSize& text, const QRect& room) {
    QString said;
    QDebug(&said) << what << "needs" << text << "and has" << room.size();
    return said;
}

bool Within(const QSize& text, const QRect& room) {
    return text.width() <= room.width() && text.height() <= room.height();
}

} // namespace

class LanguageLayoutTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<frmEditor> editor_;

    QWidget* control(const ControlPlace& place) const {
        return Control<QWidget>(*editor_, qPrintable(ObjectNameOf(place)));
    }

  private slots:
    void cleanup() { editor_.reset(); }

    void theWindowIsAtTheScaleAskedFor() {
        editor_ = ShowEditor();
        CompareWithTheScaleAskedFor(*editor_);
    }

    void windowKeepsItsSize_data() { AddLanguageRows(); }
    void windowKeepsItsSize() {
        const RowLanguage language;
        editor_ = ShowEditor();
        QCOMPARE(editor_->centralWidget()->size(), QSize(kClientWidthTwips / 15, kClientHeightTwips / 15));
        QCOMPARE(editor_->minimumSize(), editor_->maximumSize());
        QCOMPARE(editor_->font().pointSizeF(), 8.25);
    }

    void everyControlStaysInItsPlaceInsideItsContainer_data() { AddLanguageRows(); }
    void everyControlStaysInItsPlaceInsideItsContainer() {
        const RowLanguage language;
        editor_ = ShowEditor();
        for (const ControlPlace& place : EditorLayout()) {
            QWidget* w = control(place);
            QString where;
            QDebug(&where) << ObjectNameOf(place) << "at" << w->geometry() << "in"
                           << w->parentWidget()->rect();
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(where));
            // Only a label sizes itself to its caption; every other control keeps its place and size.
            if (place.kind != ControlKind::Label)
                QVERIFY2(w->pos() == QPoint(place.left / 15, place.top / 15), qPrintable(where));
        }
    }

    // As in English: the panels lie on their tab strips, and the slot scroller stands in front of the
    // item list's last pixel column; nothing else overlaps.
    void noControlCoversAnother_data() { AddLanguageRows(); }
    void noControlCoversAnother() {
        const RowLanguage language;
        editor_ = ShowEditor();
        const auto layout = EditorLayout();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            for (std::size_t j = i + 1; j < layout.size(); ++j) {
                if (qstrcmp(layout[i].container, layout[j].container) != 0)
                    continue;
                if (layout[i].kind == ControlKind::TabStrip && layout[j].kind == ControlKind::Panel)
                    continue;
                QWidget* a = control(layout[i]);
                QWidget* b = control(layout[j]);
                const QRect overlap = a->geometry().intersected(b->geometry());
                if (b == Control<QScrollBar>(*editor_, "vsItem") &&
                    a == Control<QComboBox>(*editor_, "cboItem") && overlap.width() <= 1)
                    continue;
                QVERIFY2(overlap.isEmpty(),
                         qPrintable(a->objectName() + QStringLiteral(" covers ") + b->objectName()));
            }
        }
    }

    void everyCaptionFitsItsControl_data() { AddLanguageRows(); }
    void everyCaptionFitsItsControl() {
        const RowLanguage language;
        editor_ = ShowEditor();
        for (QLabel* label : editor_->findChildren<QLabel*>()) {
            const QSize text = TextSize(label->font(), label->text());
            QVERIFY2(Within(text, label->contentsRect()),
                     qPrintable(Fits(label->objectName(), text, label->contentsRect())));
        }
        for (const char* name : {"chkAilments", "chkJobs"}) {
            auto* box = Control<QCheckBox>(*editor_, name);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            const QSize text = TextSize(box->font(), box->text(), true);
            QVERIFY2(Within(text, room), qPrintable(Fits(box->objectName(), text, room)));
        }
        auto* experience = Control<QLineEdit>(*editor_, "txtExp");
        QStyleOptionFrame option;
        option.initFrom(experience);
        option.lineWidth =
            experience->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, experience);
        const QRect room =
            experience->style()->subElementRect(QStyle::SE_LineEditContents, &option, experience);
        const QSize text = TextSize(experience->font(), experience->text(), true);
        QVERIFY2(Within(text, room), qPrintable(Fits(experience->objectName(), text, room)));

        for (const char* name : {"tbsOptions", "TabStrip1"}) {
            QTabBar* bar = Control<QTabWidget>(*editor_, name)->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                const QSize tab = TextSize(bar->font(), bar->tabText(i));
                QVERIFY2(tab.width() < bar->tabRect(i).width(), qPrintable(bar->tabText(i)));
            }
            QVERIFY(bar->tabRect(bar->count() - 1).right() < Control<QTabWidget>(*editor_, name)->width());
        }
        auto* frame = Control<QGroupBox>(*editor_, "Frame1");
        const QString title = frame->title().replace(QStringLiteral("&&"), QStringLiteral("&"));
        QVERIFY2(TextSize(frame->font(), title).width() < frame->width(), qPrintable(title));

        QMenuBar* bar = editor_->menuBar();
        for (QAction* action : bar->actions())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(action)), qPrintable(action->text()));
    }

    // The slot label is sized once for the widest of its captions: every slot's caption fits it, in front
    // of the item list.
    void everySlotCaptionFits_data() { AddLanguageRows(); }
    void everySlotCaptionFits() {
        const RowLanguage language;
        editor_ = ShowEditor();
        auto* label = Control<QLabel>(*editor_, "lblItem");
        auto* scroller = Control<QScrollBar>(*editor_, "vsItem");
        const QRect place = label->geometry();
        for (int slot = scroller->maximum(); slot >= scroller->minimum(); --slot) {
            scroller->setValue(slot);
            const QSize text = TextSize(label->font(), label->text());
            QVERIFY2(Within(text, label->contentsRect()),
                     qPrintable(Fits(label->text(), text, label->contentsRect())));
            QCOMPARE(label->geometry(), place);
        }
        QVERIFY(place.right() < Control<QComboBox>(*editor_, "cboItem")->x());
    }

    // The window's edge cuts off the About text's right and bottom: every line stays in what is left, and
    // the two credit lines keep their names in one column.
    void everyAboutLineFitsTheVisiblePart_data() { AddLanguageRows(); }
    void everyAboutLineFitsTheVisiblePart() {
        const RowLanguage language;
        editor_ = ShowEditor();
        bool seen = false;
        // Found while About is open, checked once it is closed: a check that fails in there would leave
        // the dialog waiting.
        QStringList cutOff;
        int lastBlock = -1;
        std::array<int, 2> nameColumns{};
        WhenModalAppears<frmAbout>([&](frmAbout* about) {
            seen = true;
            auto* box = about->findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"));
            // Where the box's lines lie, as its own layout placed them, in the About window.
            const QRect visible = about->rect().intersected(box->geometry());
            const QPoint origin = box->mapTo(about, box->viewport()->geometry().topLeft());
            for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
                // The cursor at the line's start stands as high as the line, faces beside the window's own
                // (the Japanese ones) included.
                const QRect start = box->cursorRect(QTextCursor(block));
                const QPoint topLeft = origin + start.topLeft();
                const qreal right = topLeft.x() + block.layout()->lineAt(0).naturalTextWidth();
                if (right > visible.right() + 1)
                    cutOff << QStringLiteral("right: ") + block.text();
                // An empty line shows nothing that could be cut off.
                if (!block.text().isEmpty() && topLeft.y() + start.height() > visible.bottom() + 1)
                    cutOff << QStringLiteral("bottom: ") + block.text();
                lastBlock = block.blockNumber();
            }
            const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
            // Where the names start after a credit's colon, the full-width one of Japanese too.
            auto nameColumn = [&box](const QString& line) {
                static const QRegularExpression colon(QStringLiteral("[:\uFF1A]"));
                qsizetype name = line.indexOf(colon) + 1;
                while (name > 0 && name < line.size() && line.at(name).isSpace())
                    ++name;
                return QFontMetrics(box->font()).horizontalAdvance(line.left(name));
            };
            nameColumns = {nameColumn(lines.at(2)), nameColumn(lines.at(3))};
            about->close();
        });
        Control<QAction>(*editor_, "mnuFileAbout")->trigger();
        QVERIFY(seen);
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral(" | "))));
        QCOMPARE(lastBlock, 8); // the eight lines and the empty one after the last line end
        QVERIFY(nameColumns[0] > 0);
        QCOMPARE(nameColumns[0], nameColumns[1]);
    }
};

QTEST_MAIN(LanguageLayoutTest)
#include "language_layout_test.moc"
