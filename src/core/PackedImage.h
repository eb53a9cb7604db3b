#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// An image held compressed, for one that is kept but rarely drawn from: the calendar keeps
// the skin as loaded to redraw its face once a day, and a quarter megabyte of pixels need
// not stay resident in between. Unpacking gives the exact pixels back. Images with a colour
// table are not packed (the skin is always decoded to RGB32).
class PackedImage {
public:
    PackedImage() = default;
    explicit PackedImage(const QImage& image);

    bool isNull() const { return m_bits.isEmpty(); }
    qsizetype PackedBytes() const { return m_bits.size(); }

    // The image as packed; a null image when none was packed or memory ran out.
    QImage Unpacked() const;

private:
    QSize m_size;
    QImage::Format m_format = QImage::Format_Invalid;
    QByteArray m_bits;
};
