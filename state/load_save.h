// Moving the state image between a state file and the editor's panel.
#pragma once

#include <filesystem>

#include "state/state_image.h"
#include "state/state_panel.h"

namespace vexlorn {

// Reads five regions of the file into the image and shows slot 1, the C points and the money
// on the panel. The panel's scroller must stand at slot 1. An empty path does nothing. The path
// reaches the system as it is: UTF-16 on Windows, its own bytes elsewhere.
// Throws StateFileError at the step that failed; what was read before it stays read.
void LoadState(const std::filesystem::path& path, StateImage& image, StatePanel& panel);

// Writes the regions back in place (C points and money from their boxes, the job flags only
// while "Have All Jobs" is checked), puts the scroller at slot 1 and loads the file again.
// An empty path does nothing. Throws StateFileError at the step that failed, before the reload.
void SaveState(const std::filesystem::path& path, StateImage& image, StatePanel& panel);

} // namespace vexlorn
