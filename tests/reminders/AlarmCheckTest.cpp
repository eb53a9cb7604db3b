// The alarm check: which minutes and items a check covers, and the reminder engine against
// a real item file, with the program's dialogs.
#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "ical/ICalTransfer.h"
#include "calendar/CCalendarDlg.h"
#include "core/AlarmCheck.h"
#include "store/CAddRst.h"
#include "reminders/CRemindDlg.h"
#include "store/Item.h"
#include "core/ItemKeys.h"
#include "reminders/ReminderDialogs.h"
#include "reminders/ReminderEngine.h"
#include "settings/CShutDownDlg.h"

#include "support/FakePlatform.h"
#include "support/ItemDatabase.h"
#include "support/ModalDriver.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QPlainTextEdit>

#include <unistd.h>

namespace {
// Spans as "day from-to", joined by "|".
QString Describe(const std::vector<DueSpan>& spans)
{
    QStringList parts;
    for (const DueSpan& span : spans)
        parts << DateKey(span.day) + QLatin1Char(' ') + span.from + QLatin1Char('-') + span.to;
    return parts.join(QLatin1Char('|'));
}
} // namespace

TEST(AlarmCheck, ACheckCoversEveryMinuteSinceThePreviousCheckAcrossDaysForAtMostAWeek)
{
    const QDate day(2026, 12, 15);
    const struct {
        const char* what;
        QDateTime previous;
        QDateTime now;
        const char* spans;
    } cases[] = {
        {"same minute", {day, QTime(10, 5, 10)}, {day, QTime(10, 5, 30)}, "12-15-2026 10:05-10:05"},
        {"next minute", {day, QTime(10, 4, 50)}, {day, QTime(10, 5, 10)}, "12-15-2026 10:04-10:05"},
        {"held up", {day, QTime(9, 0)}, {day, QTime(10, 30)}, "12-15-2026 09:00-10:30"},
        {"across midnight", {day.addDays(-1), QTime(23, 58, 50)}, {day, QTime(0, 0, 10)},
         "12-14-2026 23:58-23:59|12-15-2026 00:00-00:00"},
        {"across a year end", {QDate(2026, 12, 31), QTime(23, 59, 30)}, {QDate(2027, 1, 1), QTime(0, 1)},
         "12-31-2026 23:59-23:59|1-1-2027 00:00-00:01"},
        {"across a month end", {QDate(2026, 2, 28), QTime(22, 0)}, {QDate(2026, 3, 2), QTime(1, 0)},
         "2-28-2026 22:00-23:59|3-1-2026 00:00-23:59|3-2-2026 00:00-01:00"},
        {"clock set back", {day, QTime(11, 0)}, {day, QTime(10, 0)}, "12-15-2026 10:00-10:00"},
        {"clock set back a day", {day.addDays(1), QTime(1, 0)}, {day, QTime(10, 0)},
         "12-15-2026 10:00-10:00"},
        {"six days asleep", {day.addDays(-6), QTime(8, 0)}, {day, QTime(9, 0)},
         "12-9-2026 08:00-23:59|12-10-2026 00:00-23:59|12-11-2026 00:00-23:59|12-12-2026 00:00-23:59|"
         "12-13-2026 00:00-23:59|12-14-2026 00:00-23:59|12-15-2026 00:00-09:00"},
        {"ten days asleep", {day.addDays(-10), QTime(8, 0)}, {day, QTime(9, 0)},
         "12-9-2026 00:00-23:59|12-10-2026 00:00-23:59|12-11-2026 00:00-23:59|12-12-2026 00:00-23:59|"
         "12-13-2026 00:00-23:59|12-14-2026 00:00-23:59|12-15-2026 00:00-09:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(CheckSpans(c.previous, c.now)), QString::fromLatin1(c.spans)) << c.what;
}

TEST(AlarmCheck, MissedMeansTheLast31DaysAndTodayBeforeTheStartMinute)
{
    const QDate day(2026, 12, 16);
    const auto spans = MissedSpans(QDateTime(day, QTime(9, 30, 40)));
    ASSERT_EQ(spans.size(), 32u);
    EXPECT_EQ(Describe({spans.front()}), QStringLiteral("11-15-2026 00:00-23:59"));
    EXPECT_EQ(Describe({spans[30], spans[31]}), QStringLiteral("12-15-2026 00:00-23:59|12-16-2026 00:00-09:29"));
    // The start minute itself belongs to the first check.
    EXPECT_FALSE(IsDue(QStringLiteral("09:30"), spans.back()));
    EXPECT_TRUE(IsDue(QStringLiteral("09:29"), spans.back()));
    EXPECT_FALSE(IsDue(QStringLiteral("9:29"), spans.back()));
    // Started in the day's first minute: nothing of today is missed.
    EXPECT_EQ(MissedSpans(QDateTime(day, QTime(0, 0, 59))).back().day, day.addDays(-1));
    EXPECT_EQ(Describe({MissedSpans(QDateTime(day, QTime(0, 1))).back()}), QStringLiteral("12-16-2026 00:00-00:00"));
}

TEST(AlarmCheck, ItemsAreDueInsideTheSpanWhenTheirTimeIsATimeKey)
{
    const DueSpan span{QDate(2026, 12, 15), QStringLiteral("10:04"), QStringLiteral("10:06")};
    for (const char* due : {"10:04", "10:05", "10:06"})
        EXPECT_TRUE(IsDue(QString::fromLatin1(due), span)) << due;
    for (const char* not_due : {"10:03", "10:07", "10:5", "10:05x", "", "1:05"})
        EXPECT_FALSE(IsDue(QString::fromLatin1(not_due), span)) << not_due;
}

TEST(AlarmCheck, TheShutDownNeedsTheFlagAtOneAndTheExactMinute)
{
    EXPECT_TRUE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 1));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 2));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 0));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:31"), QStringLiteral("22:30"), 1));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("07:05"), QStringLiteral("7:05"), 1));
}

