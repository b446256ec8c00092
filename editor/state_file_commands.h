// SPDX-License-Identifier: GPL-3.0-or-later
// Load and Save, written once for the desktop and the page. Each carries its command through its steps
// over the window's file access (Load: choose, read; Save: refresh, check, write and read back, ask,
// write all the same, hand back) and ends with an outcome, a value that the window words. While a step
// reads or writes, the busy pointer shows and the player's keys and clicks reach nothing.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "editor/file_access.h"
#include "state/load_save.h"
#include "state/state_document.h"
#include "state/state_file_error.h"

class QWidget;

namespace vexlorn {

struct LoadOutcome {
    enum class Kind {
        Loaded,    // the window shows the file
        Cancelled, // no file was chosen: nothing changed
        Failed,    // `error` names the step; the file is the document's, not read
    };
    Kind kind = Kind::Cancelled;
    QString path; // the file as the player chose it; its name alone where the browser tells no more
    std::optional<StateFileError> error;
};

struct SaveOutcome {
    enum class Kind {
        Saved,       // the file holds what the save wrote, or, where `report.notAsWritten` names places,
                     // another program's values there, which the window shows
        Cancelled,   // the question was answered Cancel: nothing was written
        Failed,      // `error` names the step; the window keeps every edit
        NotReadBack, // written and flushed, but the read-back failed at `error`'s step
        HandedBack,  // saved, and the file went back where the player keeps it as `handedBack` says
    };
    Kind kind = Kind::Saved;
    SaveReport report;
    std::optional<StateFileError> error;
    FileAccess::HandedBack handedBack;
};

class StateFileCommands {
  public:
    // Whether a save that stopped may write all the same; the answer goes to its function.
    using Ask = std::function<void(const SaveReport& why, std::function<void(bool overwrite)> answer)>;

    StateFileCommands(StateDocument& document, FileAccess& files) : document_(document), files_(files) {}

    // `chosen` runs once the player's choice is made, before anything is read.
    void Load(QWidget* window, std::function<void()> chosen, std::function<void(const LoadOutcome&)> done);
    void Save(Ask ask, std::function<void(const SaveOutcome&)> done);

  private:
    void save(IfFileChanged ifChanged, Ask ask, std::function<void(const SaveOutcome&)> done);
    SaveOutcome writeAndReadBack(IfFileChanged ifChanged);

    StateDocument& document_;
    FileAccess& files_;
};

} // namespace vexlorn
