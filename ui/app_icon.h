// The program's icon, shared by every window.
#pragma once

#include <QIcon>

namespace vexlorn {

QIcon AppIcon();

} // namespace vexlorn
