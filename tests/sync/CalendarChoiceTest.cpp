/*
 * Checks the plain functions around an account's calendars, with no server or item file involved.
 * The first test runs ChooseCalendars over a fixed list of found calendars and compares a short
 * text form of the answer, so that order, names and the mark for new items are checked at once.
 * The second splits the address setting into its URLs. The third folds the reports of single
 * calendars into one for the account, where counts add up and one calendar is named.
 */
#include "sync/CalendarChoice.h"
#include "settings/SyncText.h"

#include <gtest/gtest.h>

namespace {
QUrl U(const char* path)
{
    return QUrl(QStringLiteral("https://dav.example.org") + QLatin1String(path));
}

// The last one has an empty name, so "family" in the expected lists can only come from its
// address. The order matters as well: with nothing chosen, the first entry is expected to take new
// items.
const std::vector<CalendarInfo> kFound = {
    {U("/ann/home/"), QStringLiteral("Home")},
    {U("/ann/work/"), QStringLiteral("Work")},
    {U("/ann/family/"), QString()},
};

// "name*" marks the calendar that takes new items.
QStringList Described(const std::vector<ChosenCalendar>& calendars)
{
    QStringList out;
    for (const ChosenCalendar& c : calendars)
        out << c.name + (c.takesNewItems ? QStringLiteral("*") : QString());
    return out;
}
} // namespace

TEST(CalendarChoice, WhichCalendarsAreSyncedAndWhichTakesNewItems)
{
    struct Case {
        const char* what;
        QList<QUrl> chosen;
        QUrl newItems;
        QStringList expected;
    };
    const Case cases[] = {
        {"none chosen: every one, the first takes new items", {}, {}, {"Home*", "Work", "family"}},
        {"none chosen, new items to Work", {}, U("/ann/work/"), {"Home", "Work*", "family"}},
        {"new items named without its slash", {}, U("/ann/work"), {"Home", "Work*", "family"}},
        {"new items to a calendar not synced: the first", {U("/ann/work/")}, U("/ann/home/"), {"Work*"}},
        {"chosen ones in their order", {U("/ann/family/"), U("/ann/home/")}, U("/ann/home/"), {"family", "Home*"}},
        {"one chosen twice is synced once", {U("/ann/work/"), U("/ann/work")}, {}, {"Work*"}},
        {"one the server did not list keeps its address's name", {U("/bob/shared/")}, {}, {"shared*"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Described(ChooseCalendars(kFound, c.chosen, c.newItems)), c.expected) << c.what;
    EXPECT_TRUE(ChooseCalendars({}, {}, {}).empty());

    // A shared calendar the user may only read takes no new items unless they are sent there.
    const std::vector<CalendarInfo> shared = {{U("/ann/shared/"), QStringLiteral("Shared"), {}, false},
                                              {U("/ann/home/"), QStringLiteral("Home")}};
    // The false marks Shared as not writable, so the default passes over it to Home although
    // Shared comes first; the order of the list stays as found.
    EXPECT_EQ(Described(ChooseCalendars(shared, {}, {})), (QStringList{"Shared", "Home*"}));
    EXPECT_EQ(Described(ChooseCalendars(shared, {}, U("/ann/shared/"))), (QStringList{"Shared*", "Home"}));
    EXPECT_EQ(Described(ChooseCalendars({shared[0]}, {}, {})), (QStringList{"Shared*"})) << "none writable: the first";
}

TEST(CalendarChoice, CalendarUrlHoldsAddressesSeparatedBySpaces)
{
    EXPECT_EQ(SplitCalendarUrls(QStringLiteral("https://a.example/x/")), (QList<QUrl>{QUrl("https://a.example/x/")}));
    EXPECT_EQ(SplitCalendarUrls(QStringLiteral("  https://a.example/x/   https://a.example/y/ ")),
              (QList<QUrl>{QUrl("https://a.example/x/"), QUrl("https://a.example/y/")}));
    EXPECT_TRUE(SplitCalendarUrls(QString()).isEmpty());
}

TEST(CalendarChoice, OneCalendarsFailureIsNamedAndTheOthersCountsKept)
{
    SyncReport account;
    SyncReport home;
    home.received = 2;
    home.created = 1;
    SyncReport work;
    work.problem = {SyncFault::Status, {QStringLiteral("dav.example.org"), QStringLiteral("/work/"), QStringLiteral("500")}};
    work.failure = DavFailure::Server;
    SyncReport family;
    family.received = 3;
    family.snoozed = 1;
    family.readOnly = true;
    FoldReport(account, home, QStringLiteral("Home"), true);
    FoldReport(account, work, QStringLiteral("Work"), true);
    FoldReport(account, family, QStringLiteral("Family"), true);
    // 0 + 2 + 0 + 3: the failed calendar between the other two adds nothing and does not stop the
    // adding.
    EXPECT_EQ(account.received, 5);
    EXPECT_EQ(account.created, 1);
    EXPECT_EQ(account.snoozed, 1);
    EXPECT_TRUE(account.readOnly);
    // Family is folded after Work and is read-only, yet the name stays that of the calendar that
    // failed.
    EXPECT_EQ(account.calendar, QStringLiteral("Work"));
    EXPECT_EQ(account.failure, DavFailure::Server);
    EXPECT_EQ(SyncProblemText(account), QStringLiteral("Work: dav.example.org had an error (500)."));

    // The read-only one named when nothing failed; one calendar alone is not named.
    SyncReport readOnly;
    // A fresh report is needed, since account already carries Work's name and failure.
    FoldReport(readOnly, family, QStringLiteral("Family"), true);
    EXPECT_EQ(readOnly.calendar, QStringLiteral("Family"));
    SyncReport alone;
    // With false as the last argument the text equals that of the bare problem, without a "Work: "
    // before it.
    FoldReport(alone, work, QStringLiteral("Work"), false);
    EXPECT_EQ(SyncProblemText(alone), SyncProblemText(work.problem));
    EXPECT_TRUE(alone.calendar.isEmpty());
}
