/*
 * Checks the month calendar as a flat list of positioned texts: a QDate goes through FaceDateFrom
 * into LayoutMonthFace, and the entries are compared by index. Their order is part of what is
 * tested: seven weekday labels, then the days, then the month caption and the year. DayPositions
 * relies on that order, and Cell works out the expected place of a day separately from the layout
 * code.
 */
#include "core/MonthFace.h"

#include <gtest/gtest.h>

#include <map>

namespace {
const FaceMetrics kMetrics{20, 9, 36}; // colStep 45, rowStep 30

// Day number -> (x, y) of every day cell on the face.
std::map<int, std::pair<int, int>> DayPositions(const std::vector<FaceText>& face)
{
    std::map<int, std::pair<int, int>> days;
    // Skips the seven labels and the two closing entries. Adding 2 to i, instead of subtracting it
    // from the unsigned size, keeps a face that is too short from wrapping to a huge bound.
    for (size_t i = 7; i + 2 < face.size(); ++i)
        days[face[i].text.toInt()] = {face[i].x, face[i].y};
    return days;
}

std::pair<int, int> Cell(int index)
{
    // The labels take the first row, so day cells start one row down: cell 29 gives k = 36, column
    // 1 and row 5, hence (100, 180).
    const int k = index + 7;
    return {45 + (k % 7) * 55, (k / 7 + 1) * 30};
}
} // namespace

TEST(MonthFace, DaysPerMonthFollowTheLeapYearRule)
{
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2025, 4), 30);
    EXPECT_EQ(DaysInMonth(2025, 12), 31);
}

TEST(MonthFace, FirstWeekdayCountsFromSunday)
{
    // QDate numbers Sunday 7, but here it has to be 0. Dates late in the month show that the
    // result belongs to the 1st, not to the given day.
    EXPECT_EQ(FaceDateFrom(QDate(2025, 3, 20)).firstWeekday, 6); // March 2025 starts on a Saturday
    EXPECT_EQ(FaceDateFrom(QDate(2025, 6, 30)).firstWeekday, 0); // June 2025 on a Sunday
    EXPECT_EQ(FaceDateFrom(QDate(2024, 2, 1)).firstWeekday, 4);
}

TEST(MonthFace, DaysFillTheirCellsAndASixthWeekWrapsIntoTheFirstRow)
{
    const struct {
        QDate date;
        int firstCell;
        std::map<int, int> expectedCells; // day -> cell
    } cases[] = {
        {QDate(2025, 3, 1), 6, {{1, 6}, {2, 7}, {29, 34}, {30, 0}, {31, 1}}},
        {QDate(2024, 2, 1), 4, {{1, 4}, {29, 32}}},
        {QDate(2025, 6, 1), 0, {{1, 0}, {30, 29}}},
    };
    for (const auto& c : cases) {
        const auto face = LayoutMonthFace(FaceDateFrom(c.date), kMetrics);
        const auto days = DayPositions(face);
        // The map is keyed by day number, so a repeated or missing day makes it smaller than the
        // month.
        EXPECT_EQ(static_cast<int>(days.size()), DaysInMonth(c.date.year(), c.date.month()));
        for (const auto& [day, cell] : c.expectedCells)
            EXPECT_EQ(days.at(day), Cell(cell)) << c.date.toString().toStdString() << " day " << day;
    }
    // February 2024 leaves cells 0-3, 33 and 34 empty: 7 labels + 29 days + caption + year.
    EXPECT_EQ(LayoutMonthFace(FaceDateFrom(QDate(2024, 2, 1)), kMetrics).size(), 7u + 29 + 2);
}

TEST(MonthFace, PositionsFollowTheFontMetrics)
{
    const auto face = LayoutMonthFace(FaceDateFrom(QDate(2025, 6, 15)), kMetrics);
    const char* labels[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const int columns[] = {45, 100, 155, 210, 265, 320, 375};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(face[static_cast<size_t>(c)], (FaceText{QString::fromLatin1(labels[c]), columns[c], 30, FaceRole::Text}));
    const auto days = DayPositions(face);
    EXPECT_EQ(days.at(1), std::make_pair(45, 60));
    EXPECT_EQ(days.at(30), std::make_pair(100, 180)); // cell 29: last week row, Monday
    EXPECT_EQ(face[face.size() - 2], (FaceText{QStringLiteral("Jun.,"), 172, 5, FaceRole::Text}));
    EXPECT_EQ(face.back(), (FaceText{QStringLiteral("2025"), 236, 5, FaceRole::Text})); // 236.5 truncated
}

TEST(MonthFace, ColumnStepDropsAboveForty)
{
    const QDate date(2025, 6, 1);
    // A third metric of 40 still gives the wide step, 5 x 10 = 50; 41 is past the limit.
    EXPECT_EQ(LayoutMonthFace(FaceDateFrom(date), {20, 10, 40})[0].x, 50);
    EXPECT_EQ(LayoutMonthFace(FaceDateFrom(date), {20, 10, 41})[0].x, 26);
}

TEST(MonthFace, OnlyTodaysNumberHasTheTodayRole)
{
    // March 31 falls in cell 6 + 30 = 36, which wraps to cell 1, so the role has to follow the day
    // there too.
    for (const QDate& date : {QDate(2025, 3, 15), QDate(2025, 3, 31), QDate(2024, 2, 29)}) {
        const auto face = LayoutMonthFace(FaceDateFrom(date), kMetrics);
        int todays = 0;
        for (const FaceText& t : face)
            if (t.role == FaceRole::Today) {
                ++todays;
                EXPECT_EQ(t.text, QString::number(date.day()));
            }
        EXPECT_EQ(todays, 1);
    }
}

TEST(MonthFace, CaptionsAreTheShortMonthNames)
{
    const char* captions[] = {"Jan.,", "Feb.,", "Mar.,", "Apr.,", "May,", "Jun.,",
                              "July,", "Aug.,", "Sept.,", "Oct.,", "Nov.,", "Dec.,"};
    for (int m = 1; m <= 12; ++m) {
        const auto face = LayoutMonthFace(FaceDateFrom(QDate(2005, m, 3)), kMetrics);
        EXPECT_EQ(face[face.size() - 2].text, QString::fromLatin1(captions[m - 1]));
        EXPECT_EQ(face.back().text, QStringLiteral("2005"));
    }
}
