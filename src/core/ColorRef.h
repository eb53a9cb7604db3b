#pragma once

#include <QRgb>

// Colours are kept in the profile as COLORREF values: 0x00BBGGRR, red in the low byte.
// Only the low 24 bits carry the colour; anything above is ignored.
constexpr QRgb RgbFromColorRef(qint64 colorRef)
{
    const auto v = static_cast<quint32>(colorRef);
    return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

constexpr int ColorRefFromRgb(QRgb rgb)
{
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}