TEST(AlarmCheck, DueItemsComeOldestFirstAndAnEarlierDayIsNamedInThePopup)
{
    const QDate today(2027, 1, 1);
    const QString day = QStringLiteral("1-1-2027");
    // 9 December sorts before 31 December although its key sorts after it as text.
    std::vector<Item> items{{day, QStringLiteral("10:06"), {}, QStringLiteral("c"), {}, {}, 1},
                            {day, QStringLiteral("10:05"), {}, QStringLiteral("a"), {}, {}, 2},
                            {QStringLiteral("12-31-2026"), QStringLiteral("23:59"), {}, QStringLiteral("y"), {}, {}, 3},
                            {day, QStringLiteral("10:06"), {}, QStringLiteral("d"), {}, {}, 4},
                            {QStringLiteral("12-9-2026"), QStringLiteral("08:00"), {}, QStringLiteral("x"), {}, {}, 6},
                            {day, QStringLiteral("10:05"), {}, QStringLiteral("b"), {}, {}, 5}};
    SortOldestFirst(items);
    QString order;
    for (const Item& item : items)
        order += item.matter;
    EXPECT_EQ(order, QStringLiteral("xyabcd")); // the store's order within a minute
    EXPECT_EQ(ReminderText(items[1], today), QStringLiteral("12-31-2026 23:59--y"));
    EXPECT_EQ(ReminderText(items[2], today), QStringLiteral("10:05--a"));
}

TEST(AlarmCheck, APopupWithoutDetailsShowsTheTitleInTheirPlace)
{
    const QDate today(2027, 1, 1);
    const struct {
        const char* title;
        const char* matter;
        const char* shown;
    } cases[] = {{"Dentist", "", "16:46--Dentist"},
                 {"Dentist", "Bring the card", "16:46--Bring the card"},
                 {"", "", "16:46--"}};
    // What another program stored beyond what a reader is given is not shown.
    const Item wordy{QStringLiteral("1-1-2027"), QStringLiteral("16:46"), {}, QString(300, QLatin1Char('w')), {}, {}, 1};
    EXPECT_EQ(ReminderText(wordy, today), QStringLiteral("16:46--") + QString(255, QLatin1Char('w')));
    for (const auto& c : cases) {
        const Item item{QStringLiteral("1-1-2027"), QStringLiteral("16:46"), QString::fromUtf8(c.title),
                        QString::fromUtf8(c.matter), {}, {}, 1};
        EXPECT_EQ(ReminderText(item, today), QString::fromUtf8(c.shown)) << c.title << "|" << c.matter;
    }
}

TEST(AlarmCheck, AnItemIsKnownByItsContentsNotItsPlaceInTheStore)
{
    const Item item{QStringLiteral("12-15-2026"), QStringLiteral("10:05"), QStringLiteral("t"),
                    QStringLiteral("m"), QStringLiteral("w"), {}, 7};
    Item moved = item;
    moved.rowId = 9; // the same item in a file written anew
    EXPECT_EQ(ItemIdentity(item), ItemIdentity(moved));
    EXPECT_EQ(item, moved);
    const std::function<void(Item&)> changes[] = {
        [](Item& i) { i.date = QStringLiteral("12-16-2026"); },
        [](Item& i) { i.time = QStringLiteral("10:06"); },
        [](Item& i) { i.title = QStringLiteral("tm"); i.matter.clear(); }, // no run-together
        [](Item& i) { i.matter += QLatin1Char('x'); },
        [](Item& i) { i.wave.clear(); },
    };
    for (size_t n = 0; n < std::size(changes); ++n) {
        Item other = item;
        changes[n](other);
        EXPECT_NE(ItemIdentity(item), ItemIdentity(other)) << n;
    }
}

