// SPDX-License-Identifier: GPL-3.0-or-later
// One header, included as a source file of the state library would include it: the build names it
// (tests/layers/CMakeLists.txt).
#include VEXLORN_PROBED_HEADER
