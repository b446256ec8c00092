// SPDX-License-Identifier: GPL-3.0-or-later
// The head of a state file, which holds all six regions: the values read out of it, and the
// values put into it, each in its place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/state_image.h"

namespace vexlorn {

using StateHead = std::array<std::uint8_t, kHeadSize>;

// Every value of the six regions (the job flags are shown nowhere and read into nothing).
StateImage ValuesIn(const StateHead& head);

// Puts `values` into `head`, which the file has up to `had` bytes: of each character only what the
// window edits, so that its experience and its text and reserved runs keep what the file holds, and
// past the file's end what `lastRead` holds (the head as the editor last read this file, or zeros);
// the job flags become 0xFF 0xFF when `allJobs`, and are left otherwise.
void PutValues(StateHead& head, std::size_t had, const StateImage& values, bool allJobs,
               const StateHead& lastRead);

} // namespace vexlorn
