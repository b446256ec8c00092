// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/desktop_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <utility>

#include "editor/modal_answer.h"

namespace vexlorn {

QFileDialog* DesktopFiles::OSdlg(QWidget* window) {
    if (dialog_ == nullptr) {
        dialog_ = new QFileDialog(window);
        dialog_->setObjectName(QStringLiteral("OSdlg"));
        // Only the description is translated: the pattern is the files' own.
        //: Shown: the kind of file in the file dialog's filter; Nesticle is the emulator and stays.
        dialog_->setNameFilter(QCoreApplication::translate("vexlorn::frmEditor", "Nesticle States") +
                               QStringLiteral(" (*.st*)"));
        dialog_->setFileMode(QFileDialog::AnyFile); // a typed name that does not exist is created
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setOption(QFileDialog::DontUseNativeDialog);
    }
    return dialog_;
}

void DesktopFiles::ChooseFile(QWidget* window, std::function<void(const Choice&)> then) {
    QFileDialog* dialog = OSdlg(window);
    AskModal(dialog, [dialog, then = std::move(then)](int result) {
        if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return then(Choice{});
        then(Choice{Choice::Outcome::Chosen, dialog->selectedFiles().constFirst(), {}});
    });
}

void DesktopFiles::Refresh(const std::filesystem::path& /*path*/,
                           std::function<void(const std::optional<std::string>& failure)> then) {
    then(std::nullopt); // the save reads the player's very file
}

void DesktopFiles::HandBack(const std::filesystem::path& /*path*/,
                            std::function<void(const HandedBack&)> then) {
    then(HandedBack{}); // the save wrote the player's very file
}

QString DesktopFiles::ShownPath(const QString& path) const {
    return QDir::toNativeSeparators(path);
}

} // namespace vexlorn
