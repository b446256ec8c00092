// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands and About: the open-file dialog, loading, saving, and giving the
// keyboard back to the window after each dialog.
#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "about/frmAbout.h"
#include "editor/create_control.h"
#include "editor/editor_controls.h"
#include "editor/editor_state_panel.h"
#include "editor/frmEditor.h"
#include "editor/keyboard_keeper.h"
#include "editor/spoken_notice.h"
#include "state/load_save.h"
#include "state/state_file_error.h"

namespace vexlorn {
namespace {

// What a failed Load tells the user, one whole sentence per step that can fail: %1 is the file,
// %2 the system's reason.
QString LoadFailureMessage(FileStep step) {
    switch (step) {
    case FileStep::Open:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr("Could not open the state file\n\"%1\":\n%2.\n\nNothing was read from it.");
    case FileStep::Read:
    case FileStep::Write:
    case FileStep::Flush:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr("Could not read the state file\n\"%1\":\n%2.\n\nNothing was read from it.");
    case FileStep::Close:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr(
            "Could not close the state file\n\"%1\":\n%2.\n\nEverything in it was read and is shown.");
    }
    return {};
}

// What a failed Save tells the user; the edits always stay in the window.
QString SaveFailureMessage(FileStep step) {
    switch (step) {
    case FileStep::Open:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr("Could not open the state file\n\"%1\":\n%2.\n\n"
                             "Nothing was written. Your edits are kept: you can try Save again.");
    case FileStep::Read:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr("Could not read the state file\n\"%1\":\n%2.\n\n"
                             "Nothing was written. Your edits are kept: you can try Save again.");
    case FileStep::Write:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr("Could not write the state file\n\"%1\":\n%2.\n\n"
                             "The file may be partly written. Your edits are kept: you can try Save again.");
    case FileStep::Flush:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr(
            "Could not flush the state file to the disk\n\"%1\":\n%2.\n\n"
            "The file may not be safely written. Your edits are kept: you can try Save again.");
    case FileStep::Close:
        //: %1 is the state file's path, %2 the system's reason, in the system's words.
        return frmEditor::tr("Could not close the state file\n\"%1\":\n%2.\n\n"
                             "The file may be partly written. Your edits are kept: you can try Save again.");
    }
    return {};
}

// A save on the disk whose reload failed: the window still shows what was saved.
QString ReloadFailureMessage() {
    //: %1 is the state file's path, %2 the system's reason, in the system's words.
    return frmEditor::tr("Saved the state file\n\"%1\",\nbut could not read it back:\n%2.\n\n"
                         "The window shows the values that were saved.");
}

// Why a save stopped to ask, and what it would write if the user goes on: %1 is the file.
QString SaveQuestion(SaveOutcome outcome) {
    if (outcome == SaveOutcome::FileNotRead)
        //: %1 is the state file's path.
        return frmEditor::tr(
            "Vexlorn could not read what the state file\n\"%1\"\nholds: the values shown here "
            "did not come from it.\n\n"
            "Saving writes the values shown here over whatever the file holds.");
    //: %1 is the state file's path.
    return frmEditor::tr("The state file\n\"%1\"\nhas changed on disk since it was loaded: another program, "
                         "such as the emulator, has written to it.\n\n"
                         "Saving replaces those changes with the values shown here.");
}

// The chosen file's path as the system names it: no conversion through a code page can lose a
// character of it.
std::filesystem::path StatePath(const QString& fileName) {
    return QFileInfo(fileName).filesystemFilePath();
}

QString Filled(const QString& message, const QString& path, const StateFileError& error) {
    return message.arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.reason().c_str()));
}

} // namespace

QFileDialog* frmEditor::OSdlg() {
    if (fileDialog_ == nullptr) {
        fileDialog_ = new QFileDialog(this);
        fileDialog_->setObjectName(QStringLiteral("OSdlg"));
        // Only the description is translated: the pattern is the files' own.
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

void frmEditor::loadStateFile() {
    QWidget* focusBefore = QApplication::focusWidget();
    QFileDialog* dialog = OSdlg();
    const bool confirmed = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    returnFromDialog(focusBefore);
    if (!confirmed)
        return; // a cancelled choice changes nothing, not even the file that Save writes

    stateFileName_ = dialog->selectedFiles().constFirst();
    ui_->vsItem->setValue(kFirstSlot); // the load fills the panel for slot 1, and its handlers store there
    try {
        LoadState(StatePath(stateFileName_), image_, *panel_, kept_);
    } catch (const StateFileError& error) {
        QMessageBox::warning(this, tr("Load"),
                             Filled(LoadFailureMessage(error.step()), stateFileName_, error));
        returnFromDialog(focusBefore);
    }
    enableForLoadedFile(true);
    fillCharacterPage();
}

bool frmEditor::mayOverwrite(SaveOutcome why) {
    QMessageBox question(QMessageBox::Warning, tr("Save"),
                         SaveQuestion(why).arg(QDir::toNativeSeparators(stateFileName_)),
                         QMessageBox::NoButton, this);
    const QAbstractButton* overwrite = question.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Cancel);
    question.setEscapeButton(QMessageBox::Cancel); // also what closing the box means
    question.exec();
    return question.clickedButton() == overwrite;
}

void frmEditor::saveStateFile() {
    QWidget* focusBefore = QApplication::focusWidget();
    const std::filesystem::path path = StatePath(stateFileName_);
    try {
        SaveOutcome outcome = SaveState(path, image_, *panel_, kept_);
        if (outcome != SaveOutcome::Done) {
            const bool overwrite = mayOverwrite(outcome);
            returnFromDialog(focusBefore);
            if (!overwrite)
                return;
            outcome = SaveState(path, image_, *panel_, kept_, IfFileChanged::Overwrite);
        }
        // The read-back may hold what another program wrote meanwhile: the character page shows it too.
        fillCharacterPage();
        // A failure shows a message box; a success changes nothing that can be seen, so a screen
        // reader is told.
        if (outcome == SaveOutcome::Done)
            notice_->say(tr("Saved %1.").arg(QFileInfo(stateFileName_).fileName()));
    } catch (const ReloadAfterSaveError& error) {
        fillCharacterPage(); // the page shows what was saved, which is what the file holds
        QMessageBox::warning(this, tr("Save"), Filled(ReloadFailureMessage(), stateFileName_, error));
        returnFromDialog(focusBefore);
    } catch (const StateFileError& error) {
        QMessageBox::warning(this, tr("Save"),
                             Filled(SaveFailureMessage(error.step()), stateFileName_, error));
        returnFromDialog(focusBefore);
    }
}

void frmEditor::showAbout() {
    QWidget* focusBefore = QApplication::focusWidget();
    if (about_ == nullptr)
        about_ = new frmAbout(this);
    about_->exec();
    returnFromDialog(focusBefore);
}

} // namespace vexlorn
