/*
 * Packs images, unpacks them and demands the same format and pixels back, or a null result for
 * images that are not packed.
 */
#include "core/PackedImage.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRandomGenerator>

namespace {
// A skin-like picture: a flat backdrop with a noisy patch, an odd width.
QImage SkinLike(QImage::Format format)
{
    // A row of 311 pixels takes 933 bytes in RGB888 and is padded to 936, so line padding is
    // covered too.
    QImage image(311, 226, QImage::Format_RGB32);
    image.fill(QColor(115, 107, 66));
    QRandomGenerator random(7);
    // The noise hardly compresses, but it covers 180 x 80 of 70286 pixels, about a fifth, so
    // packing to under half the size stays possible.
    for (int y = 40; y < 120; ++y)
        for (int x = 20; x < 200; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image.convertToFormat(format);
}
} // namespace

TEST(PackedImage, UnpacksToTheExactPixelsInLessRoom)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage image = SkinLike(format);
        const PackedImage packed(image);
        ASSERT_FALSE(packed.isNull()) << format;
        EXPECT_LT(packed.PackedBytes(), image.sizeInBytes() / 2) << format;
        const QImage back = packed.Unpacked();
        EXPECT_EQ(back.format(), format);
        EXPECT_EQ(back, image) << format;
        EXPECT_EQ(packed.Unpacked(), image) << "a second time, format " << format;
    }
}

TEST(PackedImage, NullAndPaletteImagesAreNotPacked)
{
    QImage indexed(8, 8, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3)});
    // Makes it a valid image, so that the palette format is what gets it refused.
    indexed.fill(0);
    for (const QImage& image : {QImage(), indexed}) {
        const PackedImage packed(image);
        EXPECT_TRUE(packed.isNull());
        EXPECT_TRUE(packed.Unpacked().isNull());
    }
    EXPECT_TRUE(PackedImage().Unpacked().isNull());
}
