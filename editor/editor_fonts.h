// The faces and the icon that the windows use.
#pragma once

#include <QFont>
#include <QIcon>

namespace vexlorn {

// "Arial" 8.25 point, or the closest sans-serif face where Arial is absent.
QFont EditorFont();
QIcon EditorIcon();

} // namespace vexlorn
