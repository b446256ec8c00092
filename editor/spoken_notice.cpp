// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleObject>

namespace vexlorn {
namespace {

class NoticeAccessible : public QAccessibleObject {
  public:
    explicit NoticeAccessible(SpokenNotice* notice) : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<SpokenNotice*>(object())->sentence() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

} // namespace

SpokenNotice::SpokenNotice(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("spokenNotice"));
}

void SpokenNotice::say(const QString& sentence) {
    sentence_ = sentence;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(sentence);
}

QAccessibleInterface* SpokenNotice::AccessibleFor(QObject* object) {
    auto* notice = qobject_cast<SpokenNotice*>(object);
    return notice != nullptr ? new NoticeAccessible(notice) : nullptr;
}

} // namespace vexlorn
