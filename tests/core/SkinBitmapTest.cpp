/*
 * Feeds the skin decoder with bytes built in memory and with files in temporary folders: sound
 * bitmaps must give exact pixels, damaged ones an empty optional. The damaged bytes go to both
 * BmpDataComplete and DecodeSkin, and each must refuse them. LoadSkinFile adds the file system
 * cases, among them a path that could block. The last test scales an image with SkinAtDeviceRatio,
 * whose size must agree with DeviceSize.
 */
#include "core/SkinBitmap.h"

#include "support/FifoWatchdog.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <QtMath>
#include <QtEndian>

#include <limits>

#include <sys/stat.h>

TEST(SkinBitmap, ASoundBmpDecodesToItsExactPixels)
{
    const QByteArray bmp = SkinBmp(7, 5, QColor(1, 2, 3), 1);
    const auto skin = DecodeSkin(bmp);
    ASSERT_TRUE(skin.has_value());
    EXPECT_EQ(skin->size(), QSize(7, 5));
    EXPECT_EQ(skin->format(), QImage::Format_RGB32);
    EXPECT_EQ(skin->pixel(0, 0), qRgb(115, 107, 66));
    EXPECT_EQ(skin->pixel(3, 2), qRgb(1, 2, 3));
}

TEST(SkinBitmap, PaletteBitmapsAreAccepted)
{
    QImage indexed(9, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(115, 107, 66), qRgb(200, 10, 10)});
    indexed.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buffer, "BMP"));
    const auto skin = DecodeSkin(bytes);
    ASSERT_TRUE(skin.has_value());
    // The pixels hold index 1, so this colour shows that the palette was applied.
    EXPECT_EQ(skin->pixel(8, 3), qRgb(200, 10, 10));
}

TEST(SkinBitmap, BrokenFilesAreRefused)
{
    const QByteArray good = SkinBmp(64, 48);
    QByteArray huge = good;
    // Offsets follow the BMP header: 10 is the start of the pixels, 18 the width, 22 the height,
    // 28 the bits per pixel, 30 the compression and 34 the image size. data() detaches each copy,
    // so good stays intact.
    qToLittleEndian<qint32>(100000, huge.data() + 18);
    qToLittleEndian<qint32>(100000, huge.data() + 22);
    QByteArray zeroWidth = good;
    qToLittleEndian<qint32>(0, zeroWidth.data() + 18);
    // Rows of 2^32 bytes, 2^31 of them: their product overflows 64 bits and wrapped to a size
    // that seemed to fit.
    QByteArray overflowing = good;
    qToLittleEndian<qint32>(1 << 30, overflowing.data() + 18);
    // The magnitude, 2^31, does not fit in a qint32, so negating this height in 32 bits would
    // overflow as well.
    qToLittleEndian<qint32>(std::numeric_limits<qint32>::min(), overflowing.data() + 22);
    qToLittleEndian<quint16>(32, overflowing.data() + 28);
    QByteArray widest = overflowing;
    // Rows now take 4 x (2^31 - 1) bytes; times 2^31 rows that is 2^64 - 2^33, which fits unsigned
    // 64 bits but not signed ones.
    qToLittleEndian<qint32>(std::numeric_limits<qint32>::max(), widest.data() + 18);
    // Two pixels wide, 16.7 million rows of run-length data in 1 KB: 15 s to decode and cut.
    QByteArray tallRuns = good;
    qToLittleEndian<qint32>(2, tallRuns.data() + 18);
    qToLittleEndian<qint32>(0xFF0009, tallRuns.data() + 22);
    qToLittleEndian<quint16>(8, tallRuns.data() + 28);
    // Compression 1 is run-length coding, whose data can be far shorter than width x height, so
    // the row size says little about completeness. The size field set next asks for 2 bytes, which
    // the file has.
    qToLittleEndian<quint32>(1, tallRuns.data() + 30);
    qToLittleEndian<quint32>(2, tallRuns.data() + 34);
    QByteArray badDepth = good;
    qToLittleEndian<quint16>(7, badDepth.data() + 28);
    QByteArray badOffset = good;
    // This is 16 below 2^31, so adding the size of the pixel data in signed 32 bits would
    // overflow.
    qToLittleEndian<quint32>(0x7FFFFFF0, badOffset.data() + 10);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated by one byte", good.left(good.size() - 1)},
        {"only the headers", good.left(54)},
        {"claims 100000 x 100000", huge},
        {"zero width", zeroWidth},
        {"rows x height beyond 64 bits", overflowing},
        {"16.7 million rows of runs", tallRuns},
        {"the widest 32-bit rows, bottom-up", widest},
        {"7 bits per pixel", badDepth},
        {"pixels beyond the end", badOffset},
        {"not a bmp", png},
        {"garbage", QByteArray(5000, '\x5a')},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(BmpDataComplete(c.bytes)) << c.what;
        EXPECT_FALSE(DecodeSkin(c.bytes).has_value()) << c.what;
    }
    // The unaltered file passes, which ties the refusals of its copies to the fields changed in
    // them.
    EXPECT_TRUE(BmpDataComplete(good));
}

