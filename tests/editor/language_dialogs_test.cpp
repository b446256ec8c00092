// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs in every language: the menus' access keys, a failed load's message, the question before a
// save replaces another program's change, and Qt's own file dialog and buttons, all in the row's language.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QWindow>
#include <algorithm>

#include "editor_test_support.h"
#include "language_rows.h"

using namespace vexlorn;
using namespace vexlorn::testing;

namespace {

QString Editor(const char* english) {
    return QCoreApplication::translate("vexlorn::frmEditor", english);
}

// Qt's own words, in Qt's translation for the language installed.
QString QtText(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

// The texts' access keys, none of them twice; texts without one are left out.
bool AccessKeysUnique(const QStringList& texts) {
    QSet<int> keys;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        if (keys.contains(key[0].toCombined()))
            return false;
        keys.insert(key[0].toCombined());
    }
    return true;
}

QStringList TextsOf(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

// A translated text of the row's language differs from its English one; English shows it as it is.
void ExpectTranslated(const RowLanguage& language, const QString& shown, const char* english) {
    if (language.isEnglish())
        QCOMPARE(shown, QString::fromUtf8(english));
    else
        QVERIFY2(shown != QString::fromUtf8(english), english);
}

} // namespace

class LanguageDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void menusHaveOneAccessKeyForEachCommand_data() { AddLanguageRows(); }
    void menusHaveOneAccessKeyForEachCommand() {
        const RowLanguage language;
        const frmEditor editor;
        const QList<QAction*> bar = editor.menuBar()->actions();
        const QList<QAction*> file = Control<QMenu>(editor, "mnuFile")->actions();
        for (const QAction* action : bar + file) {
            if (!action->isSeparator())
                QVERIFY2(!QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
        }
        QVERIFY2(AccessKeysUnique(TextsOf(bar)), qPrintable(TextsOf(bar).join(QLatin1Char(' '))));
        QVERIFY2(AccessKeysUnique(TextsOf(file)), qPrintable(TextsOf(file).join(QLatin1Char(' '))));
    }

    // The question before a save replaces what another program wrote, with its buttons: the editor's
    // Overwrite and Qt's Cancel, each with an access key of its own. It names what Overwrite replaces, and
    // only a deliberate answer overwrites: a character typed as into a box (the access letter alone, or
    // "&O17") answers nothing; Alt with the access letter does.
    void theChangedFileQuestionIsInTheLanguage_data() { AddLanguageRows(); }
    void theChangedFileQuestionIsInTheLanguage() {
        const RowLanguage language;
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("party.st0"));
        const auto editor = ShowEditor();
        QVERIFY(LoadFixture(*editor, path, QByteArray(kHeadLength, '\1')));
        QByteArray theirs = ReadFile(path);
        PutLittleEndian(theirs, kMoney, 4242, 4); // the emulator saved meanwhile
        QVERIFY(WriteFile(path, theirs));

        QString title, text;
        QStringList buttons;
        WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        Trigger(*editor, "mnuFileSave");
        const char* question =
            "The state file\n\"%1\"\nhas changed on disk since it was loaded: another program, "
            "such as the emulator, has written to it.\n\n"
            "Overwrite replaces what it wrote in these values with the values shown here:\n%2\n\n"
            "Everything else that it wrote is kept.";
        const QString money = QStringLiteral("- ") + QCoreApplication::translate("EditorLayout", "Money");
        QCOMPARE(text, Editor(question).arg(Shown(path), money));
        ExpectTranslated(language, Editor(question), question);
        QCOMPARE(title, Editor("Save"));
        QVERIFY(buttons.contains(Editor("&Overwrite")));
        ExpectTranslated(language, Editor("&Overwrite"), "&Overwrite");
        QVERIFY(buttons.contains(QtText("QPlatformTheme", "Cancel")));
        ExpectTranslated(language, QtText("QPlatformTheme", "Cancel"), "Cancel");
        QVERIFY2(AccessKeysUnique(buttons), qPrintable(buttons.join(QLatin1Char(' '))));
        QCOMPARE(ReadFile(path), theirs); // Escape wrote nothing

        const Qt::Key letter = QKeySequence::mnemonic(Editor("&Overwrite"))[0].key();
        const int shownMoney = Control<QLineEdit>(*editor, "txtMoney")->text().toInt();
        QString answered; // the first key that started to press a button
        WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
            QWindow* window = box->windowHandle();
            // A button that a key presses goes down at once and is clicked a moment later.
            auto pressed = [box] {
                const QList<QAbstractButton*> all = box->buttons();
                return std::any_of(all.begin(), all.end(),
                                   [](const QAbstractButton* b) { return b->isDown(); });
            };
            auto type = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& what) {
                // As the system delivers keys: to the focused button, and on to the box.
                QTest::keyClick(window, key, modifiers);
                if (answered.isEmpty() && (pressed() || !box->isVisible()))
                    answered = what;
            };
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                type(letter, modifiers, QStringLiteral("the access letter"));
                for (char32_t typed = U'!'; typed <= U'~'; ++typed)
                    type(static_cast<Qt::Key>(QChar::toUpper(typed)), modifiers, QString(QChar(typed)));
            }
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("&O17o"));
            if (answered.isEmpty() && (pressed() || !box->isVisible()))
                answered = QStringLiteral("&O17o typed as into a box");
            if (!answered.isEmpty() || ReadFile(path) != theirs) {
                box->reject();
                return;
            }
            QTest::keyClick(window, letter, Qt::AltModifier);
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }))
                box->reject();
        });
        Trigger(*editor, "mnuFileSave");
        QVERIFY2(answered.isEmpty(), qPrintable(QStringLiteral("answered by ") + answered));
        QCOMPARE(ByteAt(ReadFile(path), kMoney), shownMoney & 0xFF); // Alt and the letter overwrote
    }

    // A load that fails says so in the row's language, under the command's name, with Qt's OK.
    void aFailedLoadSaysItInTheLanguage_data() { AddLanguageRows(); }
    void aFailedLoadSaysItInTheLanguage() {
        const RowLanguage language;
        const QTemporaryDir folder;
        const QString path =
            folder.filePath(QStringLiteral("missing/party.st0")); // in a folder that is not there
        const auto editor = ShowEditor();
        QString title, text;
        QStringList buttons;
        WhenModalAppears<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->accept();
        });
        LoadThroughDialog(*editor, path);
        const char* message = "Could not open the state file\n\"%1\":\n%2.\n\nNothing was read from it.";
        const QString expected = Editor(message);
        ExpectTranslated(language, expected, message);
        QVERIFY2(text.startsWith(expected.left(expected.indexOf(QStringLiteral("%1")))), qPrintable(text));
        QVERIFY2(text.contains(Shown(path)), qPrintable(text));
        QVERIFY2(text.endsWith(expected.mid(expected.indexOf(QStringLiteral("%2")) + 2)), qPrintable(text));
        QCOMPARE(title, Editor("Load"));
        ExpectTranslated(language, title, "Load");
        QCOMPARE(buttons, QStringList{QtText("QPlatformTheme", "OK")});
    }

    // Qt's file dialog speaks the row's language too, and offers the state files under their name in it.
    void theFileDialogIsInTheLanguage_data() { AddLanguageRows(); }
    void theFileDialogIsInTheLanguage() {
        const RowLanguage language;
        const auto editor = ShowEditor();
        QString title, filter, nameLabel;
        QStringList buttons;
        WhenModalAppears<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            filter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
            nameLabel = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
            for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                buttons << button->text();
            dialog->reject();
        });
        Trigger(*editor, "mnuFileLoad");
        QCOMPARE(filter, Editor("Nesticle States") + QStringLiteral(" (*.st*)"));
        ExpectTranslated(language, Editor("Nesticle States"), "Nesticle States");
        QCOMPARE(title, QtText("QFileDialog", "Open"));
        ExpectTranslated(language, title, "Open");
        QCOMPARE(nameLabel, QtText("QFileDialog", "File &name:"));
        ExpectTranslated(language, nameLabel, "File &name:");
        QVERIFY2(buttons.contains(QtText("QFileDialog", "&Open")),
                 qPrintable(buttons.join(QLatin1Char(' '))));
        ExpectTranslated(language, QtText("QFileDialog", "&Open"), "&Open");
        QVERIFY2(buttons.contains(QtText("QPlatformTheme", "Cancel")),
                 qPrintable(buttons.join(QLatin1Char(' '))));
        QVERIFY2(AccessKeysUnique(buttons), qPrintable(buttons.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(LanguageDialogsTest)
#include "language_dialogs_test.moc"
