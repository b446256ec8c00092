// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence for screen readers alone: a notification that they speak when it is shown, while the
// window shows nothing new. Qt 6.4 has no announcement event, and a screen reader speaks an
// accessible notification as soon as it appears.
#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;

namespace vexlorn {

class SpokenNotice : public QObject {
    Q_OBJECT
  public:
    explicit SpokenNotice(QObject* owner);

    // Has screen readers speak the sentence now.
    void say(const QString& sentence);
    QString sentence() const { return sentence_; }

    // The accessible side of a notice, for the program's accessibility factory.
    static QAccessibleInterface* AccessibleFor(QObject* object);

  signals:
    // Each sentence, as it is said: for a place that reaches its screen reader by another road (a page in a
    // web browser).
    void said(const QString& sentence);

  private:
    QString sentence_;
};

} // namespace vexlorn
