// The reader of the compiled-in icon PNGs: it reads every size that the windows carry exactly as
// Qt's own reader does, and refuses, without reading past its input, every PNG that it cannot copy.
#include <QFile>
#include <QTest>
#include <QtEndian>

#include "ui/stored_png.h"

using namespace vexlorn;

namespace {

// The CRC that closes a chunk (the PNG book's own bitwise form: fast enough for a test).
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) != 0 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xffffffffu;
}

QByteArray Chunk(const char* type, const QByteArray& body) {
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(body.size()), length.data());
    const QByteArray typed = QByteArray(type) + body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(typed), crc.data());
    return length + typed + crc;
}

// A PNG of `side`×`side` pixels whose rows carry `filter`, its data compressed at `level`.
QByteArray Png(int side, int level = 0, char filter = 0, char colourType = 6) {
    QByteArray rows;
    for (int y = 0; y < side; ++y) {
        rows += filter;
        for (int x = 0; x < side; ++x)
            rows += QByteArray{} + char(x * 16) + char(y * 16) + char(x + y) + char(255 - x * 8);
    }
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(side), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(side), header.data() + 4);
    header[8] = 8;
    header[9] = colourType;
    const QByteArray zlib = qCompress(rows, level).mid(4); // qCompress puts the length in front
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) +
           Chunk("IEND", {});
}

} // namespace

class StoredPngTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheIconsAsQtDoes_data() {
        QTest::addColumn<QString>("path");
        QFile sizes(QStringLiteral(VEXLORN_ICON_DIR "/window_sizes"));
        QVERIFY(sizes.open(QIODevice::ReadOnly));
        for (const QByteArray& side : sizes.readAll().simplified().split(' '))
            QTest::newRow(side.constData()) << QStringLiteral(VEXLORN_ICON_DIR "/vexlorn_%1.png").arg(side);
        QTest::newRow("made here") << QString();
    }

    void readsTheIconsAsQtDoes() {
        QFETCH(QString, path);
        QByteArray bytes = Png(5);
        if (!path.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        const QImage read = ReadStoredPng(bytes);
        QVERIFY2(!read.isNull(), "not read");
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32));
    }

    void refusesWhatItCannotCopy_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = Png(5);
        QTest::newRow("compressed") << Png(5, 9);
        QTest::newRow("filtered rows") << Png(5, 0, 1);
        QTest::newRow("RGB without alpha") << Png(5, 0, 0, 2);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a PNG") << QByteArray("GIF89a......");
        QTest::newRow("no IEND") << good.left(good.size() - 12);
        for (const qsizetype cut : {8, 20, 33, 45, 50, 60})
            QTest::addRow("cut after %lld bytes", static_cast<long long>(cut)) << good.left(cut);
        QByteArray longerChunk = good;
        qToBigEndian<quint32>(0x7fffffff, longerChunk.data() + 33); // the IDAT's length
        QTest::newRow("a chunk longer than the file") << longerChunk;
        QByteArray badComplement = good;
        badComplement[33 + 8 + 2 + 3] = static_cast<char>(badComplement[33 + 8 + 2 + 3] ^ 1);
        QTest::newRow("a block's length without its complement") << badComplement;
    }

    void refusesWhatItCannotCopy() {
        QFETCH(QByteArray, file);
        QVERIFY(ReadStoredPng(file).isNull());
    }
};

QTEST_MAIN(StoredPngTest)
#include "stored_png_test.moc"
