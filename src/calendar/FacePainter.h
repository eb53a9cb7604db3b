#pragma once

#include "core/MonthFace.h"

#include <QFont>
#include <QImage>
#include <QRgb>

// The face font, weight 900. A positive `textSize` is the height of the character cell
// (ascent plus descent) in pixels, the height the month layout steps its rows by; Qt's pixel
// size is the em height, a little less, so the pixel size whose cell comes closest is taken.
// A negative size is the em height itself; 0 gives the usual default. Either height is kept
// within 4 to 400 pixels: the profile may hold any number, and none of them may overflow or
// ask the font engine for an absurd size. An empty face name gives the face's default,
// "Arial".
QFont FaceFont(const QString& family, int textSize);

// Whether every text of the month's face lies within `width` pixels, as laid out with the font.
bool FaceFits(const QFont& font, const FaceDate& date, int width);

// The font, a pixel smaller at a time (down to 4), until the month's face fits `width`: a
// face too wide for the skin is drawn smaller rather than cut off.
QFont FittedFaceFont(QFont font, const FaceDate& date, int width);

FaceMetrics MetricsOf(const QFont& font);

// Draws the texts on the skin with a transparent background, each centred on its x with its
// top at its y; Today texts in `todayColor`, the others in `textColor`.
void DrawFaceTexts(QImage& skin, const QFont& font, QRgb textColor, QRgb todayColor,
                   const std::vector<FaceText>& texts);
