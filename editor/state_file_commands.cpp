// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/state_file_commands.h"

#include <QApplication>
#include <QFileInfo>
#include <utility>

#include "editor/input_hold.h"

namespace vexlorn {
namespace {

// Shows the busy pointer over the whole screen for as long as it lives, whichever way the file
// routine that it guards ends.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The chosen file's path as the system names it: no conversion through a code page can lose a
// character of it.
std::filesystem::path StatePath(const QString& fileName) {
    return QFileInfo(fileName).filesystemFilePath();
}

} // namespace

void StateFileCommands::Load(QWidget* window, std::function<void()> chosen,
                             std::function<void(const LoadOutcome&)> done) {
    files_.ChooseFile(
        window, [this, chosen = std::move(chosen), done = std::move(done)](const FileAccess::Choice& choice) {
            chosen();
            LoadOutcome outcome;
            outcome.path = choice.path;
            if (choice.outcome == FileAccess::Choice::Outcome::Cancelled)
                return done(outcome); // changes nothing, not even the file that Save writes
            if (choice.outcome == FileAccess::Choice::Outcome::Failed) {
                outcome.kind = LoadOutcome::Kind::Failed;
                outcome.error = StateFileError(FileStep::Open, StatePath(choice.path), choice.reason);
                return done(outcome);
            }
            try {
                const InputHold hold;
                const BusyPointer busy;
                files_.Load(StatePath(choice.path),
                            document_); // the document's listener shows it, also when it fails
                outcome.kind = LoadOutcome::Kind::Loaded;
            } catch (const StateFileError& error) {
                outcome.kind = LoadOutcome::Kind::Failed;
                outcome.error = error;
            }
            done(outcome);
        });
}

void StateFileCommands::Save(Ask ask, std::function<void(const SaveOutcome&)> done) {
    save(IfFileChanged::Stop, std::move(ask), std::move(done));
}

void StateFileCommands::save(IfFileChanged ifChanged, Ask ask, std::function<void(const SaveOutcome&)> done) {
    const std::filesystem::path path = document_.File();
    // What the player's file holds now, so that the check sees what the emulator wrote meanwhile.
    files_.Refresh(path, [this, ifChanged, path, ask = std::move(ask),
                          done = std::move(done)](const std::optional<std::string>& failure) {
        if (failure) {
            SaveOutcome outcome;
            outcome.kind = SaveOutcome::Kind::Failed;
            outcome.error = StateFileError(FileStep::Read, path, *failure);
            return done(outcome);
        }
        SaveOutcome outcome = writeAndReadBack(ifChanged);
        if (outcome.kind != SaveOutcome::Kind::Saved)
            return done(outcome);
        if (outcome.report.check != SaveCheck::Passed) {
            return ask(outcome.report, [this, ask, done](bool overwrite) {
                if (!overwrite)
                    return done(SaveOutcome{SaveOutcome::Kind::Cancelled, {}, {}, {}});
                save(IfFileChanged::Overwrite, ask, done);
            });
        }
        files_.HandBack(path, [outcome, done](const FileAccess::HandedBack& handedBack) mutable {
            if (handedBack.outcome != FileAccess::HandedBack::Outcome::InPlace) {
                outcome.kind = SaveOutcome::Kind::HandedBack;
                outcome.handedBack = handedBack;
            }
            done(outcome);
        });
    });
}

SaveOutcome StateFileCommands::writeAndReadBack(IfFileChanged ifChanged) {
    SaveOutcome outcome;
    // The read-back after the write replaces the document, and its listener shows every box again:
    // what the file holds, with anything that another program wrote meanwhile.
    try {
        const InputHold hold;
        const BusyPointer busy;
        outcome.report = files_.Save(document_, ifChanged);
    } catch (const ReloadAfterSaveError& error) {
        outcome.kind = SaveOutcome::Kind::NotReadBack;
        outcome.error = error;
    } catch (const StateFileError& error) {
        outcome.kind = SaveOutcome::Kind::Failed;
        outcome.error = error;
    }
    return outcome;
}

} // namespace vexlorn
