/*
 * Checks the conversion between stored colour numbers and Qt colours in both directions. For
 * example, 4352883 is 0x426B73: red 0x73 (115), green 0x6B (107) and blue 0x42 (66).
 */
#include "core/ColorRef.h"

#include <gtest/gtest.h>

TEST(ColorRef, RedIsTheLowByteAndOnlyTwentyFourBitsCount)
{
    const struct {
        qint64 stored;
        QRgb colour;
    } cases[] = {
        {65280, qRgb(0, 255, 0)},
        {255, qRgb(255, 0, 0)},
        {0xFF0000, qRgb(0, 0, 255)},
        {4352883, qRgb(115, 107, 66)}, // the skin's key colour
        {-1, qRgb(255, 255, 255)},
        {-16777216, qRgb(0, 0, 0)},
        {0x7FFFFFFF, qRgb(255, 255, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RgbFromColorRef(c.stored), c.colour) << c.stored;
    EXPECT_EQ(ColorRefFromRgb(qRgb(1, 2, 3)), 0x030201);
}
