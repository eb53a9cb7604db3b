#pragma once

#include <QDate>
#include <QString>

#include <vector>

// The date the face is laid out for, with the weekday of the month's 1st (0 = Sunday).
struct FaceDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int firstWeekday = 0;
};

FaceDate FaceDateFrom(const QDate& date);

// The three font metrics the layout takes, in pixels.
struct FaceMetrics {
    int tmHeight = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

enum class FaceRole { Text, Today };

// One text of the face: centred on x, its top at y.
struct FaceText {
    QString text;
    int x = 0;
    int y = 0;
    FaceRole role = FaceRole::Text;

    friend bool operator==(const FaceText&, const FaceText&) = default;
};

int DaysInMonth(int year, int month);

// The month face: 7 weekday labels, the non-empty day cells in cell order, then the month
// caption and the year. A sixth week row wraps into the first.
std::vector<FaceText> LayoutMonthFace(const FaceDate& date, const FaceMetrics& metrics);
