// SPDX-License-Identifier: GPL-3.0-or-later
// The state files of the editor in a web browser. The file that the player chooses is copied into the
// page's own memory, where the state layer reads and writes it as it does any file; a save then goes back
// into the player's very file where the browser lets a page write one, and is handed over as a download
// where it does not. Each call waits, with the window's events held, until the browser has answered.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vexlorn {

// Opens the browser's file chooser and copies the chosen file into the page's memory. Returns the copy's
// path (in a folder of its own, under the file's own name), or nothing when the player cancelled. Throws
// StateFileError (Open) when the browser could not read the file.
std::optional<std::filesystem::path> ChooseBrowserFile();

// Copies what the chosen file holds now into its copy, so that a save sees what the emulator wrote since
// the load. Does nothing for a file that the browser lets the page read only once. Throws StateFileError
// (Read) when the file can no longer be read.
void RefreshBrowserFile(const std::filesystem::path& copy);

// How a saved copy went back to the player.
enum class HandBack {
    InPlace,  // written into the chosen file, as one block
    Download, // handed over as a download of the same name: this browser lets no page write a file
    DownloadAfterFailure, // the in-place write failed (see `reason`), and a download was handed over instead
};
struct HandBackResult {
    HandBack how;
    std::string reason; // the browser's words, for DownloadAfterFailure
};

// Puts the saved copy back: into the chosen file where the browser allows, else as a download.
HandBackResult HandBackBrowserFile(const std::filesystem::path& copy);

} // namespace vexlorn
