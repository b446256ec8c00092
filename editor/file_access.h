// SPDX-License-Identifier: GPL-3.0-or-later
// How the editor reaches the player's state files: on the desktop the files themselves and the window's
// open-file dialog (DesktopFiles); in a web page the browser's file chooser and the page's copy of the
// chosen file (web/browser_files.h). A call that waits for the player or the browser answers through its
// function: at once on the desktop, once the browser has answered in a page.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "state/file_steps.h"
#include "state/load_save.h"
#include "state/state_document.h"

class QWidget;

namespace vexlorn {

class FileAccess {
  public:
    // `steps`, when given, hears of every call that a load or a save makes on a file.
    explicit FileAccess(FileSteps* steps = nullptr) : steps_(steps) {}
    virtual ~FileAccess() = default;
    FileAccess(const FileAccess&) = delete;
    FileAccess& operator=(const FileAccess&) = delete;

    // The player's choice of the file to load.
    struct Choice {
        enum class Outcome { Chosen, Cancelled, Failed };
        Outcome outcome = Outcome::Cancelled;
        QString path;       // Chosen: the file that loads; Failed: the file's name where it is known
        std::string reason; // Failed: the system's or the browser's words
    };
    virtual void ChooseFile(QWidget* window, std::function<void(const Choice&)> then) = 0;

    // Before a save: what the player's file holds now, where the save reads it. `then` has the reason when
    // that failed.
    virtual void Refresh(const std::filesystem::path& path,
                         std::function<void(const std::optional<std::string>& failure)> then) = 0;

    // After a save: the saved file, where the player keeps it.
    struct HandedBack {
        enum class Outcome {
            InPlace,              // the player's file holds it
            Download,             // nothing lets the page write into the player's file: it came as a download
            DownloadAfterFailure, // writing into the player's file failed (`reason`): it came as a download
            Failed,               // not even the download: `reason`
        };
        Outcome outcome = Outcome::InPlace;
        std::string reason;
    };
    virtual void HandBack(const std::filesystem::path& path, std::function<void(const HandedBack&)> then) = 0;

    // A file as the messages name it.
    virtual QString ShownPath(const QString& path) const = 0;

    // The state layer's Load and Save on the file that the editor reads and writes.
    void Load(const std::filesystem::path& path, StateDocument& document) {
        LoadState(path, document, steps_);
    }
    SaveReport Save(StateDocument& document, IfFileChanged ifChanged) {
        return SaveState(document, ifChanged, steps_);
    }

  private:
    FileSteps* steps_;
};

} // namespace vexlorn
