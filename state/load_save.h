// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the values between a state file and the document that the window shows.
#pragma once

#include <filesystem>

#include "state/file_steps.h"
#include "state/kept_regions.h"
#include "state/saved_places.h"
#include "state/state_document.h"

namespace vexlorn {

// Makes `path` the document's file and reads the file's first 512 bytes in one read: every value
// comes from them (zeros past the file's end), and they are what the next save's check goes by. An
// empty path does nothing. The path reaches the system as it is: UTF-16 on Windows, its own bytes
// elsewhere.
// Throws StateFileError at the step that failed. The file stays the document's, but counts as not
// read, so that a save into it asks first; a failed open or read keeps every value as it was, so
// that the window goes on showing one file's values. Either way the document's listener hears of it.
// `steps`, when given, hears of each call on the file before it is made.
void LoadState(const std::filesystem::path& path, StateDocument& document, FileSteps* steps = nullptr);

enum class IfFileChanged { Stop, Overwrite };

// What a save did, and what it found.
struct SaveReport {
    SaveCheck check = SaveCheck::Passed; // Passed when it wrote
    // Why it stopped: the places that someone else wrote since the editor saw the file, or every place
    // when the editor never read it.
    SavedPlaces changed;
    // After the write: the places where the file, read back, holds other values than the save wrote
    // (another program wrote while the save went to the disk); the document shows what the file holds.
    SavedPlaces notAsWritten;
};

// Writes the document's values into its file, in place, in one write of the file's first 512 bytes
// (of each character the values that the window edits, while its experience and its text and
// reserved runs keep what the file holds; the job flags only with "Have All Jobs"), flushes it to
// the disk, and reads the file back into the document. Before it writes, it reads what it would
// overwrite: unless told to overwrite, it writes nothing and says why when someone else has
// changed any of it since the editor saw it, or when the editor never read this file. Without a
// file it does nothing.
// Throws StateFileError at the step that failed, before the read-back; ReloadAfterSaveError when
// the save is written and flushed but reading it back fails, and then the document holds the block
// that was written, which is what the file holds.
[[nodiscard]] SaveReport SaveState(StateDocument& document, IfFileChanged ifChanged = IfFileChanged::Stop,
                                   FileSteps* steps = nullptr);

} // namespace vexlorn
