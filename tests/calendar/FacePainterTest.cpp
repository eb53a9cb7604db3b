/*
 * Checks how a face font is chosen from a requested size, shrunk to the skin's width and painted
 * onto an image. The expected results are relations measured with Qt's font metrics, such as "no
 * neighbouring size is closer", rather than fixed pixel sizes, because the installed fonts decide
 * the exact numbers. The painting test works on a small image in memory and reads its pixels back.
 */
#include "calendar/FacePainter.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include <limits>

TEST(FaceFont, TheCellHeightComesClosestToTheTextSize)
{
    for (int size : {8, 13, 20, 27, 40, 64}) {
        const QFont font = FaceFont(QStringLiteral("Arial"), size);
        EXPECT_EQ(font.weight(), QFont::Black);
        const int px = font.pixelSize();
        // Measures on a copy, so that only the pixel size varies while family and weight stay
        // those of the font under test. The result is the distance in pixels between the cell
        // height and the requested size.
        const auto gap = [&](int p) {
            QFont f = font;
            f.setPixelSize(p);
            return std::abs(QFontMetrics(f).height() - size);
        };
        EXPECT_LE(gap(px), gap(px + 1)) << size;
        // Qt accepts only pixel sizes above zero, so at size 1 there is no smaller neighbour to
        // compare with.
        if (px > 1) {
            EXPECT_LE(gap(px), gap(px - 1)) << size;
        }
        EXPECT_LE(gap(px), 2) << size;
    }
}

TEST(FaceFont, OddSizesStillGiveAUsableFont)
{
    EXPECT_EQ(FaceFont(QStringLiteral("Arial"), -18).pixelSize(), 18);
    EXPECT_GT(FaceFont(QStringLiteral("Arial"), 0).pixelSize(), 0);
    EXPECT_GT(FaceFont(QString(), 20).pixelSize(), 0);
    EXPECT_GT(FaceFont(QString(200, QLatin1Char('x')), 20).pixelSize(), 0);
}

TEST(FaceFont, ExtremeSizesAreKeptWithin4To400Pixels)
{
    // A positive size is a cell height, a negative one an em height (the pixel size).
    const struct {
        int size;
        int cellHeight; // 0: not checked
        int pixelSize;  // 0: not checked
    } cases[] = {
        {std::numeric_limits<int>::min(), 0, 400}, {-100000, 0, 400}, {-401, 0, 400},
        {-1, 0, 4}, {1, 4, 0}, {3, 4, 0}, {401, 400, 0}, {5000, 400, 0}, {100000, 400, 0},
        {std::numeric_limits<int>::max(), 400, 0},
    };
    // Each row checks one measure, as the sign of the size decides which is limited: -401 must
    // give exactly 400 pixels, while 401 must give a cell about 400 high.
    for (const auto& c : cases) {
        const QFont font = FaceFont(QStringLiteral("Arial"), c.size);
        if (c.pixelSize != 0) {
            EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.size;
        }
        if (c.cellHeight != 0) {
            // Whole pixel sizes cannot hit every cell height, hence the tolerance of 2.
            EXPECT_NEAR(MetricsOf(font).tmHeight, c.cellHeight, 2) << c.size;
        }
    }
}

TEST(FaceFont, AnEmptyFaceNameIsDrawnInTheDefaultFace)
{
    const QFont unnamed = FaceFont(QString(), 20);
    const QFont arial = FaceFont(QStringLiteral("Arial"), 20);
    EXPECT_EQ(QFontInfo(unnamed).family(), QFontInfo(arial).family());
    EXPECT_EQ(unnamed.pixelSize(), arial.pixelSize());
}

TEST(FaceFont, AFaceTooWideForTheSkinIsMadeSmallerToFit)
{
    const FaceDate december = FaceDateFrom(QDate(2026, 12, 16)); // a 31-day month, Sat filled
    const int skinWidth = 310;                                     // the shipped skin's
    const QFont fits = FaceFont(QStringLiteral("Arial"), 20);
    EXPECT_EQ(FittedFaceFont(fits, december, skinWidth), fits) << "a face that fits is left as it is";

    const QFont wide = FaceFont(QStringLiteral("Arial"), 40);
    ASSERT_FALSE(FaceFits(wide, december, skinWidth));
    const QFont fitted = FittedFaceFont(wide, december, skinWidth);
    EXPECT_TRUE(FaceFits(fitted, december, skinWidth));
    EXPECT_LT(fitted.pixelSize(), wide.pixelSize());
    // One pixel more must already be too wide, which proves that the shrinking stops at the first
    // size that fits.
    QFont oneLarger = fitted;
    oneLarger.setPixelSize(fitted.pixelSize() + 1);
    EXPECT_FALSE(FaceFits(oneLarger, december, skinWidth)) << "no smaller than it must be";
}

TEST(DrawFaceTexts, TextsAreCentredOnXWithTheirTopAtYInTheirRoleColour)
{
    QImage skin(200, 80, QImage::Format_RGB32);
    skin.fill(qRgb(0, 0, 0));
    const QFont font = FaceFont(QStringLiteral("Arial"), 20);
    DrawFaceTexts(skin, font, qRgb(0, 255, 0), qRgb(255, 0, 0),
                  {{QStringLiteral("88"), 50, 10, FaceRole::Text},
                   {QStringLiteral("88"), 150, 10, FaceRole::Today}});

    // Unites all pixels of exactly this colour. Smoothed glyph edges are blended with the black
    // ground and do not match, so the box can be slightly smaller than the drawn text. With no
    // match it stays empty, which the assertions below catch before its centre is used.
    const auto inkBox = [&](QRgb colour) {
        QRect box;
        for (int y = 0; y < skin.height(); ++y)
            for (int x = 0; x < skin.width(); ++x)
                if (skin.pixel(x, y) == colour)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect green = inkBox(qRgb(0, 255, 0));
    const QRect red = inkBox(qRgb(255, 0, 0));
    ASSERT_FALSE(green.isEmpty());
    ASSERT_FALSE(red.isEmpty());
    EXPECT_NEAR(green.center().x(), 50, 2);
    EXPECT_NEAR(red.center().x(), 150, 2);
    // Digits start a little below the top of the cell and end above its bottom.
    EXPECT_GE(green.top(), 10);
    EXPECT_LE(green.bottom(), 10 + QFontMetrics(font).height());
    EXPECT_EQ(skin.pixel(100, 40), qRgb(0, 0, 0)); // no background box between the texts
}
