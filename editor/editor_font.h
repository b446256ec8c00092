// The face that the editor window and its controls use.
#pragma once

#include <QFont>

namespace vexlorn {

// "Arial" 8.25 point, or the closest sans-serif face where Arial is absent.
QFont EditorFont();

} // namespace vexlorn
