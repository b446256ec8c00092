// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands and About: the open-file dialog, loading, saving, and giving the
// keyboard back to the window after each dialog.
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include "about/frmAbout.h"
#include "editor/create_control.h"
#include "editor/deliberate_answer.h"
#include "editor/editor_controls.h"
#include "editor/frmEditor.h"
#include "editor/input_hold.h"
#include "editor/keyboard_keeper.h"
#include "editor/modal_answer.h"
#include "editor/spoken_notice.h"
#include "state/load_save.h"
#include "state/state_file_error.h"
#ifdef Q_OS_WASM
#include "editor/browser_files.h"
#endif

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

// The chosen file's path as the system names it: no conversion through a code page can lose a
// character of it.
std::filesystem::path StatePath(const QString& fileName) {
    return QFileInfo(fileName).filesystemFilePath();
}

// A file as the messages name it: its path as the system writes it; in a browser, where the path is
// that of the page's copy, the file's own name.
QString ShownPath(const QString& path) {
#ifdef Q_OS_WASM
    return QFileInfo(path).fileName();
#else
    return QDir::toNativeSeparators(path);
#endif
}

QString Filled(const QString& message, const QString& path, const StateFileError& error) {
    return message.arg(ShownPath(path), QString::fromLocal8Bit(error.reason().c_str()));
}

// Shows the busy pointer over the whole screen for as long as it lives, whichever way the file
// routine that it guards ends.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

QString frmEditor::stateFileName() const {
    return QFileInfo(document_.File()).filePath();
}

QFileDialog* frmEditor::OSdlg() {
    if (fileDialog_ == nullptr) {
        fileDialog_ = new QFileDialog(this);
        fileDialog_->setObjectName(QStringLiteral("OSdlg"));
        // Only the description is translated: the pattern is the files' own.
        //: Shown: the kind of file in the file dialog's filter; Nesticle is the emulator and stays.
        fileDialog_->setNameFilter(tr("Nesticle States") + QStringLiteral(" (*.st*)"));
        fileDialog_->setFileMode(QFileDialog::AnyFile); // a typed name that does not exist is created
        fileDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        fileDialog_->setOption(QFileDialog::DontUseNativeDialog);
    }
    return fileDialog_;
}

void frmEditor::returnFromDialog(QWidget* focusBefore) {
    // A completion popup of the file dialog can outlive it and keep the keyboard grabbed.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    activateWindow();
    raise();
    keyboardKeeper_->takeActivation();
    if (focusBefore != nullptr && focusBefore->window() == this && focusBefore->isEnabled())
        focusBefore->setFocus();
}

void frmEditor::showWarning(const QString& title, const QString& text, QWidget* focusBefore) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    AskModal(
        box, [this, focusBefore](int) { returnFromDialog(focusBefore); }, AfterAnswer::Delete);
}

void frmEditor::chooseStateFile(std::function<void(const QString&)> then) {
#ifdef Q_OS_WASM
    // The browser's own chooser; the chosen file is read into the page, and its copy is what loads.
    QWidget* focusBefore = QApplication::focusWidget();
    ChooseBrowserFile([this, focusBefore, then = std::move(then)](const BrowserAnswer& answer) {
        if (answer.outcome == BrowserAnswer::Outcome::Failed) {
            const StateFileError error(FileStep::Open, std::filesystem::path(), answer.text);
            showWarning(tr("Load"), Filled(LoadFailureMessage(error.step()), QString(), error), focusBefore);
            return;
        }
        then(answer.outcome == BrowserAnswer::Outcome::Done ? QString::fromStdString(answer.text)
                                                            : QString());
    });
#else
    QFileDialog* dialog = OSdlg();
    AskModal(dialog, [dialog, then = std::move(then)](int result) {
        const bool chosen = result == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
        then(chosen ? dialog->selectedFiles().constFirst() : QString());
    });
#endif
}

void frmEditor::loadStateFile() {
    QWidget* focusBefore = QApplication::focusWidget();
    chooseStateFile([this, focusBefore](const QString& fileName) {
        returnFromDialog(focusBefore);
        if (fileName.isEmpty())
            return; // a cancelled choice changes nothing, not even the file that Save writes
        try {
            const InputHold hold;
            const BusyPointer busy;
            LoadState(StatePath(fileName), document_); // the document's listener shows it, also when it fails
        } catch (const StateFileError& error) {
            //: Shown: the title of the warning box after Load failed.
            showWarning(tr("Load"), Filled(LoadFailureMessage(error.step()), fileName, error), focusBefore);
        }
    });
}

void frmEditor::askOverwrite(const SaveReport& why, std::function<void(bool)> then) {
    QString text = SaveQuestion(why.check).arg(ShownPath(stateFileName()));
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
        [question, overwrite, then = std::move(then)](int) { then(question->clickedButton() == overwrite); },
        AfterAnswer::Delete);
}

void frmEditor::saveStateFile() {
    trySave(IfFileChanged::Stop, QApplication::focusWidget());
}

