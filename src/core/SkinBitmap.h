#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// The widest and tallest skin taken, in pixels.
constexpr qint64 kMaxSkinSide = 4096;

// True when the BMP headers are sound (a size of at most kMaxSkinSide each way) and the file
// holds every pixel row they promise.
// Qt decodes a truncated BMP without complaint and fills the missing rows with garbage.
bool BmpDataComplete(const QByteArray& file);

// The skin decoded to Format_RGB32, or nothing when the data is not a complete BMP.
std::optional<QImage> DecodeSkin(const QByteArray& file);

// Reads and decodes a skin file; anything but a regular file (a FIFO, a device, a folder)
// fails to load without being opened.
std::optional<QImage> LoadSkinFile(const QString& path);

// The size in device pixels of `logical` pixels at a screen's device pixel ratio, rounded as
// the window system rounds a window's size.
QSize DeviceSize(QSize logical, qreal ratio);

// The skin at a screen's device pixel ratio: each device pixel takes the colour of the skin
// pixel it lies on, so the key colour stays exact and the shape scales with the picture. The
// image carries the ratio, so drawing on it is in the skin's own (logical) pixels and text
// comes out at the screen's full resolution.
QImage SkinAtDeviceRatio(const QImage& skin, qreal ratio);
