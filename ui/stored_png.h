// Reads the icon PNGs that the program compiles in: 8-bit RGBA, stored without compression and
// without row filters (scripts/make_icons.sh). Such a file is read with a copy of its rows, where
// the image reader would start the image-plugin machinery and inflate. Any other PNG gives a null
// image, for the caller to hand to Qt's own reader.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace vexlorn {

QImage ReadStoredPng(QByteArrayView file);

} // namespace vexlorn
