// SPDX-License-Identifier: GPL-3.0-or-later
// A file operation on a state file that failed: which file, which step, and the system's reason.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace vexlorn {

// The step of a load or save at which the system refused.
enum class FileStep { Open, Read, Write, Flush, Close };

// The step's verb in English, for the exception's own text (the window words its messages itself).
constexpr const char* VerbOf(FileStep step) {
    switch (step) {
    case FileStep::Open:
        return "open";
    case FileStep::Read:
        return "read";
    case FileStep::Write:
        return "write";
    case FileStep::Flush:
        return "flush";
    case FileStep::Close:
        return "close";
    }
    return "use";
}

class StateFileError : public std::runtime_error {
  public:
    StateFileError(FileStep step, const std::filesystem::path& path, std::string reason)
        : std::runtime_error(std::string("Could not ") + VerbOf(step) + " \"" + Utf8(path) + "\": " + reason),
          step_(step), path_(Utf8(path)), reason_(std::move(reason)) {}

    FileStep step() const { return step_; }
    // The path in UTF-8 on every system, so that a message shows any name as it is.
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    static std::string Utf8(const std::filesystem::path& path) {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }

    FileStep step_;
    std::string path_;
    std::string reason_;
};

// A save that reached the disk, whose reload then failed: the file holds the edits, but the
// window could not read them back.
class ReloadAfterSaveError : public StateFileError {
  public:
    explicit ReloadAfterSaveError(const StateFileError& reload) : StateFileError(reload) {}
};

} // namespace vexlorn
