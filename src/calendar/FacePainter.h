#pragma once

#include "MonthFace.h"

#include <QFont>
#include <QImage>
#include <QRgb>

// The face font: weight 900 with a character cell `textSize` pixels high, as a positive
// height asks for on Windows (Qt's pixel size is the em height, a little less). A negative
// size asks for the em height itself; 0 for the usual default. An empty face name gives the
// desktop's sans-serif face.
QFont FaceFont(const QString& family, int textSize);

FaceMetrics MetricsOf(const QFont& font);

// Draws the texts on the skin with a transparent background, each centred on its x with its
// top at its y; Today texts in `todayColor`, the others in `textColor`.
void DrawFaceTexts(QImage& skin, const QFont& font, QRgb textColor, QRgb todayColor,
                   const std::vector<FaceText>& texts);