TEST(AlarmCheck, ASnoozedCopyComesMinutesOfRealTimeLaterPastMidnightAndTheYearsEnd)
{
    struct Case {
        QDateTime now;
        int minutes;
        const char* date;
        const char* time;
    };
    for (const Case& c : {Case{QDateTime(QDate(2026, 12, 15), QTime(10, 5, 40)), 5, "12-15-2026", "10:10"},
                          Case{QDateTime(QDate(2026, 12, 15), QTime(23, 50)), 15, "12-16-2026", "00:05"},
                          Case{QDateTime(QDate(2026, 12, 31), QTime(23, 30)), 60, "1-1-2027", "00:30"},
                          Case{QDateTime(QDate(2028, 2, 28), QTime(23, 59)), 1, "2-29-2028", "00:00"}}) {
        const ItemMinute until = SnoozeUntil(c.now, c.minutes);
        EXPECT_EQ(until.date, QString::fromLatin1(c.date)) << c.now.toString().toStdString();
        EXPECT_EQ(until.time, QString::fromLatin1(c.time)) << c.now.toString().toStdString();
    }
}

namespace {
const QDate kToday(2026, 12, 15);

class AlarmCheckTest : public ::testing::Test {
protected:
    ItemDatabase db;
    FakePlatform fake;
    ReminderDialogs dialogs{fake.desktopWindow, fake.power};
    std::unique_ptr<ReminderEngine> engine;
    QStringList popups; // the texts shown, in order

    void SetUp() override
    {
        // The program starts now: its start counts as the first check.
        Start(QDateTime(kToday, QTime(10, 4, 50)));
    }

    void Start(const QDateTime& now)
    {
        fake.clock.now = now;
        engine = std::make_unique<ReminderEngine>(Services(), dialogs);
        engine->Start();
    }

    Platform Services() { return fake.Services(db.Path()); }

    void Add(const QString& time, const QString& matter, const QString& wave = {},
             const QDate& day = kToday, const QString& prepare = {})
    {
        CAddRst rs(db.Path());
        rs.Open();
        rs.AddNew();
        rs.m_date = QStringLiteral("%1-%2-%3").arg(day.month()).arg(day.day()).arg(day.year());
        rs.m_time = time;
        rs.m_matter = matter;
        rs.m_wave = wave;
        rs.m_prepare = prepare;
        rs.Update();
    }

    // Picks a choice of the open popup's Snooze menu.
    static void Snooze(QWidget& popup, const QString& choice)
    {
        auto* button = popup.findChild<QPushButton*>(QStringLiteral("IDC_SNOOZE"));
        ASSERT_TRUE(button && button->isVisible() && button->menu());
        for (QAction* action : button->menu()->actions())
            if (action->text() == choice)
                action->trigger();
    }

    QStringList Rows()
    {
        return db.Sql(QStringLiteral("SELECT date || ' ' || time || ' ' || matter || ' ' || ifnull(prepare, '') "
                                     "FROM addtable ORDER BY rowid"));
    }

    QStringList Remaining() { return db.Sql(QStringLiteral("SELECT matter FROM addtable ORDER BY rowid")); }

    // The list of missed reminders is offered once the calendar's run has begun, as a queued
    // call: this runs that call now, so the offer, the list and what follows it are over when
    // it returns.
    void OfferMissedReminders()
    {
        engine->OfferMissedReminders();
        QCoreApplication::sendPostedEvents(engine.get(), QEvent::MetaCall);
    }

    // Runs a check at the given time; each popup is read and closed, and `whilePopup` runs
    // while it is open.
    void CheckAt(QTime time, const std::function<void(int)>& whilePopup = {})
    {
        CheckAt(QDateTime(kToday, time), whilePopup);
    }
    void CheckAt(const QDateTime& now, const std::function<void(int)>& whilePopup = {})
    {
        fake.clock.now = now;
        ReadingPopups([&] { engine->OnTimer(); }, whilePopup);
    }
    void ReadingPopups(const std::function<void()>& run, const std::function<void(int)>& whilePopup = {})
    {
        ModalDriver driver([&](QWidget& modal, int index) {
            if (auto* text = modal.findChild<QPlainTextEdit*>(QStringLiteral("IDC_MESSAGE")))
                popups << text->toPlainText();
            else
                popups << QStringLiteral("[") + modal.windowTitle() + QStringLiteral("]");
            if (whilePopup)
                whilePopup(index);
            modal.close();
        });
        run();
    }
};
} // namespace

