// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the state image between a state file and the editor's panel.
#pragma once

#include <filesystem>

#include "state/kept_regions.h"
#include "state/state_image.h"
#include "state/state_panel.h"

namespace vexlorn {

// Reads the file's first 512 bytes in one read, fills the image from them and shows slot 1, the
// C points and the money on the panel; keeps what it read, the job flags too, for the next save's
// check. The panel's scroller must stand at slot 1. An empty path does nothing. The path reaches
// the system as it is: UTF-16 on Windows, its own bytes elsewhere.
// Throws StateFileError at the step that failed. A load that fails before its read keeps nothing
// (the characters are cleared when the open succeeded), so that a save into the file asks first.
void LoadState(const std::filesystem::path& path, StateImage& image, StatePanel& panel, KeptRegions& kept);

enum class IfFileChanged { Stop, Overwrite };
enum class SaveOutcome {
    Done,
    FileChanged, // someone else wrote a place that the save would write, since the editor saw it
    FileNotRead, // the editor has not read this file (its load failed): the save would write blind
};

// Writes the regions back in place (C points and money from their boxes, the job flags only
// while "Have All Jobs" is checked; of each character the values that the window edits, while
// its experience and its text and reserved runs keep what the file holds) in one write of the file's first 512 bytes, flushes it to
// the disk, puts the scroller at slot 1 and loads the file again. Before it writes, it reads
// what it would overwrite: if someone else has changed any of it since the load, it stops with
// FileChanged, and if the editor never read this file, with FileNotRead; either way it writes
// nothing, unless told to overwrite. An empty path does nothing.
// Throws StateFileError at the step that failed, before the reload; ReloadAfterSaveError when
// the save is written and flushed but its reload fails, and then the image, the panel and the
// kept bytes hold the block that was written, which is what the file holds.
[[nodiscard]] SaveOutcome SaveState(const std::filesystem::path& path, StateImage& image, StatePanel& panel,
                                    KeptRegions& kept, IfFileChanged ifChanged = IfFileChanged::Stop);

} // namespace vexlorn
