// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands and About as the window takes part in them: it starts Load and Save, asks the
// question before an overwrite, words each outcome, and gives the keyboard back after each dialog.
#include <functional>
#include <utility>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "about/frmAbout.h"
#include "editor/deliberate_answer.h"
#include "editor/file_access.h"
#include "editor/frmEditor.h"
#include "editor/keyboard_keeper.h"
#include "editor/modal_answer.h"
#include "editor/spoken_notice.h"
#include "editor/state_file_commands.h"
#include "state/load_save.h"
#include "state/state_file_error.h"

namespace vexlorn {
namespace {

// What a failed Load tells the user, one whole sentence per step that can fail: %1 is the file,
// %2 the system's reason.
QString LoadFailureMessage(FileStep step) {
    switch (step) {
    case FileStep::Open:
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr("Could not open the state file\n\"%1\":\n%2.\n\nNothing was read from it.");
    case FileStep::Read:
    case FileStep::Write:
    case FileStep::Flush:
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr("Could not read the state file\n\"%1\":\n%2.\n\nNothing was read from it.");
    case FileStep::Close:
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr(
            "Could not close the state file\n\"%1\":\n%2.\n\nEverything in it was read and is shown.");
    }
    return {};
}

// A failed Load of a file whose name is not known: %1 is the reason.
QString UnnamedLoadFailureMessage() {
    //: Shown in a warning box when a web browser's file chooser failed. %1 is the browser's reason, in the
    //: browser's words.
    return frmEditor::tr("Could not open the chosen state file:\n%1.\n\nNothing was read from it.");
}

// What a failed Save tells the user; the edits always stay in the window.
QString SaveFailureMessage(FileStep step) {
    switch (step) {
    case FileStep::Open:
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr("Could not open the state file\n\"%1\":\n%2.\n\n"
                             "Nothing was written. Your edits are kept: you can try Save again.");
    case FileStep::Read:
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr("Could not read the state file\n\"%1\":\n%2.\n\n"
                             "Nothing was written. Your edits are kept: you can try Save again.");
    case FileStep::Write:
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr("Could not write the state file\n\"%1\":\n%2.\n\n"
                             "The file may be partly written. Your edits are kept: you can try Save again.");
    case FileStep::Flush:
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr(
            "Could not flush the state file to the disk\n\"%1\":\n%2.\n\n"
            "The file may not be safely written. Your edits are kept: you can try Save again.");
    case FileStep::Close:
        // The close comes after the write and the flush, which both succeeded.
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr("Could not close the state file\n\"%1\"\nafter saving into it:\n%2.\n\n"
                             "Your edits were written and flushed to the disk; the window still shows them.");
    }
    return {};
}

// A save on the disk whose reload failed: the window shows what the file holds.
QString ReloadFailureMessage(FileStep step) {
    if (step == FileStep::Close)
        //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
        //: reason, in the system's words, on the next.
        return frmEditor::tr(
            "Saved the state file\n\"%1\"\nand read it back, but could not close it:\n%2.\n\n"
            "The window shows what the file holds.");
    //: Shown in a warning box. %1 is the state file's path, shown on a line of its own; %2 the system's
    //: reason, in the system's words, on the next.
    return frmEditor::tr("Saved the state file\n\"%1\",\nbut could not read it back:\n%2.\n\n"
                         "The window shows the values that were saved.");
}

// The places that a save writes, one a line, as the player knows them: the characters by their tabs and
// C Points as the game shows them, the rest in the window's own words.
QString PlaceLines(const SavedPlaces& places) {
    QStringList lines;
    const char* const characterTabs[] = {"P.1", "P.2", "P.3", "P.4"};
    for (int n = 0; n < kCharacterCount; ++n)
        if (places.Has(static_cast<SavedPlace>(static_cast<int>(SavedPlace::Character1) + n)))
            lines << QString::fromLatin1(characterTabs[n]);
    if (places.Has(SavedPlace::Items))
        //: Shown: a line of the list of what a save replaces or what another program wrote during a save: the
        //: inventory, its 32 slots' items and amounts.
        lines << frmEditor::tr("Items");
    if (places.Has(SavedPlace::CPoints))
        lines << QStringLiteral("C Points");
    if (places.Has(SavedPlace::Money))
        lines << QCoreApplication::translate("EditorLayout", "Money");
    if (places.Has(SavedPlace::AllJobs))
        lines << QCoreApplication::translate("EditorLayout", "Have all jobs");
    for (QString& line : lines)
        line.prepend(QStringLiteral("- "));
    return lines.join(QLatin1Char('\n'));
}

// A save whose read-back found another program's values where it wrote: %1 is the file, %2 the places.
QString WrittenMeanwhileMessage() {
    //: Shown in a warning box after a save. %1 is the state file's path, shown on a line of its own; %2 the
    //: list of what the other program wrote, one line each (P.1 to P.4, Items, C Points, Money).
    return frmEditor::tr("Saved the state file\n\"%1\",\nbut another program, such as the emulator, wrote "
                         "to it during the save. The file now holds that program's values in:\n%2\n\n"
                         "The window shows what the file holds; your edits there are not in it.");
}

// Why a save stopped to ask, and what it would write if the user goes on: %1 is the file, %2 what
// Overwrite replaces.
QString SaveQuestion(SaveCheck why) {
    if (why == SaveCheck::FileNotRead)
        //: Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file's path,
        //: shown on a
        //: line of its own.
        return frmEditor::tr(
            "Vexlorn could not read what the state file\n\"%1\"\nholds: the values shown here "
            "did not come from it.\n\n"
            "Saving writes the values shown here over whatever the file holds.");
    //: Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file's path, shown on
    //: a line of its own.
    //: %2 is the list of what the other program changed, one line each (P.1 to P.4, Items, C Points, Money,
    //: Have all jobs).
    return frmEditor::tr(
        "The state file\n\"%1\"\nhas changed on disk since it was loaded: another program, "
        "such as the emulator, has written to it.\n\n"
        "Overwrite replaces what it wrote in these values with the values shown here:\n%2\n\n"
        "Everything else that it wrote is kept.");
}

// A message's %1 and %2: the file as the messages name it, and the system's reason.
QString Filled(const QString& message, const QString& shownPath, const StateFileError& error) {
    return message.arg(shownPath, QString::fromLocal8Bit(error.reason().c_str()));
}

} // namespace

QString frmEditor::shownFile(const QString& path) const {
    return files_->ShownPath(path);
}

QString frmEditor::stateFileName() const {
    return QFileInfo(document_.File()).filePath();
}

void frmEditor::returnFromDialog() {
    // A completion popup of the file dialog can outlive it and keep the keyboard grabbed.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    activateWindow();
    raise();
    keyboardKeeper_->takeActivation();
    QWidget* focus = focusBefore_;
    if (focus != nullptr && focus->window() == this && focus->isEnabled())
        focus->setFocus();
}

void frmEditor::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, this);
    AskModal(
        box, [this](int) { returnFromDialog(); }, AfterAnswer::Delete);
}