TEST(SkinBitmap, MissingAndUnreadableFilesFailToLoad)
{
    QTemporaryDir dir;
    EXPECT_FALSE(LoadSkinFile(dir.filePath(QStringLiteral("none.bmp"))).has_value());
    EXPECT_FALSE(LoadSkinFile(dir.path()).has_value()); // a folder
    ASSERT_TRUE(WriteBytes(dir.filePath(QStringLiteral("ok.bmp")), SkinBmp(3, 3)));
    EXPECT_TRUE(LoadSkinFile(dir.filePath(QStringLiteral("ok.bmp"))).has_value());
}

TEST(SkinBitmap, AFifoFailsToLoadWithoutBlocking)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Image.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("link.bmp"));
    ASSERT_TRUE(QFile::link(fifo, link));
    // Opening a FIFO for reading normally waits for a writer, and a symbolic link leads to the
    // same wait, so both paths are tried.
    for (const QString& path : {fifo, link}) {
        // Starts as true so that a load that never ran cannot pass for a refusal.
        bool loaded = true;
        EXPECT_TRUE(ReturnsWithoutBlockingOnFifo(QFile::encodeName(fifo),
                                                 [&] { loaded = LoadSkinFile(path).has_value(); }))
            << path.toStdString();
        EXPECT_FALSE(loaded) << path.toStdString();
    }
}

TEST(SkinBitmap, AScaledSkinKeepsItsExactColoursAndTakesTheScreensRatio)
{
    // Two colours only, with a key-coloured corner: scaling must neither blend them nor lose
    // the corner, at whole and fractional ratios.
    QImage skin(7, 5, QImage::Format_RGB32);
    skin.fill(qRgb(10, 20, 30));
    skin.setPixel(0, 0, qRgb(255, 0, 255));
    skin.setPixel(6, 4, qRgb(200, 100, 0));
    const struct {
        qreal ratio;
        QSize size;
    } cases[] = {{1.0, {7, 5}}, {1.25, {9, 6}}, {1.5, {11, 8}}, {2.0, {14, 10}}, {3.0, {21, 15}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QImage device = SkinAtDeviceRatio(skin, c.ratio);
        // Sizes round to the nearest pixel, halves up: at 1.5, 10.5 x 7.5 becomes 11 x 8; at 1.25,
        // 8.75 x 6.25 becomes 9 x 6.
        EXPECT_EQ(device.size(), c.size);
        EXPECT_EQ(device.size(), DeviceSize(skin.size(), c.ratio));
        EXPECT_EQ(device.devicePixelRatio(), c.ratio);
        EXPECT_EQ(device.format(), QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x)
                colours.insert(device.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(colours, (QSet<QRgb>{0x0A141E, 0xFF00FF, 0xC86400}));
        // Each corner pixel covers about ratio x ratio device pixels, never fewer than one.
        const int side = qCeil(c.ratio - 0.5);
        EXPECT_EQ(device.pixel(side - 1, side - 1) & 0xFFFFFF, 0xFF00FFu);
        EXPECT_EQ(device.pixel(device.width() - 1, device.height() - 1) & 0xFFFFFF, 0xC86400u);
        // At 1.5 side is 1 and at 3.0 it is 3, so (side, side) is the first pixel on the diagonal
        // that must lie outside the corner's block.
        EXPECT_NE(device.pixel(side, side) & 0xFFFFFF, 0xFF00FFu);
    }
}
