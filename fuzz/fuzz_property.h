// SPDX-License-Identifier: GPL-3.0-or-later
// How a fuzz target states a property: a broken one ends the run, and libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace vexlorn::fuzz {

inline void Require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace vexlorn::fuzz
