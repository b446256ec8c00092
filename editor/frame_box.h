// A captioned frame around a group of controls: a QGroupBox that paints its frame in bands, so
// that showing it starts no painter threads (editor/banded_paint.h).
#pragma once

#include <QGroupBox>

namespace vexlorn {

class FrameBox : public QGroupBox {
    Q_OBJECT
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vexlorn
