// The credits window, shown modal over the editor.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace vexlorn {

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* owner);

    QPlainTextEdit* txtAbout = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vexlorn
