// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/accessible_factory.h"

#include <QAccessible>
#include <QLineEdit>
#include <QString>

#include "editor/line_edit_accessible.h"
#include "editor/spoken_notice.h"

namespace vexlorn {
namespace {

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    }
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className()))
        return SpokenNotice::AccessibleFor(object);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        // Factories installed last are asked first, before the toolkit's own.
        QAccessible::installFactory(&AccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace vexlorn
