#include "PackedImage.h"

#include <cstring>

namespace {
// The fastest level: a skin's flat areas and repeated rows compress well even so, and the
// packing runs while the calendar first shows itself.
constexpr int kLevel = 1;
} // namespace

PackedImage::PackedImage(const QImage& image)
{
    if (image.isNull() || !image.colorTable().isEmpty())
        return;
    m_size = image.size();
    m_format = image.format();
    m_bits = qCompress(image.constBits(), image.sizeInBytes(), kLevel);
    m_bits.squeeze(); // qCompress leaves room for data that did not compress
}

QImage PackedImage::Unpacked() const
{
    if (isNull())
        return {};
    const QByteArray bits = qUncompress(m_bits);
    QImage image(m_size, m_format);
    if (image.isNull() || bits.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), bits.constData(), static_cast<size_t>(bits.size()));
    return image;
}
