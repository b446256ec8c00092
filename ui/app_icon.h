// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, shared by every window.
#pragma once

#include <QIcon>

namespace vexlorn {

QIcon AppIcon();

} // namespace vexlorn
