// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/modal_answer.h"

#include <QDialog>
#include <utility>

namespace vexlorn {

void AskModal(QDialog* dialog, std::function<void(int)> then) {
#ifdef Q_OS_WASM
    QObject::connect(
        dialog, &QDialog::finished, dialog, [then = std::move(then)](int result) { then(result); },
        Qt::SingleShotConnection);
    dialog->open();
#else
    then(dialog->exec());
#endif
}

} // namespace vexlorn