TEST_F(AlarmCheckTest, ADueItemShowsWithItsSoundAndIsDeletedAfterItsPopup)
{
    Add(QStringLiteral("10:05"), QStringLiteral("call Ann"), QStringLiteral("/sounds/bell.wav"));
    Add(QStringLiteral("10:30"), QStringLiteral("later"));
    Add(QStringLiteral("10:05"), QStringLiteral("tomorrow"), {}, kToday.addDays(1));

    int rowsWhileShown = -1;
    CheckAt(QTime(10, 5, 10), [&](int) { rowsWhileShown = static_cast<int>(Remaining().size()); });

    EXPECT_EQ(popups, QStringList{QStringLiteral("10:05--call Ann")});
    EXPECT_EQ(fake.sound.played, QStringList{QStringLiteral("/sounds/bell.wav")});
    EXPECT_EQ(rowsWhileShown, 3); // deleted only once the popup has closed
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("later"), QStringLiteral("tomorrow")}));
    EXPECT_TRUE(fake.messageBox.shown.empty());
    EXPECT_TRUE(engine->CheckTimerActive()); // set again for the next check
}

TEST_F(AlarmCheckTest, ItemsOfOneMinuteComeOneAfterAnotherAndEmptySoundsAreSilent)
{
    Add(QStringLiteral("10:05"), QStringLiteral("one"));
    Add(QStringLiteral("10:05"), QStringLiteral("two"), QStringLiteral("/s/two.wav"));
    CheckAt(QTime(10, 5, 0));
    EXPECT_EQ(popups, (QStringList{QStringLiteral("10:05--one"), QStringLiteral("10:05--two")}));
    EXPECT_EQ(fake.sound.played, (QStringList{QString(), QStringLiteral("/s/two.wav")}));
    EXPECT_TRUE(Remaining().isEmpty());
}

TEST_F(AlarmCheckTest, NothingDueMeansNoPopup)
{
    Add(QStringLiteral("7:05"), QStringLiteral("not a time key"));
    Add(QStringLiteral("10:06"), QStringLiteral("not yet"));
    Add(QStringLiteral("10:03"), QStringLiteral("before the start"));
    CheckAt(QTime(10, 5, 10));
    EXPECT_TRUE(popups.isEmpty());
    EXPECT_EQ(Remaining().size(), 3);
}

TEST_F(AlarmCheckTest, MinutesMissedWhileAPopupStayedOpenComeAtTheNextCheckOldestFirst)
{
    Add(QStringLiteral("10:05"), QStringLiteral("first"));
    Add(QStringLiteral("10:07"), QStringLiteral("third"));
    Add(QStringLiteral("10:06"), QStringLiteral("second"));
    // The first popup stays open past two minutes.
    CheckAt(QTime(10, 5, 10), [&](int) { fake.clock.now = QDateTime(kToday, QTime(10, 7, 30)); });
    EXPECT_EQ(popups, QStringList{QStringLiteral("10:05--first")});

    CheckAt(QTime(10, 7, 50));
    EXPECT_EQ(popups, (QStringList{QStringLiteral("10:05--first"), QStringLiteral("10:06--second"),
                                   QStringLiteral("10:07--third")}));
    EXPECT_TRUE(Remaining().isEmpty());
}

TEST_F(AlarmCheckTest, AFailedReadIsToldOnceWithItsFileAndTheCheckTriesAgain)
{
    Add(QStringLiteral("10:05"), QStringLiteral("a"));
    Add(QStringLiteral("10:06"), QStringLiteral("b"));
    db.Sql(QStringLiteral("ALTER TABLE addtable RENAME TO gone"));
    CheckAt(QTime(10, 5, 10));
    EXPECT_TRUE(popups.isEmpty());
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    const QString told = fake.messageBox.shown[0].text;
    EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::Stop);
    EXPECT_TRUE(told.contains(db.Path())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("no such table: addtable"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("tries again in 20 seconds"))) << told.toStdString();

    EXPECT_TRUE(engine->CheckTimerActive()); // a failed check sets its timer again too
    CheckAt(QTime(10, 5, 30)); // the same failure again: not told again
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);

    db.Sql(QStringLiteral("ALTER TABLE gone RENAME TO addtable"));
    CheckAt(QTime(10, 6, 10)); // works again, and the minutes missed meanwhile still come
    EXPECT_EQ(popups, (QStringList{QStringLiteral("10:05--a"), QStringLiteral("10:06--b")}));
    EXPECT_TRUE(Remaining().isEmpty());

    db.Sql(QStringLiteral("ALTER TABLE addtable RENAME TO gone"));
    CheckAt(QTime(10, 6, 30)); // a failure after a success is told again
    EXPECT_EQ(fake.messageBox.shown.size(), 2u);
}

