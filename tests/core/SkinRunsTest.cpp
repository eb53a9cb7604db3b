/*
 * Follows a skin from pixels to shape: ScanSkinRuns turns rows into one-pixel-high rectangles of
 * non-key pixels, and RegionFromRuns and MaskFromRuns build a region and a one-bit mask from those
 * runs. The results are compared with small hand-written rows, then with random pictures whose
 * fixed seeds make a failure repeatable.
 */
#include "core/SkinRuns.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {
constexpr QRgb K = kSkinKeyColor;
constexpr QRgb O = qRgb(10, 20, 30);

QImage NoiseSkin(int w, int h, int keyPercent, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // bounded(100) gives 0 to 99, so a keyPercent of 40 makes about 40 in 100 pixels key.
        // Noise may hit the key colour by chance; the tests read their expectations from the
        // finished image, so that does no harm.
        for (int x = 0; x < w; ++x)
            line[x] = static_cast<int>(rng.bounded(100)) < keyPercent ? K : (rng.generate() | 0xFF000000u);
    }
    return image;
}
} // namespace

TEST(ScanSkinRuns, RowsYieldTheirMaximalNonKeyRuns)
{
    const struct {
        std::vector<QRgb> row;
        std::vector<QRect> runs;
    } cases[] = {
        {{K, K, O, O, K, O}, {QRect(2, 0, 2, 1), QRect(5, 0, 1, 1)}},
        {{O, O, O}, {QRect(0, 0, 3, 1)}},
        {{K, K, K}, {}},
        // One unit off the key in any channel is not key.
        {{qRgb(116, 107, 66), qRgb(115, 106, 66), qRgb(115, 107, 67), K}, {QRect(0, 0, 3, 1)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanSkinRuns(c.row.data(), static_cast<int>(c.row.size()), 1,
                               static_cast<qsizetype>(c.row.size()), K),
                  c.runs);
}

TEST(ScanSkinRuns, RowsComeTopToBottomAndRespectTheLineStride)
{
    // Two rows of three pixels, each line padded to four.
    const QRgb pixels[] = {O, K, O, O, K, O, O, K};
    // The stride counts pixels, not bytes. The padding after the first row is not key, so reading
    // it would widen the run at x = 2 to two pixels.
    EXPECT_EQ(ScanSkinRuns(pixels, 3, 2, 4, K),
              (std::vector<QRect>{QRect(0, 0, 1, 1), QRect(2, 0, 1, 1), QRect(1, 1, 2, 1)}));
}

TEST(SkinShape, RegionAndMaskAreExactlyTheNonKeyPixels)
{
    // 203 is 25 x 8 + 3, so the last mask byte of a row is partly used.
    const QImage skin = NoiseSkin(203, 61, 40, 7);
    const auto runs = ScanSkinRuns(skin);
    const QRegion region = RegionFromRuns(runs);
    const QImage lsb = MaskFromRuns(runs, skin.size(), QImage::Format_MonoLSB);
    const QImage msb = MaskFromRuns(runs, skin.size(), QImage::Format_Mono);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x) {
            const bool inside = skin.pixel(x, y) != K;
            ASSERT_EQ(region.contains(QPoint(x, y)), inside) << x << "," << y;
            ASSERT_EQ(lsb.pixelIndex(x, y) == 1, inside) << x << "," << y;
            ASSERT_EQ(msb.pixelIndex(x, y) == 1, inside) << x << "," << y;
        }
}

TEST(SkinShape, AnAllKeySkinHasNoShapeAndAKeylessOneIsTheFullRectangle)
{
    QImage skin(40, 30, QImage::Format_RGB32);
    skin.fill(K);
    EXPECT_TRUE(ScanSkinRuns(skin).empty());
    EXPECT_TRUE(RegionFromRuns({}).isEmpty());
    skin.fill(O);
    // The difference is empty when both cover the same points, however each is split into
    // rectangles.
    EXPECT_TRUE(RegionFromRuns(ScanSkinRuns(skin)).xored(QRegion(0, 0, 40, 30)).isEmpty());
}

TEST(SkinShape, ALargeNoisySkinKeepsItsExactShape)
{
    const QImage skin = NoiseSkin(3840, 2160, 30, 11);
    const auto runs = ScanSkinRuns(skin);
    // At 30 percent key a row has about 3840 x 0.7 x 0.3 = 806 runs, some 1.7 million in all, so
    // this bound confirms a finely broken shape.
    EXPECT_GT(runs.size(), 500000u);
    const QImage mask = MaskFromRuns(runs, skin.size(), QImage::Format_MonoLSB);
    qint64 inside = 0;
    qint64 mismatches = 0;
    for (int y = 0; y < skin.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(skin.constScanLine(y));
        const uchar* bits = mask.constScanLine(y);
        for (int x = 0; x < skin.width(); ++x) {
            // MonoLSB stores the leftmost pixel in the lowest bit: x = 10 is bit 2 of byte 1.
            const bool set = (bits[x / 8] >> (x % 8)) & 1;
            inside += set;
            mismatches += set != (line[x] != K);
        }
    }
    EXPECT_EQ(mismatches, 0);
    qint64 area = 0;
    // The rectangles of a QRegion do not overlap, so their areas add up to its pixel count.
    for (const QRect& r : RegionFromRuns(runs))
        area += static_cast<qint64>(r.width()) * r.height();
    EXPECT_EQ(area, inside);
}
