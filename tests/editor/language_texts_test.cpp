// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's texts in every language: each translation file complete, every text that the windows
// show marked for translation and shown in the row's language, the game's terms as the game shows them,
// and a screen reader's names in that language too.
#include <algorithm>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <utility>

#include "about/frmAbout.h"
#include "editor/editor_layout.h"
#include "editor_test_support.h"
#include "language_rows.h"
#include "translation_files.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

// The game's own terms: shown as the game shows them in every language.
const QSet<QString> kGameTerms = {
    "P.1",  "P.2",  "P.3",  "P.4",    "HP:",    "STR:",      "AGI:",    "VIT:",      "INT:",
    "SPT:", "ATK:", "GRD:", "Hit %:", "Evd %:", "MagEvd %:", "MagDef:", "C Points:", "C Points"};

using ShownText = std::pair<QString, QString>; // where it is shown, and the text

// Every text that the editor window and About show, in one order whatever the language: the titles,
// the menus, each control's caption and screen-reader name, the slot label at a later slot, the credits.
QList<ShownText> ShownTexts(frmEditor& editor) {
    QList<ShownText> texts;
    texts << ShownText{"title", editor.windowTitle()};
    for (QAction* action : editor.menuBar()->actions())
        texts << ShownText{action->objectName() + QStringLiteral(" in the menu bar"), action->text()};
    for (QAction* action : Control<QMenu>(editor, "mnuFile")->actions()) {
        if (!action->isSeparator())
            texts << ShownText{action->objectName(), action->text()};
    }
    for (const ControlPlace& place : EditorLayout()) {
        const QString name = ObjectNameOf(place);
        QWidget* control = Control<QWidget>(editor, qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(control))
            texts << ShownText{name, label->text()};
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            texts << ShownText{name, box->text()};
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            texts << ShownText{name, frame->title()};
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            texts << ShownText{name, edit->text()};
        if (auto* strip = qobject_cast<QTabWidget*>(control)) {
            for (int i = 0; i < strip->count(); ++i)
                texts << ShownText{name + QStringLiteral(" tab"), strip->tabText(i)};
            control = strip->tabBar();
        }
        texts << ShownText{name + QStringLiteral(" for a screen reader"), control->accessibleName()};
    }
    Control<QScrollBar>(editor, "vsItem")->setValue(2);
    texts << ShownText{"lblItem at slot 2", Control<QLabel>(editor, "lblItem")->text()};

    const frmAbout about(&editor);
    texts << ShownText{"About's title", about.windowTitle()};
    // Raw: the plain text would give a no-break space (French puts one before a colon) as a space.
    const QString credits =
        about.findChild<QPlainTextEdit*>(QStringLiteral("txtAbout"))->document()->toRawText();
    for (const QString& line : credits.split(QChar::ParagraphSeparator))
        texts << ShownText{"About's text", line};

    texts.removeIf([](const ShownText& text) { return text.second.isEmpty(); });
    return texts;
}

