// SPDX-License-Identifier: GPL-3.0-or-later
// Binary access to a state file in place: never truncated, created when absent. The handle
// lives exactly as long as this object; every failure throws a StateFileError. The only part
// of the state layer that talks to the operating system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "state/state_file_error.h"

namespace vexlorn {

class StateFile {
  public:
    enum class Access { ReadWrite, ReadWriteOrReadOnly };

    // Opens for reading and writing; with ReadWriteOrReadOnly, a file that refuses writes is
    // opened for reading alone, so that it can still be loaded. The path, which errors name, must
    // outlive the object: a copy of it at every load and save would cost more than the file's reads.
    StateFile(const std::filesystem::path& path, Access access);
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

    // Runs just before each read, write, flush and close of any state file, with that step and the
    // file: where the tests play another program that writes the file between two of the editor's
    // calls, such as while a save is being flushed. The editor sets none.
    using BeforeStep = std::function<void(FileStep step, const std::filesystem::path& path)>;
    static void SetBeforeStep(BeforeStep hook);

  private:
    [[noreturn]] void Fail(FileStep step, int error);
    void Starting(FileStep step) const;

    const std::filesystem::path& path_;
    int descriptor_; // the C runtime's descriptor on Windows, the system's elsewhere
};

} // namespace vexlorn
