// The credits that the About window shows: every line ends with CR LF.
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
                                          "Web:  see the README file\r\n";

} // namespace vexlorn
