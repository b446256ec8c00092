// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interfaces that the program gives screen readers in place of the toolkit's: its
// text boxes (those of Qt's own file dialog too) and its spoken notices.
#pragma once

namespace vexlorn {

// Installs them once for the program's life; later calls do nothing.
void InstallAccessibleInterfaces();

} // namespace vexlorn
