#include "editor/input_rules.h"

#include <QLineEdit>
#include <limits>

namespace vexlorn {

void TakeAnyLength(QLineEdit* box) {
    box->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace vexlorn
