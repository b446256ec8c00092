// SPDX-License-Identifier: GPL-3.0-or-later
// The credits that the About window shows: every line ends with CR LF. The last line names the folder
// where the Debian package installs the README.
#pragma once

#include "vexlorn_version.h"

namespace vexlorn {

inline constexpr const char* kAboutText = "Quendra(NES) by:\r\n"
                                          "\r\n"
                                          "Programming: The Vexlorn authors\r\n"
                                          "Offsets:     Vexlorn team, testers\r\n"
                                          "\r\n"
                                          "Vexlorn " VEXLORN_VERSION ", a save state editor\r\n"
                                          "Mail: see the project's tracker\r\n"
                                          "Docs: /usr/share/doc/vexlorn\r\n";

} // namespace vexlorn
