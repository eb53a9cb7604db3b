#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include <vector>

// The colour cut out of the skin (red 115, green 107, blue 66).
inline constexpr QRgb kSkinKeyColor = qRgb(115, 107, 66);

// The maximal runs of non-key pixels of every row, left to right, rows top to bottom; each
// run is one pixel high. `pixels` holds `height` rows of `pixelsPerLine` 32-bit values.
std::vector<QRect> ScanSkinRuns(const QRgb* pixels, int width, int height,
                                qsizetype pixelsPerLine, QRgb key);

// Runs of an image in Format_RGB32 (the skin's own format once loaded).
std::vector<QRect> ScanSkinRuns(const QImage& skin, QRgb key = kSkinKeyColor);

// The union of the runs, built in one go: runs are already y-x banded and never abut.
QRegion RegionFromRuns(const std::vector<QRect>& runs);

// The union of the runs as a 1-bit mask of the given size (bit set = part of the window),
// in the given bit order (QImage::Format_Mono or Format_MonoLSB).
QImage MaskFromRuns(const std::vector<QRect>& runs, QSize size, QImage::Format format);