void frmEditor::loadStateFile() {
    focusBefore_ = QApplication::focusWidget();
    commands_->Load(
        this, [this] { returnFromDialog(); },
        [this](const LoadOutcome& outcome) {
            if (outcome.kind != LoadOutcome::Kind::Failed)
                return;
            QString message =
                Filled(LoadFailureMessage(outcome.error->step()), shownFile(outcome.path), *outcome.error);
            // A browser may refuse before the player has chosen a file, whose name it then never tells.
            if (outcome.path.isEmpty())
                message = UnnamedLoadFailureMessage().arg(QString::fromStdString(outcome.error->reason()));
            //: Shown: the title of the warning box after Load failed.
            showMessage(QMessageBox::Warning, tr("Load"), message);
        });
}

void frmEditor::askOverwrite(const SaveReport& why, std::function<void(bool)> then) {
    QString text = SaveQuestion(why.check).arg(shownFile(stateFileName()));
    if (why.check == SaveCheck::FileChanged)
        text = text.arg(PlaceLines(why.changed));
    //: Shown: the title of the save question and of the warning boxes after Save failed.
    auto* question = new QMessageBox(QMessageBox::Warning, tr("Save"), text, QMessageBox::NoButton, this);
    const QAbstractButton* overwrite = question->addButton(
        //: Shown: the save question's button that saves anyway (Cancel, beside it, is Qt's own); "&" marks
        //: its access key.
        tr("&Overwrite"), QMessageBox::DestructiveRole);
    question->addButton(QMessageBox::Cancel);
    question->setDefaultButton(QMessageBox::Cancel);
    question->setEscapeButton(QMessageBox::Cancel); // also what closing the box means
    AnswerOnlyOnPurpose(question);
    AskModal(
        question,
        [this, question, overwrite, then = std::move(then)](int) {
            const bool answer = question->clickedButton() == overwrite;
            returnFromDialog();
            then(answer);
        },
        AfterAnswer::Delete);
}

