#include "ui/stored_png.h"

#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace vexlorn {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
constexpr int kBytesPerPixel = 4;  // 8-bit red, green, blue and alpha
constexpr int kLargestSide = 1024; // far beyond any icon; keeps every size computation small

quint32 BigEndian32(QByteArrayView bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.data() + at);
}

// The deflate stream of a zlib stream made of stored blocks only, unpacked; empty for anything else.
QByteArray StoredBlocks(QByteArrayView zlib) {
    const auto byte = [&](qsizetype at) { return static_cast<quint8>(zlib[at]); };
    // The zlib header: deflate, no preset dictionary, and a valid check of the two bytes.
    if (zlib.size() < 2 || (byte(0) & 0x0f) != 8 || (byte(1) & 0x20) != 0 ||
        ((byte(0) << 8) | byte(1)) % 31 != 0)
        return {};
    QByteArray data;
    qsizetype at = 2;
    for (bool last = false; !last;) {
        // A stored block starts on a byte: its type bits (0 for stored), then LEN and its complement.
        if (at + 5 > zlib.size() || (byte(at) & 0x06) != 0)
            return {};
        last = (byte(at) & 0x01) != 0;
        const quint16 length = qFromLittleEndian<quint16>(zlib.data() + at + 1);
        const quint16 complement = qFromLittleEndian<quint16>(zlib.data() + at + 3);
        at += 5;
        if (static_cast<quint16>(~length) != complement || at + length > zlib.size())
            return {};
        data.append(zlib.data() + at, length);
        at += length;
    }
    return data;
}

} // namespace

QImage ReadStoredPng(QByteArrayView file) {
    if (file.size() < kSignatureSize || std::memcmp(file.data(), kSignature, kSignatureSize) != 0)
        return {};
    int width = 0;
    int height = 0;
    QByteArray zlib;
    bool ended = false;
    for (qsizetype at = kSignatureSize; !ended && at + 12 <= file.size();) {
        const quint32 length = BigEndian32(file, at);
        const QByteArrayView type = file.sliced(at + 4, 4);
        if (length > static_cast<quint32>(file.size() - at - 12))
            return {};
        const QByteArrayView body = file.sliced(at + 8, length);
        if (type == "IHDR") {
            if (length != 13)
                return {};
            const quint32 w = BigEndian32(body, 0);
            const quint32 h = BigEndian32(body, 4);
            // 8 bits per sample, RGBA, deflate, the standard filters, not interlaced.
            const bool rgba8 =
                body[8] == 8 && body[9] == 6 && body[10] == 0 && body[11] == 0 && body[12] == 0;
            if (!rgba8 || w == 0 || h == 0 || w > kLargestSide || h > kLargestSide)
                return {};
            width = static_cast<int>(w);
            height = static_cast<int>(h);
        } else if (type == "IDAT") {
            zlib.append(body.data(), body.size());
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + static_cast<qsizetype>(length);
    }
    if (width == 0 || !ended) // a file cut short
        return {};

    const QByteArray rows = StoredBlocks(zlib);
    const qsizetype rowBytes = 1 + qsizetype{width} * kBytesPerPixel; // a filter byte, then the pixels
    if (rows.size() != rowBytes * height)
        return {};
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        const char* row = rows.constData() + y * rowBytes;
        if (row[0] != 0) // a filtered row: not what the icon script writes
            return {};
        std::memcpy(image.scanLine(y), row + 1, static_cast<std::size_t>(rowBytes - 1));
    }
    return image;
}

} // namespace vexlorn