TEST_F(AlarmCheckTest, AnItemThatCannotBeDeletedIsShownOnceAndHoldsUpNoOther)
{
    Add(QStringLiteral("10:05"), QStringLiteral("first"));
    Add(QStringLiteral("10:05"), QStringLiteral("second"));
    // A read-only file; root writes to any file, so there another program's write lock,
    // held on, keeps the deletes out instead.
    const bool root = geteuid() == 0;
    const QFile::Permissions before = QFile::permissions(db.Path());
    if (root) {
        db.Sql(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        ASSERT_TRUE(QFile::setPermissions(db.Path(), QFile::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(db.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }

    CheckAt(QTime(10, 5, 10));
    EXPECT_EQ(popups, (QStringList{QStringLiteral("10:05--first"), QStringLiteral("10:05--second")}));
    ASSERT_EQ(fake.messageBox.shown.size(), 1u); // once, for both
    const QString told = fake.messageBox.shown[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Tidewell could not remove the reminder from ") + db.Path()
                                + (root ? QStringLiteral(": database is locked.")
                                        : QStringLiteral(": attempt to write a readonly database."))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("stays in the file"))) << told.toStdString();

    CheckAt(QTime(10, 5, 30)); // still in the file, but shown already
    EXPECT_EQ(popups.size(), 2);
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);

    if (root) {
        db.Sql(QStringLiteral("ROLLBACK"));
    } else {
        QFile::setPermissions(db.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(db.Path(), before);
    }
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(AlarmCheckTest, AnItemRemovedOrChangedByAnotherProgramWhileItShowsIsLeftAsThatProgramLeftIt)
{
    Add(QStringLiteral("10:05"), QStringLiteral("one"));
    Add(QStringLiteral("10:05"), QStringLiteral("two"), {}, kToday, QStringLiteral("daily"));
    Add(QStringLiteral("10:05"), QStringLiteral("three"));
    const QString today = DateKey(kToday);
    CheckAt(QTime(10, 5, 10), [&](int index) {
        if (index == 0) { // "one" goes, and a new item gets its row id
            db.Sql(QStringLiteral("DELETE FROM addtable WHERE rowid = 1"));
            db.Sql(QStringLiteral("INSERT INTO addtable (rowid, date, time, matter) VALUES (1, ?, '10:05', 'newcomer')"),
                   {today});
        } else if (index == 1) {
            db.Sql(QStringLiteral("UPDATE addtable SET matter = 'two, edited' WHERE rowid = 2"));
        }
    });
    EXPECT_EQ(popups, (QStringList{QStringLiteral("10:05--one"), QStringLiteral("10:05--two"),
                                   QStringLiteral("10:05--three")}));
    EXPECT_EQ(Rows(), (QStringList{today + QStringLiteral(" 10:05 newcomer "),
                                   today + QStringLiteral(" 10:05 two, edited daily")}));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(AlarmCheckTest, AnItemOfYesterdayDueWhileAPopupSpannedMidnightComesWithItsDay)
{
    const QDate lastDay(2026, 12, 31);
    const QDate newYear(2027, 1, 1);
    Start(QDateTime(lastDay, QTime(23, 58, 30)));
    Add(QStringLiteral("23:58"), QStringLiteral("first"), {}, lastDay);
    Add(QStringLiteral("23:59"), QStringLiteral("details"), {}, lastDay);
    Add(QStringLiteral("00:00"), QStringLiteral("new year"), {}, newYear);
    Add(QStringLiteral("23:57"), QStringLiteral("before the start"), {}, lastDay);
    Add(QStringLiteral("23:59"), QStringLiteral("a day before"), {}, lastDay.addDays(-1));

    // The first popup stays open for its full minute, past 23:59.
    CheckAt(QDateTime(lastDay, QTime(23, 58, 50)),
            [&](int) { fake.clock.now = QDateTime(lastDay, QTime(23, 59, 50)); });
    CheckAt(QDateTime(newYear, QTime(0, 0, 10)));

    EXPECT_EQ(popups, (QStringList{QStringLiteral("23:58--first"), QStringLiteral("12-31-2026 23:59--details"),
                                   QStringLiteral("00:00--new year")}));
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("before the start"), QStringLiteral("a day before")}));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(AlarmCheckTest, ARepeatingItemMovesOnAfterItsPopupAndComesAgain)
{
    Add(QStringLiteral("10:05"), QStringLiteral("pills"), {}, kToday, QStringLiteral("daily"));
    Add(QStringLiteral("10:05"), QStringLiteral("rent"), {}, QDate(2026, 10, 31), QStringLiteral("monthly"));
    Add(QStringLiteral("10:05"), QStringLiteral("once"));
    CheckAt(QTime(10, 5, 10));
    EXPECT_EQ(popups, (QStringList{QStringLiteral("10:05--pills"), QStringLiteral("10:05--once")}));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-16-2026 10:05 pills daily"),
                                   QStringLiteral("10-31-2026 10:05 rent monthly")}));

    // The next day at its minute it comes again, and moves on again.
    CheckAt(QDateTime(kToday.addDays(1), QTime(10, 5, 0)));
    EXPECT_EQ(popups.size(), 3);
    EXPECT_EQ(popups.last(), QStringLiteral("10:05--pills"));
    EXPECT_EQ(Rows().first(), QStringLiteral("12-17-2026 10:05 pills daily"));
}

