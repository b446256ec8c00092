// A row of captioned tabs along the top edge over a framed page area. The page's controls are
// not its children: they lie in front of it, as siblings, and the strip only reports which tab
// is selected.
#pragma once

#include <QWidget>

class QTabBar;

namespace vexlorn {

class TabStrip : public QWidget {
    Q_OBJECT
  public:
    TabStrip(const QStringList& captions, QWidget* parent);

    QTabBar* bar() const { return bar_; }
    int selectedTab() const; // 1-based

  signals:
    void tabClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTabBar* bar_;
};

} // namespace vexlorn