void frmEditor::trySave(IfFileChanged ifChanged, QWidget* focusBefore) {
#ifdef Q_OS_WASM
    // What the chosen file holds now, so that the check sees what the emulator wrote meanwhile.
    const std::filesystem::path path = StatePath(stateFileName());
    RefreshBrowserFile(path, [this, ifChanged, focusBefore, path](const BrowserAnswer& answer) {
        if (answer.outcome != BrowserAnswer::Outcome::Failed) {
            saveChecked(ifChanged, focusBefore);
            return;
        }
        const StateFileError error(FileStep::Read, path, answer.text);
        showWarning(tr("Save"), Filled(SaveFailureMessage(error.step()), stateFileName(), error),
                    focusBefore);
    });
#else
    saveChecked(ifChanged, focusBefore);
#endif
}

void frmEditor::saveChecked(IfFileChanged ifChanged, QWidget* focusBefore) {
    const std::optional<SaveReport> report = writeStateFile(ifChanged, focusBefore);
    if (!report)
        return;
    if (report->check == SaveCheck::Passed) {
        finishSave(*report, focusBefore);
        return;
    }
    askOverwrite(*report, [this, focusBefore](bool overwrite) {
        returnFromDialog(focusBefore);
        if (overwrite)
            trySave(IfFileChanged::Overwrite, focusBefore);
    });
}

std::optional<SaveReport> frmEditor::writeStateFile(IfFileChanged ifChanged, QWidget* focusBefore) {
    // The read-back after the write replaces the document, and its listener shows every box again:
    // what the file holds, with anything that another program wrote meanwhile.
    try {
        const InputHold hold;
        const BusyPointer busy;
        return SaveState(document_, ifChanged);
    } catch (const ReloadAfterSaveError& error) {
        // The window shows what the file holds: the values saved, or those read back.
        showWarning(tr("Save"), Filled(ReloadFailureMessage(error.step()), stateFileName(), error),
                    focusBefore);
    } catch (const StateFileError& error) {
        showWarning(tr("Save"), Filled(SaveFailureMessage(error.step()), stateFileName(), error),
                    focusBefore);
    }
    return std::nullopt;
}

void frmEditor::sayFileSaved() {
    // A failure shows a message box; a success changes nothing that can be seen, so a screen reader is told.
    //: Spoken only: a screen reader says it after a save. %1 is the state file's name.
    notice_->say(tr("Saved %1.").arg(QFileInfo(stateFileName()).fileName()));
}

void frmEditor::finishSave(const SaveReport& report, QWidget* focusBefore) {
    if (!report.notAsWritten.None()) {
        // "Saved" would claim values that the file no longer holds.
        showWarning(
            tr("Save"),
            WrittenMeanwhileMessage().arg(ShownPath(stateFileName()), PlaceLines(report.notAsWritten)),
            focusBefore);
        return;
    }
#ifdef Q_OS_WASM
    handBackSavedFile(focusBefore);
#else
    sayFileSaved();
#endif
}

#ifdef Q_OS_WASM
void frmEditor::handBackSavedFile(QWidget* focusBefore) {
    const std::filesystem::path path = StatePath(stateFileName());
    WriteBrowserFileInPlace(path, [this, focusBefore, path](const BrowserAnswer& answer) {
        const QString name = QFileInfo(stateFileName()).fileName();
        if (answer.outcome == BrowserAnswer::Outcome::Done) {
            sayFileSaved();
            return;
        }
        // Where the file did not go back in place, it comes as a download, and a message says so.
        try {
            DownloadBrowserFile(path);
        } catch (const StateFileError& error) {
            showWarning(tr("Save"), Filled(SaveFailureMessage(error.step()), stateFileName(), error),
                        focusBefore);
            return;
        }
        if (answer.outcome == BrowserAnswer::Outcome::Nothing) {
            auto* box = new QMessageBox(
                QMessageBox::Information, tr("Save"),
                //: Shown after a save in a web browser that lets no page write into a file. %1 is the state
                //: file's name.
                tr("This browser does not let web pages write into your files, so the saved state file "
                   "comes as a download named \"%1\".\n\n"
                   "Put it in place of the old one, in the folder where the emulator reads its state files.")
                    .arg(name),
                QMessageBox::Ok, this);
            AskModal(
                box, [this, focusBefore](int) { returnFromDialog(focusBefore); }, AfterAnswer::Delete);
            return;
        }
        showWarning(tr("Save"),
                    //: Shown after a save in a web browser. %1 is the state file's name, on a line of its
                    //: own; %2 the browser's reason, in the browser's words, on the next.
                    tr("Could not write into the state file\n\"%1\":\n%2.\n\n"
                       "The saved state file comes as a download of the same name instead. Put it in place "
                       "of the old one, in the folder where the emulator reads its state files.")
                        .arg(name, QString::fromStdString(answer.text)),
                    focusBefore);
    });
}
#endif

void frmEditor::showAbout() {
    QWidget* focusBefore = QApplication::focusWidget();
    if (about_ == nullptr)
        about_ = new frmAbout(this);
    AskModal(about_, [this, focusBefore](int) { returnFromDialog(focusBefore); });
}

} // namespace vexlorn
