// SPDX-License-Identifier: GPL-3.0-or-later
// Binary access to a state file in place: never truncated, created when absent. The handle
// lives exactly as long as this object; every failure throws a StateFileError. The only part
// of the state layer that talks to the operating system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "state/file_steps.h"
#include "state/state_file_error.h"

namespace vexlorn {

class StateFile {
  public:
    enum class Access { ReadWrite, ReadWriteOrReadOnly };

    // Opens for reading and writing; with ReadWriteOrReadOnly, a file that refuses writes is
    // opened for reading alone, so that it can still be loaded. The path, which errors name, must
    // outlive the object: a copy of it at every load and save would cost more than the file's reads.
    // `steps`, when given, hears of each step before it is taken.
    StateFile(const std::filesystem::path& path, Access access, FileSteps* steps = nullptr);
    ~StateFile();
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;

    // Bytes beyond the end of the file read as zeros. Returns how many of them the file had.
    std::size_t Read(std::size_t offset, std::span<std::uint8_t> into);
    // Writing past the end lengthens the file; the gap, if any, becomes zeros.
    void Write(std::size_t offset, std::span<const std::uint8_t> bytes);
    // Waits until what was written is on the disk itself, not just in the system's cache.
    void Flush();
    // Closes now and reports the system's refusal; the destructor closes silently.
    void Close();

  private:
    [[noreturn]] void Fail(FileStep step, int error);
    void Starting(FileStep step) const;

    const std::filesystem::path& path_;
    FileSteps* steps_;
    int descriptor_; // the C runtime's descriptor on Windows, the system's elsewhere
};

} // namespace vexlorn
