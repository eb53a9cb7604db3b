/*
 * Finds the parts of a picture that are not in the key colour, as runs one pixel high, and builds
 * a region or a one-bit mask from them. Both builders rely on the runs as the scan gives them.
 */
#include "SkinRuns.h"

#include <cstring>

std::vector<QRect> ScanSkinRuns(const QRgb* pixels, int width, int height,
                                qsizetype pixelsPerLine, QRgb key)
{
    std::vector<QRect> runs;
    for (int y = 0; y < height; ++y) {
        const QRgb* row = pixels + y * pixelsPerLine;
        int x = 0;
        while (x < width) {
            // All 32 bits are compared, so the key needs the pixels' alpha byte too. With K for
            // the key, K A A K B gives runs at 1 (width 2) and 4 (width 1).
            while (x < width && row[x] == key)
                ++x;
            const int start = x;
            while (x < width && row[x] != key)
                ++x;
            if (x > start)
                runs.emplace_back(start, y, x - start, 1);
        }
    }
    return runs;
}

std::vector<QRect> ScanSkinRuns(const QImage& skin, QRgb key)
{
    Q_ASSERT(skin.format() == QImage::Format_RGB32);
    if (skin.isNull())
        return {};
    return ScanSkinRuns(reinterpret_cast<const QRgb*>(skin.constBits()), skin.width(),
                        skin.height(), skin.bytesPerLine() / 4, key);
}

QRegion RegionFromRuns(const std::vector<QRect>& runs)
{
    QRegion region;
    // setRects needs sorted rectangles that neither overlap nor touch sideways, which is the
    // scan's order.
    if (!runs.empty())
        region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

QImage MaskFromRuns(const std::vector<QRect>& runs, QSize size, QImage::Format format)
{
    Q_ASSERT(format == QImage::Format_Mono || format == QImage::Format_MonoLSB);
    QImage mask(size, format);
    mask.fill(0);
    const bool lsb = format == QImage::Format_MonoLSB;
    // Runs must lie within `size`.
    for (const QRect& run : runs) {
        uchar* line = mask.scanLine(run.top());
        for (int x = run.left(); x <= run.right(); ++x) {
            // Whole bytes inside the run are filled at once.
            if (x % 8 == 0 && x + 7 <= run.right()) {
                const int bytes = (run.right() + 1 - x) / 8;
                std::memset(line + x / 8, 0xFF, static_cast<size_t>(bytes));
                // Stops on the last filled pixel, as the loop adds one: for 5 to 20, byte 8 to 15
                // is filled at once.
                x += bytes * 8 - 1;
                continue;
            }
            line[x / 8] |= static_cast<uchar>(lsb ? 1u << (x % 8) : 0x80u >> (x % 8));
        }
    }
    return mask;
}