// An imported series moves on after each popup as its calendar means it (every 2 weeks on
// Tuesday and Thursday), by the iCalendar plug-in's occurrence engine.
TEST_F(AlarmCheckTest, AnImportedSeriesMovesOnByItsOwnRuleAfterEachPopup)
{
    static const ICalMapping mapping;
    UseLinkedICalModule(&mapping);
    const QString path = db.dir.filePath(QStringLiteral("series.ics"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:s@x\r\n"
                   "DTSTART:20261215T100500\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH\r\nSUMMARY:Sync\r\n"
                   "DESCRIPTION:team sync\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    ASSERT_TRUE(ImportICalendarFile(path, db.Path(), fake.clock.now).ok);
    ASSERT_EQ(Rows(), QStringList{QStringLiteral("12-15-2026 10:05 team sync series")});
    CheckAt(QTime(10, 5, 10));
    EXPECT_EQ(popups, QStringList{QStringLiteral("10:05--team sync")});
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-17-2026 10:05 team sync series")});
    CheckAt(QDateTime(kToday.addDays(2), QTime(10, 5, 0)));
    EXPECT_EQ(popups.size(), 2);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-29-2026 10:05 team sync series")});
    UseLinkedICalModule(nullptr);
}

TEST_F(AlarmCheckTest, SnoozeAddsAOneOffCopyThatComesMinutesLater)
{
    Add(QStringLiteral("23:58"), QStringLiteral("call"), QStringLiteral("/s/bell.wav"));
    Add(QStringLiteral("23:58"), QStringLiteral("walk"), {}, kToday, QStringLiteral("daily"));
    Start(QDateTime(kToday, QTime(23, 57, 50)));

    // Both snoozed while the clock reads 23:58:30: the copies are due at 00:03 tomorrow.
    CheckAt(QDateTime(kToday, QTime(23, 58, 10)), [&](int) {
        fake.clock.now = QDateTime(kToday, QTime(23, 58, 30));
        Snooze(*QApplication::activeModalWidget(), QStringLiteral("5 minutes"));
    });
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-16-2026 23:58 walk daily"),
                                   QStringLiteral("12-16-2026 00:03 call "),
                                   QStringLiteral("12-16-2026 00:03 walk ")}));
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT wave FROM addtable WHERE matter = 'call'")),
              QStringList{QStringLiteral("/s/bell.wav")});

    CheckAt(QDateTime(kToday.addDays(1), QTime(0, 2, 50)));
    EXPECT_EQ(popups.size(), 2); // not yet
    CheckAt(QDateTime(kToday.addDays(1), QTime(0, 3, 10)));
    EXPECT_EQ(popups.mid(2), (QStringList{QStringLiteral("00:03--call"), QStringLiteral("00:03--walk")}));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-16-2026 23:58 walk daily")});
}

