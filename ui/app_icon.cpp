// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_icon.h"

#include <QDir>

namespace vexlorn {

QIcon AppIcon() {
    // The PNG sizes compiled in from ui/icons, read by Qt's own PNG reader: no drawing and no image
    // plugin at start-up.
    const QString prefix = QStringLiteral("vexlorn_");
    const QString suffix = QStringLiteral(".png");
    const QDir icons(QStringLiteral(":/icons"));
    QIcon icon;
    // No name filter: QDir would build a regular expression for it, and start-up would pay for PCRE.
    for (const QString& name : icons.entryList(QDir::Files)) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        bool isNumber = false;
        const int side =
            name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt(&isNumber);
        if (isNumber)
            icon.addFile(icons.filePath(name), QSize(side, side));
    }
    if (icon.isNull())
        qFatal("The program's icon is missing from its resources (:/icons/vexlorn_<size>.png)");
    return icon;
}

} // namespace vexlorn
