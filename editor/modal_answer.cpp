// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/modal_answer.h"

#include <QDialog>
#include <utility>

namespace vexlorn {

void AskModal(QDialog* dialog, std::function<void(int)> then, AfterAnswer after) {
#ifdef Q_OS_WASM
    // The answer comes from the dialog's own signal: it is deleted once that has returned.
    auto answer = [dialog, then = std::move(then), after](int result) {
        then(result);
        if (after == AfterAnswer::Delete)
            dialog->deleteLater();
    };
    QObject::connect(dialog, &QDialog::finished, dialog, std::move(answer), Qt::SingleShotConnection);
    dialog->open();
#else
    then(dialog->exec());
    // At once, as a dialog on the stack would go: no control of it may outlive the command, not even as the
    // control that had the keyboard when the next command began.
    if (after == AfterAnswer::Delete)
        delete dialog;
#endif
}

} // namespace vexlorn
