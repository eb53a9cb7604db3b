/*
 * Works out the texts of a month's face and the pixel position of each, without drawing anything.
 * FaceDateFrom finds the weekday of the 1st, and LayoutMonthFace numbers the days from there into
 * five rows of seven cells. The spacing comes from the font metrics passed in, so the positions
 * suit the font they were taken from.
 */
#include "MonthFace.h"

#include <QCoreApplication>

#include <array>

namespace {
constexpr int kCells = 35;
// Translated where they are drawn: each language has its own short names on the face.
constexpr std::array<const char*, 7> kWeekdayLabels{
    QT_TRANSLATE_NOOP("MonthFace", "Sun"), QT_TRANSLATE_NOOP("MonthFace", "Mon"),
    QT_TRANSLATE_NOOP("MonthFace", "Tue"), QT_TRANSLATE_NOOP("MonthFace", "Wed"),
    QT_TRANSLATE_NOOP("MonthFace", "Thu"), QT_TRANSLATE_NOOP("MonthFace", "Fri"),
    QT_TRANSLATE_NOOP("MonthFace", "Sat")};
// The comma belongs to the caption because the year is placed after it as a text of its own.
constexpr std::array<const char*, 12> kMonthCaptions{
    QT_TRANSLATE_NOOP("MonthFace", "Jan.,"), QT_TRANSLATE_NOOP("MonthFace", "Feb.,"),
    QT_TRANSLATE_NOOP("MonthFace", "Mar.,"), QT_TRANSLATE_NOOP("MonthFace", "Apr.,"),
    QT_TRANSLATE_NOOP("MonthFace", "May,"),  QT_TRANSLATE_NOOP("MonthFace", "Jun.,"),
    QT_TRANSLATE_NOOP("MonthFace", "July,"), QT_TRANSLATE_NOOP("MonthFace", "Aug.,"),
    QT_TRANSLATE_NOOP("MonthFace", "Sept.,"), QT_TRANSLATE_NOOP("MonthFace", "Oct.,"),
    QT_TRANSLATE_NOOP("MonthFace", "Nov.,"), QT_TRANSLATE_NOOP("MonthFace", "Dec.,")};
} // namespace

FaceDate FaceDateFrom(const QDate& date)
{
    const QDate first(date.year(), date.month(), 1);
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // others, which is the order of kWeekdayLabels.
    return {date.year(), date.month(), date.day(), first.dayOfWeek() % 7};
}

int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    // The month must be 1 to 12, as at() throws for any other. 2000 is a leap year by the 400
    // rule, while 1900 is not.
    return month == 2 && leap ? 29 : kDays.at(static_cast<size_t>(month - 1));
}

std::vector<FaceText> LayoutMonthFace(const FaceDate& date, const FaceMetrics& metrics)
{
    // Up to a widest character of 40 pixels an average one is added, beyond that 15 are taken off:
    // 30 and 10 give 40, and 60 gives 45.
    const int colStep = metrics.tmMaxCharWidth <= 40
        ? metrics.tmMaxCharWidth + metrics.tmAveCharWidth
        : metrics.tmMaxCharWidth - 15;
    const int rowStep = metrics.tmHeight + 10;

    std::array<QString, kCells> cells;
    const int days = DaysInMonth(date.year, date.month);
    // With the 1st on a Saturday (6), day 29 takes the last cell, 34, and day 30 wraps to cell 0,
    // the first row's Sunday. No day overwrites another, since 31 days at most go into 35 cells.
    for (int d = 1; d <= days; ++d)
        cells.at(static_cast<size_t>((date.firstWeekday + d - 1) % kCells)) = QString::number(d);

    const QString today = QString::number(date.day);
    std::vector<FaceText> result;
    result.reserve(7 + kCells + 2);
    // Labels and day cells run through one grid: k 0 to 6 are the labels in row 1, and the cells
    // follow in rows 2 to 6. The strip above row 1 is left for the caption and the year.
    for (int k = 0; k < 7 + kCells; ++k) {
        const int x = colStep + (k % 7) * (colStep + 10);
        const int y = (k / 7 + 1) * rowStep;
        if (k < 7) {
            result.push_back({QCoreApplication::translate("MonthFace", kWeekdayLabels.at(static_cast<size_t>(k))), x, y,
                              FaceRole::Text});
            continue;
        }
        const QString& cell = cells.at(static_cast<size_t>(k - 7));
        if (!cell.isEmpty())
            result.push_back({cell, x, y, cell == today ? FaceRole::Today : FaceRole::Text});
    }

    // This is where an eighth column would stand. With a colStep of 40 it is 390, which centres
    // the caption on 156 and the year on 214.
    const int xEnd = colStep + 7 * (colStep + 10);
    result.push_back({QCoreApplication::translate("MonthFace", kMonthCaptions.at(static_cast<size_t>(date.month - 1))),
                      static_cast<int>(xEnd * 0.4), 5, FaceRole::Text});
    result.push_back({QString::number(date.year), static_cast<int>(xEnd * 0.55), 5,
                      FaceRole::Text});
    return result;
}
