// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's file access: the window's open-file dialog, made on first use and kept for the window's
// life, and the state files in place, where a save writes and nothing is handed back.
#pragma once

#include <QPointer>

#include "editor/file_access.h"

class QFileDialog;

namespace vexlorn {

class DesktopFiles : public FileAccess {
  public:
    using FileAccess::FileAccess;

    void ChooseFile(QWidget* window, std::function<void(const Choice&)> then) override;
    void Refresh(const std::filesystem::path& path,
                 std::function<void(const std::optional<std::string>& failure)> then) override;
    void HandBack(const std::filesystem::path& path, std::function<void(const HandedBack&)> then) override;
    QString ShownPath(const QString& path) const override;

  private:
    QFileDialog* OSdlg(QWidget* window);

    QPointer<QFileDialog> dialog_;
};

} // namespace vexlorn