// A text's source in the translation file: the same text, or one whose %1 stands for what the window
// filled in (a slot's number, the version, a folder), returned as the second element.
std::optional<std::pair<TranslatedText, QString>> SourceOf(const QString& shown,
                                                           const QList<TranslatedText>& texts) {
    for (const TranslatedText& text : texts) {
        if (text.source == shown)
            return std::pair{text, QString()};
        if (!text.source.contains(QStringLiteral("%1")))
            continue;
        QStringList parts = text.source.split(QStringLiteral("%1"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        const QString pattern = parts.join(QStringLiteral("(.+)"));
        const QRegularExpressionMatch match =
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(shown);
        if (match.hasMatch())
            return std::pair{text, match.captured(1)};
    }
    return std::nullopt;
}

// The access key that a caption marks with a single "&", or 0.
int Mnemonics(const QString& text) {
    return static_cast<int>(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

} // namespace

class LanguageTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void translationsAreCompleteAndKeepTheirPlaceholders_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages.mid(1))
            QTest::newRow(qPrintable(language)) << language;
    }
    void translationsAreCompleteAndKeepTheirPlaceholders() {
        QFETCH(QString, language);
        const QList<TranslatedText> texts = ReadTranslationFile(TranslationFile(language));
        QVERIFY2(!texts.isEmpty(), qPrintable(TranslationFile(language)));
        const QList<TranslatedText> german = ReadTranslationFile(TranslationFile(QStringLiteral("de")));
        QCOMPARE(texts.size(), german.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const TranslatedText& text = texts.at(i);
            const QByteArray what = (text.context + QStringLiteral(": ") + text.source).toUtf8();
            QCOMPARE(text.source, german.at(i).source); // every file holds the same texts
            QVERIFY2(text.state.isEmpty(), what.constData());
            for (const QString& form : text.forms) { // a count has a form for each plural form
                QVERIFY2(!form.isEmpty(), what.constData());
                for (const QString& placeholder :
                     {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%n")})
                    QVERIFY2(form.count(placeholder) == text.source.count(placeholder), what.constData());
            }
            QVERIFY2(Mnemonics(text.translation) == Mnemonics(text.source), what.constData());
            QVERIFY2(text.translation.count(QStringLiteral("&&")) <= text.source.count(QStringLiteral("&&")),
                     what.constData());
        }
    }

    // A translator reads each caption's width beside it: the comment says the room that the layout table
    // gives the caption, so that a change of the table that forgets the comment fails here.
    void everyCaptionTellsTranslatorsItsWidth() {
        const QList<TranslatedText> texts = ReadTranslationFile(TranslationFile(QStringLiteral("de")));
        int captions = 0;
        for (const ControlPlace& place : EditorLayout()) {
            if (place.kind != ControlKind::Label && place.kind != ControlKind::CheckBox &&
                place.kind != ControlKind::Frame)
                continue;
            const QString caption = QString::fromUtf8(place.caption);
            const auto text = std::find_if(texts.begin(), texts.end(), [&](const TranslatedText& t) {
                return t.context == QLatin1String("EditorLayout") && t.source == caption;
            });
            if (text == texts.end())
                continue; // a game term, shown as it stands
            const QString width = QStringLiteral("%1 px wide").arg(place.width / 15);
            QVERIFY2(text->comment.contains(width),
                     qPrintable(caption + QStringLiteral(": \"") + text->comment +
                                QStringLiteral("\" lacks ") + width));
            ++captions;
        }
        QVERIFY(captions >= 10);
    }

    // What the English window shows is either the game's own term or a text of the translation files.
    void everyShownTextIsMarkedForTranslation() {
        const QList<TranslatedText> texts = ReadTranslationFile(TranslationFile(QStringLiteral("de")));
        frmEditor editor;
        for (const auto& [where, text] : ShownTexts(editor)) {
            const QString said = where + QStringLiteral(": ") + text;
            QVERIFY2(kGameTerms.contains(text) || SourceOf(text, texts).has_value(), qPrintable(said));
        }
    }

    // The window in each language shows, in every place, the translation of what the English window
    // shows there, and the game's terms unchanged.
    void everyShownTextIsInTheLanguage_data() { AddLanguageRows(); }
    void everyShownTextIsInTheLanguage() {
        QFETCH(QString, language);
        const QList<ShownText> english = [] {
            frmEditor editor;
            return ShownTexts(editor);
        }();
        const QList<TranslatedText> texts = ReadTranslationFile(
            TranslationFile(language == QLatin1String("en") ? QStringLiteral("de") : language));
        const RowLanguage installed;
        frmEditor editor;
        const QList<ShownText> shown = ShownTexts(editor);
        QCOMPARE(shown.size(), english.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const auto& [where, text] = english.at(i);
            QString expected = text;
            if (!installed.isEnglish() && !kGameTerms.contains(text)) {
                const auto source = SourceOf(text, texts);
                QVERIFY2(source.has_value(), qPrintable(text));
                expected = source->first.translation;
                if (!source->second.isEmpty())
                    expected = expected.arg(source->second);
            }
            QCOMPARE(shown.at(i).first, where);
            QVERIFY2(
                shown.at(i).second == expected,
                qPrintable(
                    QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(where, shown.at(i).second, expected)));
        }
    }

    // A screen reader names every control that takes the keyboard in the row's language, no two alike,
    // and each box by its label's word, as in English.
    void screenReaderNamesAreOwnAndCarryTheLabels_data() { AddLanguageRows(); }
    void screenReaderNamesAreOwnAndCarryTheLabels() {
        const RowLanguage language;
        const QTemporaryDir folder;
        const auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, folder.filePath(QStringLiteral("party.st0")),
                            QByteArray(kHeadLength, '\1')));
        QHash<QString, QString> owners;
        for (QWidget* control : editor->findChildren<QWidget*>()) {
            if (control->window() != editor.get() || !control->isVisibleTo(editor.get()) ||
                (control->focusPolicy() & Qt::TabFocus) == 0)
                continue;
            const QString name = AccessibleName(control);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!owners.contains(name), qPrintable(name));
            owners.insert(name, control->objectName());
        }
        QVERIFY(owners.size() >= 32);
        for (QLabel* label : editor->findChildren<QLabel*>()) {
            QWidget* box = label->buddy();
            if (box == nullptr || qobject_cast<QComboBox*>(box) != nullptr || label->window() != editor.get())
                continue;
            const QString word =
                label->text().remove(QLatin1Char(':')).remove(QStringLiteral(" %")).trimmed();
            QVERIFY2(AccessibleName(box).contains(word),
                     qPrintable(AccessibleName(box) + QStringLiteral(" lacks ") + word));
        }
    }
};

QTEST_MAIN(LanguageTextsTest)
#include "language_texts_test.moc"
