#include "SkinBitmap.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
quint32 U16(const QByteArray& d, qsizetype at)
{
    return static_cast<quint8>(d[at]) | static_cast<quint32>(static_cast<quint8>(d[at + 1])) << 8;
}

quint32 U32(const QByteArray& d, qsizetype at)
{
    return U16(d, at) | U16(d, at + 2) << 16;
}

enum Compression : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };
} // namespace

bool BmpDataComplete(const QByteArray& file)
{
    constexpr qsizetype kFileHeader = 14;
    if (file.size() < kFileHeader + 4 || file[0] != 'B' || file[1] != 'M')
        return false;
    const qint64 pixelOffset = U32(file, 10);
    const qint64 infoSize = U32(file, 14);
    if (file.size() < kFileHeader + infoSize)
        return false;

    qint64 width = 0;
    qint64 height = 0;
    quint32 bitCount = 0;
    quint32 compression = kRgb;
    qint64 imageSize = 0;
    if (infoSize == 12) { // OS/2 core header
        width = U16(file, 18);
        height = U16(file, 20);
        bitCount = U16(file, 24);
    } else if (infoSize >= 40) {
        width = static_cast<qint32>(U32(file, 18));
        height = static_cast<qint32>(U32(file, 22));
        bitCount = U16(file, 28);
        compression = U32(file, 30);
        imageSize = U32(file, 34);
    } else {
        return false;
    }
    // A skin is a window: one larger than any screen is refused before it is decoded, as a
    // few bytes of run-length data can claim millions of rows.
    if (width <= 0 || height == 0 || width > kMaxSkinSide || std::llabs(height) > kMaxSkinSide)
        return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24
        && bitCount != 32)
        return false;

    qint64 pixelBytes = 0;
    switch (compression) {
    case kRgb:
    case kBitFields:
    case kAlphaBitFields:
    {
        // Each factor fits in 64 bits, their product need not: a file can hold no more rows
        // than its size over the row's, which is checked first.
        const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
        const qint64 rows = std::llabs(height);
        if (rowBytes > file.size() / rows)
            return false;
        pixelBytes = rowBytes * rows;
        break;
    }
    case kRle8:
    case kRle4:
        if (imageSize == 0)
            return false;
        pixelBytes = imageSize;
        break;
    default:
        return false;
    }
    return pixelOffset >= kFileHeader + infoSize && pixelOffset + pixelBytes <= file.size();
}

std::optional<QImage> DecodeSkin(const QByteArray& file)
{
    if (!BmpDataComplete(file))
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false); // no other image plugin needs loading
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> LoadSkinFile(const QString& path)
{
    // Only a regular file is opened: opening a FIFO blocks until something writes to it, and
    // a device may never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DecodeSkin(file.readAll());
}

QSize DeviceSize(QSize logical, qreal ratio)
{
    return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

QImage SkinAtDeviceRatio(const QImage& skin, qreal ratio)
{
    if (skin.isNull() || !(ratio > 0) || ratio == 1.0) {
        QImage same = skin;
        same.setDevicePixelRatio(1.0);
        return same;
    }
    // Each device pixel samples the skin pixel under its centre: exact colours, and exactly
    // the size the window will have (QImage::scaled may differ by a pixel at some ratios).
    const QImage source = skin.convertToFormat(QImage::Format_RGB32);
    const QSize size = DeviceSize(source.size(), ratio);
    QImage device(size, QImage::Format_RGB32);
    std::vector<int> columns(size.width());
    for (int x = 0; x < size.width(); ++x)
        columns[x] = std::min(source.width() - 1, int((x + 0.5) / ratio));
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(std::min(source.height() - 1, int((y + 0.5) / ratio))));
        auto* to = reinterpret_cast<QRgb*>(device.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[columns[x]];
    }
    device.setDevicePixelRatio(ratio);
    return device;
}
