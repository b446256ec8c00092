// SPDX-License-Identifier: GPL-3.0-or-later
// What may go on between two of the editor's calls on a state file. The editor passes nothing; a test
// passes one to play another program (the emulator) that writes the file between two calls, such as while
// a save is flushed, which no test could time from outside.
#pragma once

#include <filesystem>

#include "state/state_file_error.h"

namespace vexlorn {

class FileSteps {
  public:
    virtual ~FileSteps() = default;
    // Runs just before each read, write, flush and close of `path`.
    virtual void Before(FileStep step, const std::filesystem::path& path) = 0;
};

} // namespace vexlorn
