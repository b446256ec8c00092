// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the values between a state file and the document that the window shows.
#pragma once

#include <filesystem>

#include "state/kept_regions.h"
#include "state/state_document.h"

namespace vexlorn {

// Makes `path` the document's file and reads the file's first 512 bytes in one read: every value
// comes from them (zeros past the file's end), and they are what the next save's check goes by. An
// empty path does nothing. The path reaches the system as it is: UTF-16 on Windows, its own bytes
// elsewhere.
// Throws StateFileError at the step that failed. The file stays the document's, but counts as not
// read, so that a save into it asks first; a failed open keeps every value, a failed read clears
// the characters. Either way the document's listener hears of it.
void LoadState(const std::filesystem::path& path, StateDocument& document);

enum class IfFileChanged { Stop, Overwrite };

// Writes the document's values into its file, in place, in one write of the file's first 512 bytes
// (of each character the values that the window edits, while its experience and its text and
// reserved runs keep what the file holds; the job flags only with "Have All Jobs"), flushes it to
// the disk, and reads the file back into the document. Before it writes, it reads what it would
// overwrite: unless told to overwrite, it writes nothing and returns why when someone else has
// changed any of it since the editor saw it, or when the editor never read this file. Returns
// Passed when it wrote. Without a file it does nothing.
// Throws StateFileError at the step that failed, before the read-back; ReloadAfterSaveError when
// the save is written and flushed but reading it back fails, and then the document holds the block
// that was written, which is what the file holds.
[[nodiscard]] SaveCheck SaveState(StateDocument& document, IfFileChanged ifChanged = IfFileChanged::Stop);

} // namespace vexlorn
