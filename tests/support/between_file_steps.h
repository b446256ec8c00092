// SPDX-License-Identifier: GPL-3.0-or-later
// Another program at work between two of the editor's calls on a state file: the steps that a test passes
// to the state layer, or to the window's file access, which run `act` before each call.
#pragma once

#include <filesystem>
#include <functional>
#include <utility>

#include "state/file_steps.h"

namespace vexlorn::state_test {

using BeforeStep = std::function<void(FileStep step, const std::filesystem::path& path)>;

class BetweenFileSteps : public FileSteps {
  public:
    BetweenFileSteps() = default;
    explicit BetweenFileSteps(BeforeStep act) : act_(std::move(act)) {}

    // What runs from now on; nothing when empty.
    void Play(BeforeStep act) { act_ = std::move(act); }

    void Before(FileStep step, const std::filesystem::path& path) override {
        if (act_)
            act_(step, path);
    }

  private:
    BeforeStep act_;
};

// Runs `act` once, as a save closes the file after its write and before its read-back.
inline BeforeStep AfterTheSavesWrite(std::function<void()> act) {
    return [act = std::move(act), wrote = false, done = false](FileStep step,
                                                               const std::filesystem::path&) mutable {
        if (step == FileStep::Write)
            wrote = true;
        else if (step == FileStep::Close && wrote && !done) {
            done = true;
            act();
        }
    };
}

} // namespace vexlorn::state_test
