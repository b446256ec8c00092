// A file operation on a state file that failed: which file, which step, and the system's reason.
#pragma once

#include <stdexcept>
#include <string>

namespace vexlorn {

// The step of a load or save at which the system refused.
enum class FileStep { Open, Read, Write, Close };

// The step's verb in English, for the exception's own text (the window words its messages itself).
constexpr const char* VerbOf(FileStep step) {
    switch (step) {
    case FileStep::Open:
        return "open";
    case FileStep::Read:
        return "read";
    case FileStep::Write:
        return "write";
    case FileStep::Close:
        return "close";
    }
    return "use";
}

class StateFileError : public std::runtime_error {
  public:
    StateFileError(FileStep step, std::string path, std::string reason)
        : std::runtime_error(std::string("Could not ") + VerbOf(step) + " \"" + path + "\": " + reason),
          step_(step), path_(std::move(path)), reason_(std::move(reason)) {}

    FileStep step() const { return step_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    FileStep step_;
    std::string path_;
    std::string reason_;
};

} // namespace vexlorn
