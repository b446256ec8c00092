// A file operation on a state file that failed: which file, which step, and the system's reason.
#pragma once

#include <stdexcept>
#include <string>

namespace vexlorn {

class StateFileError : public std::runtime_error {
  public:
    StateFileError(std::string action, std::string path, std::string reason)
        : std::runtime_error("Could not " + action + " \"" + path + "\": " + reason),
          action_(std::move(action)), path_(std::move(path)), reason_(std::move(reason)) {}

    const std::string& action() const { return action_; } // "open", "read", "write" or "close"
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string action_;
    std::string path_;
    std::string reason_;
};

} // namespace vexlorn
