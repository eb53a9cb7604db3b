#include "FacePainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kDefaultEmHeight = 16; // what an unspecified height gives: 12 points at 96 dpi
constexpr int kMinHeight = 4;
constexpr int kMaxHeight = 400;

// Computed in 64 bits: the most negative int has no positive counterpart.
int ClampedHeight(int size)
{
    const qint64 height = std::abs(static_cast<qint64>(size));
    return static_cast<int>(std::clamp<qint64>(height, kMinHeight, kMaxHeight));
}

QFont WithPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

int CellHeight(const QFont& font, int pixelSize)
{
    return QFontMetrics(WithPixelSize(font, pixelSize)).height();
}
} // namespace

QFont FaceFont(const QString& family, int textSize)
{
    // No face name (Settings stores one as it found it, also an empty one): the face's own.
    QFont font(family.isEmpty() ? QStringLiteral("Arial") : family);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Black);
    if (textSize <= 0) {
        font.setPixelSize(textSize < 0 ? ClampedHeight(textSize) : kDefaultEmHeight);
        return font;
    }
    // The cell height grows with the pixel size: find the first size that reaches the asked
    // height, then keep it or the one below, whichever comes closer.
    const int cell = ClampedHeight(textSize);
    int low = 1;
    int high = cell;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (CellHeight(font, mid) >= cell)
            high = mid;
        else
            low = mid + 1;
    }
    if (low > 1 && cell - CellHeight(font, low - 1) < CellHeight(font, low) - cell)
        --low;
    font.setPixelSize(low);
    return font;
}

bool FaceFits(const QFont& font, const FaceDate& date, int width)
{
    const QFontMetrics fm(font);
    for (const FaceText& t : LayoutMonthFace(date, MetricsOf(font))) {
        const int left = t.x - fm.horizontalAdvance(t.text) / 2;
        if (left < 0 || left + fm.horizontalAdvance(t.text) > width)
            return false;
    }
    return true;
}

QFont FittedFaceFont(QFont font, const FaceDate& date, int width)
{
    while (font.pixelSize() > kMinHeight && !FaceFits(font, date, width))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

FaceMetrics MetricsOf(const QFont& font)
{
    const QFontMetrics fm(font);
    return {fm.height(), fm.averageCharWidth(), fm.maxWidth()};
}

void DrawFaceTexts(QImage& skin, const QFont& font, QRgb textColor, QRgb todayColor,
                   const std::vector<FaceText>& texts)
{
    QPainter painter(&skin);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics fm(font);
    for (const FaceText& t : texts) {
        painter.setPen(QColor(t.role == FaceRole::Today ? todayColor : textColor));
        painter.drawText(t.x - fm.horizontalAdvance(t.text) / 2, t.y + fm.ascent(), t.text);
    }
}
