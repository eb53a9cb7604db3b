/*
 * Builds a plain BMP skin in memory and writes bytes to a file, so that tests can make their own
 * skin files.
 */
#pragma once

#include <QByteArray>
#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

// BMP bytes of a plain skin: `fill` everywhere, a key-coloured frame of `border` pixels.
inline QByteArray SkinBmp(int w, int h, QColor fill = QColor(30, 40, 50), int border = 0)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Everything starts in the key colour and the loops repaint the inside. A 4x3 image with
    // border 1 gets two filled pixels; border 0 leaves no frame.
    image.fill(QColor(115, 107, 66));
    for (int y = border; y < h - border; ++y)
        for (int x = border; x < w - border; ++x)
            image.setPixel(x, y, fill.rgb());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A short write counts as failure, as does a file that cannot be opened.
inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