TEST_F(AlarmCheckTest, RemindersMissedBeforeTheStartAreListedOnceAndDismissedOrKept)
{
    // The program started at 10:04:50 (SetUp).
    Add(QStringLiteral("10:03"), QStringLiteral("today earlier"));
    Add(QStringLiteral("10:04"), QStringLiteral("the start minute")); // the first check's
    Add(QStringLiteral("23:00"), QStringLiteral("yesterday"), {}, kToday.addDays(-1));
    Add(QStringLiteral("08:00"), QStringLiteral("daily"), {}, kToday.addDays(-3), QStringLiteral("daily"));
    Add(QStringLiteral("09:00"), QStringLiteral("31 days back"), {}, kToday.addDays(-31));
    Add(QStringLiteral("09:00"), QStringLiteral("32 days back"), {}, kToday.addDays(-32));
    Add(QStringLiteral("9:00"), QStringLiteral("not a time key"), {}, kToday.addDays(-1));
    Add(QStringLiteral("11:00"), QStringLiteral("to come"));

    for (const bool dismiss : {false, true}) {
        QStringList listed;
        QString title;
        bool checksHeld = false;
        {
            ModalDriver driver([&](QWidget& modal, int) {
                title = modal.windowTitle();
                checksHeld = !engine->CheckTimerActive();
                auto* list = modal.findChild<QTableWidget*>(QStringLiteral("IDC_LIST"));
                for (int r = 0; r < list->rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < list->columnCount(); ++c)
                        cells << list->item(r, c)->text();
                    listed << cells.join(QLatin1Char(' '));
                }
                modal.findChild<QPushButton*>(dismiss ? QStringLiteral("IDC_DISMISS") : QStringLiteral("IDC_KEEP"))
                    ->click();
            });
            OfferMissedReminders();
        }
        EXPECT_EQ(title, QStringLiteral("Missed Reminders"));
        EXPECT_TRUE(checksHeld);
        EXPECT_TRUE(engine->CheckTimerActive()) << "the checks go on";
        EXPECT_EQ(listed, (QStringList{QStringLiteral("11-14-2026 09:00  31 days back"),
                                       QStringLiteral("12-12-2026 08:00  daily"),
                                       QStringLiteral("12-14-2026 23:00  yesterday"),
                                       QStringLiteral("12-15-2026 10:03  today earlier")}));
        if (!dismiss) {
            EXPECT_EQ(Remaining().size(), 8);
        }
    }
    // Dismissed as if shown: a repeating one moves on to its first time still to come.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-15-2026 10:04 the start minute "),
                                   QStringLiteral("12-16-2026 08:00 daily daily"),
                                   QStringLiteral("11-13-2026 09:00 32 days back "),
                                   QStringLiteral("12-14-2026 9:00 not a time key "),
                                   QStringLiteral("12-15-2026 11:00 to come ")}));
    EXPECT_TRUE(popups.isEmpty()); // no popup, no sound
    EXPECT_TRUE(fake.sound.played.isEmpty());
}

TEST_F(AlarmCheckTest, RepeatingItemsLeftBeforeTheMissedWindowComeAgain)
{
    // Away for months (the program starts at 10:04:50 on 12-15-2026; the window opens on
    // 11-14-2026): a repeating item moves to its first occurrence in the window, or its next
    // one to come, instead of staying behind for ever.
    Add(QStringLiteral("08:00"), QStringLiteral("daily"), {}, QDate(2026, 5, 1), QStringLiteral("daily"));
    Add(QStringLiteral("09:00"), QStringLiteral("weekly"), {}, QDate(2026, 9, 6), QStringLiteral("weekly"));
    Add(QStringLiteral("12:00"), QStringLiteral("yearly"), {}, QDate(2020, 12, 20), QStringLiteral("yearly"));
    Add(QStringLiteral("07:00"), QStringLiteral("monthly 31"), {}, QDate(2026, 1, 31), QStringLiteral("monthly"));
    Add(QStringLiteral("07:00"), QStringLiteral("one-off"), {}, QDate(2026, 5, 1));

    QStringList listed;
    {
        ModalDriver driver([&](QWidget& modal, int) {
            auto* list = modal.findChild<QTableWidget*>(QStringLiteral("IDC_LIST"));
            for (int r = 0; r < list->rowCount(); ++r)
                listed << list->item(r, 0)->text() + QLatin1Char(' ') + list->item(r, 3)->text();
            modal.findChild<QPushButton*>(QStringLiteral("IDC_KEEP"))->click();
        });
        OfferMissedReminders();
        EXPECT_EQ(driver.Seen(), 1);
    }
    EXPECT_EQ(listed, (QStringList{QStringLiteral("11-14-2026 daily"), QStringLiteral("11-15-2026 weekly"),
                                   QStringLiteral("11-30-2026 monthly 31")}));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("11-14-2026 08:00 daily daily"),
                                   QStringLiteral("11-15-2026 09:00 weekly weekly"),
                                   QStringLiteral("12-20-2026 12:00 yearly yearly"),
                                   QStringLiteral("11-30-2026 07:00 monthly 31 monthly 31"),
                                   QStringLiteral("5-1-2026 07:00 one-off ")}));
    // Kept: at the next start they are in the window, and stay where they are.
    Start(fake.clock.now);
    {
        ModalDriver driver([&](QWidget& modal, int) {
            modal.findChild<QPushButton*>(QStringLiteral("IDC_DISMISS"))->click();
        });
        OfferMissedReminders();
    }
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-16-2026 08:00 daily daily"),
                                   QStringLiteral("12-20-2026 09:00 weekly weekly"),
                                   QStringLiteral("12-20-2026 12:00 yearly yearly"),
                                   QStringLiteral("12-31-2026 07:00 monthly 31 monthly"),
                                   QStringLiteral("5-1-2026 07:00 one-off ")}));
}

