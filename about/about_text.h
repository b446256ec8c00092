// SPDX-License-Identifier: GPL-3.0-or-later
// The credits that the About window shows: every line ends with CR LF. The last line names where the
// guide is on the system that the program runs on: the folder where the Debian package installs the
// README, or the README that the Windows download carries beside the program.
#pragma once

#include "vexlorn_version.h"

#ifdef _WIN32
#define VEXLORN_DOCS "README.md beside vexlorn.exe"
#else
#define VEXLORN_DOCS "/usr/share/doc/vexlorn"
#endif

namespace vexlorn {

inline constexpr const char* kAboutText = "Quendra(NES) by:\r\n"
                                          "\r\n"
                                          "Programming: The Vexlorn authors\r\n"
                                          "Offsets:     Vexlorn team, testers\r\n"
                                          "\r\n"
                                          "Vexlorn " VEXLORN_VERSION ", a save state editor\r\n"
                                          "Mail: see the project's tracker\r\n"
                                          "Docs: " VEXLORN_DOCS "\r\n";

} // namespace vexlorn
