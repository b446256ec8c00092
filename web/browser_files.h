// SPDX-License-Identifier: GPL-3.0-or-later
// The state files of the editor in a web browser. The file that the player chooses is copied into the
// page's own memory, where the state layer reads and writes it as it does any file; a save then goes back
// into the player's very file where the browser lets a page write one, and is handed over as a download
// where it does not. A page cannot wait for the browser: each call returns at once, and its answer comes
// later, with the window's keys and clicks held back until it has.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "editor/file_access.h"

namespace vexlorn {

// What the browser answered to one of the calls below.
struct BrowserAnswer {
    enum class Outcome {
        Done,    // see each call
        Nothing, // see each call
        Failed,  // `text` holds the browser's reason
    };
    Outcome outcome;
    std::string text;
};
using BrowserAnswered = std::function<void(const BrowserAnswer&)>;

// Opens the browser's file chooser and copies the chosen file into the page's memory. Done: `text` holds
// the copy's path (in a folder of its own, under the file's own name). Nothing: the player cancelled.
void ChooseBrowserFile(BrowserAnswered then);

// Copies what the chosen file holds now into its copy, so that a save sees what the emulator wrote since
// the load. Nothing: the browser lets the page read this file only once, and the copy stays as it was.
void RefreshBrowserFile(const std::filesystem::path& copy, BrowserAnswered then);

// Writes the saved copy into the chosen file, as one block. Nothing: there is no file that the browser lets
// the page write into.
void WriteBrowserFileInPlace(const std::filesystem::path& copy, BrowserAnswered then);

// Hands the copy over as a download of the same name. Throws StateFileError (Read) when the copy cannot be
// read.
void DownloadBrowserFile(const std::filesystem::path& copy);

// The editor's file access in a page: the calls above, behind the interface that the desktop's files share.
class BrowserFiles : public FileAccess {
  public:
    void ChooseFile(QWidget* window, std::function<void(const Choice&)> then) override;
    void Refresh(const std::filesystem::path& path,
                 std::function<void(const std::optional<std::string>& failure)> then) override;
    void HandBack(const std::filesystem::path& path, std::function<void(const HandedBack&)> then) override;
    QString ShownPath(const QString& path) const override;
};

} // namespace vexlorn
