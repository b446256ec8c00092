// SPDX-License-Identifier: GPL-3.0-or-later
// The credits that the About window shows, in the language of the translation installed: every line ends
// with CR LF. The last line names where the guide is on the system that the program runs on: the folder
// where the Debian package installs the README and the player's guide, or the guide that the Windows
// download carries beside the program.
#pragma once

#include <QString>

namespace vexlorn {

QString AboutText();

} // namespace vexlorn
