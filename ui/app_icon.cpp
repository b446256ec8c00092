#include "ui/app_icon.h"

#include <QDir>
#include <QPixmap>
#include <QResource>

#include "ui/stored_png.h"

namespace vexlorn {

QIcon AppIcon() {
    // The PNG sizes compiled in from ui/icons: no drawing and no image plugin at start-up. They are
    // stored uncompressed and read with a copy (ui/stored_png.h); Qt's reader takes any other.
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
        if (!isNumber)
            continue;
        const QString path = icons.filePath(name);
        const QResource resource(path);
        const QImage image = resource.compressionAlgorithm() == QResource::NoCompression
                                 ? ReadStoredPng(QByteArrayView(
                                       reinterpret_cast<const char*>(resource.data()), resource.size()))
                                 : QImage();
        if (image.size() == QSize(side, side))
            icon.addPixmap(QPixmap::fromImage(image));
        else
            icon.addFile(path, QSize(side, side));
    }
    if (icon.isNull())
        qFatal("The program's icon is missing from its resources (:/icons/vexlorn_<size>.png)");
    return icon;
}

} // namespace vexlorn