TEST_F(AlarmCheckTest, AThousandMissedAreListedOldestFirstAndAFailedDismissKeepsEveryOne)
{
    Add(QStringLiteral("23:59"), QStringLiteral("newest"), {}, kToday.addDays(-1));
    db.Sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
                          "INSERT INTO addtable (date, time, matter) "
                          "SELECT '12-13-2026', printf('%02d:%02d', i / 60, i % 60), 'old' FROM n"));
    for (const bool locked : {true, false}) {
        QString intro;
        int rows = 0;
        if (locked)
            db.Sql(QStringLiteral("BEGIN IMMEDIATE")); // another program writes past the timeout
        {
            ModalDriver driver([&](QWidget& modal, int) {
                intro = modal.findChild<QLabel*>(QStringLiteral("IDC_INTRO"))->text();
                rows = modal.findChild<QTableWidget*>(QStringLiteral("IDC_LIST"))->rowCount();
                modal.findChild<QPushButton*>(QStringLiteral("IDC_DISMISS"))->click();
            });
            OfferMissedReminders();
        }
        EXPECT_EQ(rows, 1000);
        EXPECT_TRUE(intro.startsWith(QStringLiteral("The oldest 1000 of 1002 reminders"))) << intro.toStdString();
        if (locked) {
            db.Sql(QStringLiteral("ROLLBACK"));
            ASSERT_EQ(fake.messageBox.shown.size(), 1u);
            EXPECT_TRUE(fake.messageBox.shown[0].text.contains(QStringLiteral("listed again at the next start")));
            EXPECT_EQ(Remaining().size(), 1002); // all or nothing
        }
    }
    // The oldest thousand went; the two newest stay for the next start.
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("newest"), QStringLiteral("old")}));
}

TEST_F(AlarmCheckTest, NothingMissedMeansNoList)
{
    Add(QStringLiteral("11:00"), QStringLiteral("to come"));
    ModalDriver driver([&](QWidget& modal, int) {
        ADD_FAILURE() << modal.windowTitle().toStdString();
        modal.close();
    });
    OfferMissedReminders();
    EXPECT_EQ(Remaining().size(), 1);
}

TEST_F(AlarmCheckTest, TheCountdownComesBeforeTheItemsOfItsMinute)
{
    fake.profile.Set(QStringLiteral("Is ForceOff"), QStringLiteral("1"));
    fake.profile.Set(QStringLiteral("Off Time"), QStringLiteral("10:05"));
    Add(QStringLiteral("10:05"), QStringLiteral("item"));

    CheckAt(QTime(10, 5, 10));
    EXPECT_EQ(popups, (QStringList{QStringLiteral("[Shut Down Your Computer]"), QStringLiteral("10:05--item")}));
    EXPECT_EQ(fake.power.powerOffs, 0); // closed: cancelled

    // OK asks for the power-off, and the check goes on.
    popups.clear();
    Add(QStringLiteral("10:05"), QStringLiteral("again"));
    fake.clock.now = QDateTime(kToday, QTime(10, 5, 30));
    ModalDriver driver([&](QWidget& modal, int) {
        popups << modal.windowTitle();
        if (auto* countdown = qobject_cast<CShutDownDlg*>(&modal))
            countdown->accept();
        else
            modal.close();
    });
    engine->OnTimer();
    EXPECT_EQ(fake.power.powerOffs, 1);
    EXPECT_EQ(popups, (QStringList{QStringLiteral("Shut Down Your Computer"),
                                   QStringLiteral("It's time for me to ...")}));
}

TEST_F(AlarmCheckTest, ExitDuringAPopupKeepsTheItemsNotYetShown)
{
    WriteBytes(db.dir.filePath(QStringLiteral("Image.bmp")), SkinBmp(60, 40));
    CCalendarDlg calendar(Services(), db.dir.path());
    Add(QStringLiteral("10:05"), QStringLiteral("shown"));
    Add(QStringLiteral("10:05"), QStringLiteral("not shown"));
    fake.clock.now = QDateTime(kToday, QTime(10, 5, 10));
    ReadingPopups([&] { calendar.Reminders().OnTimer(); }, [&](int) { calendar.OnCommand(32772); });
    EXPECT_EQ(popups, QStringList{QStringLiteral("10:05--shown")});
    EXPECT_EQ(Remaining(), QStringList{QStringLiteral("not shown")});
    EXPECT_FALSE(calendar.Reminders().CheckTimerActive()) << "no check after Exit";
    // QCoreApplication::exit leaves later loops returning at once until a loop runs again.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
