// SPDX-License-Identifier: GPL-3.0-or-later
// Another program at work between two of the editor's calls on a state file: the state file layer's
// seam, held for as long as this object lives.
#pragma once

#include <filesystem>
#include <functional>
#include <utility>

#include "state/state_file.h"

namespace vexlorn::state_test {

class BetweenFileSteps {
  public:
    explicit BetweenFileSteps(StateFile::BeforeStep act) { StateFile::SetBeforeStep(std::move(act)); }
    ~BetweenFileSteps() { StateFile::SetBeforeStep(nullptr); }
    BetweenFileSteps(const BetweenFileSteps&) = delete;
    BetweenFileSteps& operator=(const BetweenFileSteps&) = delete;
};

// Runs `act` once, as a save closes the file after its write and before its read-back.
inline StateFile::BeforeStep AfterTheSavesWrite(std::function<void()> act) {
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