void frmEditor::saveStateFile() {
    focusBefore_ = QApplication::focusWidget();
    commands_->Save([this](const SaveReport& why,
                           std::function<void(bool)> answer) { askOverwrite(why, std::move(answer)); },
                    [this](const SaveOutcome& outcome) { reportSave(outcome); });
}

void frmEditor::reportSave(const SaveOutcome& outcome) {
    const QString file = shownFile(stateFileName());
    const QString name = QFileInfo(stateFileName()).fileName();
    switch (outcome.kind) {
    case SaveOutcome::Kind::Cancelled:
        return;
    case SaveOutcome::Kind::Failed:
        return showMessage(QMessageBox::Warning, tr("Save"),
                           Filled(SaveFailureMessage(outcome.error->step()), file, *outcome.error));
    case SaveOutcome::Kind::NotReadBack:
        // The window shows what the file holds: the values saved, or those read back.
        return showMessage(QMessageBox::Warning, tr("Save"),
                           Filled(ReloadFailureMessage(outcome.error->step()), file, *outcome.error));
    case SaveOutcome::Kind::Saved:
    case SaveOutcome::Kind::HandedBack:
        break;
    }
    if (!outcome.report.notAsWritten.None())
        // "Saved" would claim values that the file no longer holds.
        return showMessage(QMessageBox::Warning, tr("Save"),
                           WrittenMeanwhileMessage().arg(file, PlaceLines(outcome.report.notAsWritten)));
    if (outcome.kind == SaveOutcome::Kind::Saved) {
        // A failure shows a message box; a success changes nothing that can be seen, so a screen reader is
        // told.
        //: Spoken only: a screen reader says it after a save. %1 is the state file's name.
        notice_->say(tr("Saved %1.").arg(name));
        return;
    }
    // Where the file did not go back in place, it came as a download, and a message says so.
    const FileAccess::HandedBack& back = outcome.handedBack;
    switch (back.outcome) {
    case FileAccess::HandedBack::Outcome::InPlace:
        return;
    case FileAccess::HandedBack::Outcome::Download:
        return showMessage(
            QMessageBox::Information, tr("Save"),
            //: Shown after a save in a web browser that lets no page write into a file. %1 is the state
            //: file's name.
            tr("This browser does not let web pages write into your files, so the saved state file "
               "comes as a download named \"%1\".\n\n"
               "Put it in place of the old one, in the folder where the emulator reads its state files.")
                .arg(name));
    case FileAccess::HandedBack::Outcome::DownloadAfterFailure:
        return showMessage(
            QMessageBox::Warning, tr("Save"),
            //: Shown after a save in a web browser. %1 is the state file's name, on a line of its
            //: own; %2 the browser's reason, in the browser's words, on the next.
            tr("Could not write into the state file\n\"%1\":\n%2.\n\n"
               "The saved state file comes as a download of the same name instead. Put it in place "
               "of the old one, in the folder where the emulator reads its state files.")
                .arg(name, QString::fromStdString(back.reason)));
    case FileAccess::HandedBack::Outcome::Failed: {
        const StateFileError error(FileStep::Read, document_.File(), back.reason);
        return showMessage(QMessageBox::Warning, tr("Save"),
                           Filled(SaveFailureMessage(FileStep::Read), file, error));
    }
    }
}

void frmEditor::showAbout() {
    focusBefore_ = QApplication::focusWidget();
    if (about_ == nullptr)
        about_ = new frmAbout(this);
    AskModal(about_, [this](int) { returnFromDialog(); });
}

} // namespace vexlorn
