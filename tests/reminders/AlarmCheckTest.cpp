// The alarm check: which minutes and items a check covers, and the reminder engine against
// a real item file, with a presenter that the test answers for the person.
#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "ical/ICalTransfer.h"
#include "core/AlarmCheck.h"
#include "core/ItemKeys.h"
#include "reminders/NotificationPresenter.h"
#include "reminders/ReminderEngine.h"
#include "store/CAddRst.h"
#include "store/Item.h"
#include "store/ItemRetire.h"
#include "store/SyncState.h"

#include "support/FakePlatform.h"
#include "support/ItemDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

namespace {
// Spans as "day from-to", joined by "|".
QString Describe(const std::vector<DueSpan>& spans)
{
    // DateKey writes month, day and year without leading zeros, so the expected strings below read
    // "1-1-2027" and not "01-01-2027". No spans at all give an empty string.
    QStringList parts;
    for (const DueSpan& span : spans)
        parts << DateKey(span.day) + QLatin1Char(' ') + span.from + QLatin1Char('-') + span.to;
    return parts.join(QLatin1Char('|'));
}
} // namespace

// Both ends of a span are whole minutes and both are included. The minute of the previous check is
// covered again: from 10:04:50 to 10:05:10 the span is 10:04-10:05, so an item added for 10:04
// after that check still comes. The price is that the same item falls into several checks, and the
// engine has to remember what it has shown.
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
    // The week's limit is counted in days, today included. Six days back, on 12-9, the span keeps
    // its start at 08:00; ten days back the start is moved up to 12-9 and that day is taken whole,
    // from 00:00. When the previous check lies after now, the span shrinks to the present minute
    // instead of running backwards.
    for (const auto& c : cases)
        EXPECT_EQ(Describe(CheckSpans(c.previous, c.now)), QString::fromLatin1(c.spans)) << c.what;
}

// The start minute divides the two mechanisms: what lies before it goes to the missed list, and
// what falls in it or later goes to the checks. If the spans overlapped there, an item could come
// both ways; if they left a gap, it would come neither way.
TEST(AlarmCheck, MissedMeansTheLast31DaysAndTodayBeforeTheStartMinute)
{
    const QDate day(2026, 12, 16);
    const auto spans = MissedSpans(QDateTime(day, QTime(9, 30, 40)));
    // For a start on 12-16 at 09:30:40 these are the 31 whole days from 11-15 to 12-15, and then
    // today up to 09:29, which makes 32 spans.
    ASSERT_EQ(spans.size(), 32u);
    EXPECT_EQ(Describe({spans.front()}), QStringLiteral("11-15-2026 00:00-23:59"));
    EXPECT_EQ(Describe({spans[30], spans[31]}), QStringLiteral("12-15-2026 00:00-23:59|12-16-2026 00:00-09:29"));
    // The start minute itself belongs to the first check.
    EXPECT_FALSE(IsDue(QStringLiteral("09:30"), spans.back()));
    EXPECT_TRUE(IsDue(QStringLiteral("09:29"), spans.back()));
    // Without its leading zero this is not a time key. Read as a number it would lie inside the
    // span, so this pins that the written form counts.
    EXPECT_FALSE(IsDue(QStringLiteral("9:29"), spans.back()));
    // Started in the day's first minute: nothing of today is missed.
    EXPECT_EQ(MissedSpans(QDateTime(day, QTime(0, 0, 59))).back().day, day.addDays(-1));
    // One minute into the day there is one minute to miss, so today's span is there and holds just
    // 00:00.
    EXPECT_EQ(Describe({MissedSpans(QDateTime(day, QTime(0, 1))).back()}), QStringLiteral("12-16-2026 00:00-00:00"));
}

TEST(AlarmCheck, ItemsAreDueInsideTheSpanWhenTheirTimeIsATimeKey)
{
    // Both ends of the span count, so 10:04 and 10:06 are due as much as 10:05.
    const DueSpan span{QDate(2026, 12, 15), QStringLiteral("10:04"), QStringLiteral("10:06")};
    for (const char* due : {"10:04", "10:05", "10:06"})
        EXPECT_TRUE(IsDue(QString::fromLatin1(due), span)) << due;
    // "10:05x" lies between "10:04" and "10:06" when compared as text, so comparing with the
    // span's ends is not enough: the form of the time has to be checked too. The empty string
    // stands for an item with no time.
    for (const char* not_due : {"10:03", "10:07", "10:5", "10:05x", "", "1:05"})
        EXPECT_FALSE(IsDue(QString::fromLatin1(not_due), span)) << not_due;
}

TEST(AlarmCheck, TheShutDownNeedsTheFlagAtOneAndTheExactMinute)
{
    // The flag has to be exactly 1; 2 does not count as set, as it would in a plain test for
    // non-zero. The two times must also be written alike: "07:05" and "7:05" name the same minute
    // and still do not match.
    EXPECT_TRUE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 1));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 2));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:30"), QStringLiteral("22:30"), 0));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("22:31"), QStringLiteral("22:30"), 1));
    EXPECT_FALSE(IsShutDownDue(QStringLiteral("07:05"), QStringLiteral("7:05"), 1));
}

TEST(AlarmCheck, DueItemsComeOldestFirstAndAnEarlierDayIsNamedInThePopup)
{
    // Today is put just after a year's end, so that the items of December lie in an earlier year
    // and month numbers alone would order them wrongly.
    const QDate today(2027, 1, 1);
    const QString day = QStringLiteral("1-1-2027");
    // 9 December sorts before 31 December although its key sorts after it as text.
    std::vector<Item> items{{day, QStringLiteral("10:06"), {}, QStringLiteral("c"), {}, {}, 1},
                            {day, QStringLiteral("10:05"), {}, QStringLiteral("a"), {}, {}, 2},
                            {QStringLiteral("12-31-2026"), QStringLiteral("23:59"), {}, QStringLiteral("y"), {}, {}, 3},
                            {day, QStringLiteral("10:06"), {}, QStringLiteral("d"), {}, {}, 4},
                            {QStringLiteral("12-9-2026"), QStringLiteral("08:00"), {}, QStringLiteral("x"), {}, {}, 6},
                            {day, QStringLiteral("10:05"), {}, QStringLiteral("b"), {}, {}, 5}};
    // Compared as text, "1-1-2027" would come before "12-31-2026", and that before "12-9-2026",
    // which is the reverse of the calendar. The sort must compare real dates. Items of the same
    // minute keep the order they came in: a before b, and c before d.
    SortOldestFirst(items);
    QString order;
    for (const Item& item : items)
        order += item.matter;
    EXPECT_EQ(order, QStringLiteral("xyabcd")); // the store's order within a minute
    // The day is written only when it differs from the day passed in. Item y is of 12-31-2026 and
    // gets its date in front; item a is of today and shows its time alone.
    EXPECT_EQ(ReminderText(items[1], today), QStringLiteral("12-31-2026 23:59--y"));
    EXPECT_EQ(ReminderText(items[2], today), QStringLiteral("10:05--a"));
}

// The text is the time, two dashes and then the details, or the title where the details are empty.
// With neither, the time and the dashes still come, so a popup is never blank.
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
    // The limit of 255 characters applies to the details alone: the "16:46--" in front comes on
    // top of it and is not cut.
    EXPECT_EQ(ReminderText(wordy, today), QStringLiteral("16:46--") + QString(255, QLatin1Char('w')));
    for (const auto& c : cases) {
        const Item item{QStringLiteral("1-1-2027"), QStringLiteral("16:46"), QString::fromUtf8(c.title),
                        QString::fromUtf8(c.matter), {}, {}, 1};
        EXPECT_EQ(ReminderText(item, today), QString::fromUtf8(c.shown)) << c.title << "|" << c.matter;
    }
}

// The heading and the text share the title between them: an item without details has its title in
// the text, so the heading stays empty, or the popup would say the same thing twice.
TEST(AlarmCheck, APopupLeadsWithTheTitleOfAnItemThatHasDetailsToo)
{
    const struct {
        const char* title;
        const char* matter;
        const char* heading;
    } cases[] = {{"Zahnarzt", "Praxis am Markt, 2. Stock", "Zahnarzt"},
                 {"Dentist", "", ""}, // the title is the text already
                 {"", "call Ann", ""},
                 {"  ", "call Ann", ""}};
    // A title of nothing but spaces counts as no title, so it gives an empty heading and not a
    // blank line above the text.
    for (const auto& c : cases) {
        const Item item{QStringLiteral("1-1-2027"), QStringLiteral("20:40"), QString::fromUtf8(c.title),
                        QString::fromUtf8(c.matter), {}, {}, 1};
        EXPECT_EQ(ReminderHeading(item), QString::fromUtf8(c.heading)) << c.title << "|" << c.matter;
    }
    // The heading is cut at the same 255 characters as the details: 300 go in and 255 come out.
    const Item wordy{QStringLiteral("1-1-2027"), QStringLiteral("20:40"), QString(300, QLatin1Char('t')),
                     QStringLiteral("d"), {}, {}, 1};
    EXPECT_EQ(ReminderHeading(wordy), QString(255, QLatin1Char('t')));
}

// Row ids can change when a file is written anew, and an id can be given to another item after a
// delete. What has been shown is therefore better remembered by contents than by row id.
TEST(AlarmCheck, AnItemIsKnownByItsContentsNotItsPlaceInTheStore)
{
    const Item item{QStringLiteral("12-15-2026"), QStringLiteral("10:05"), QStringLiteral("t"),
                    QStringLiteral("m"), QStringLiteral("w"), {}, 7};
    Item moved = item;
    moved.rowId = 9; // the same item in a file written anew
    EXPECT_EQ(ItemIdentity(item), ItemIdentity(moved));
    // Comparing two items with == leaves the row id out as well. Code that must tell two rows with
    // equal contents apart has to compare rowId itself.
    EXPECT_EQ(item, moved);
    // Each entry makes one difference that must give another identity. In the third one title "t"
    // and matter "m" become title "tm" and an empty matter: joined without a separator both read
    // "tm", so the identity has to keep the fields apart.
    const std::function<void(Item&)> changes[] = {
        [](Item& i) { i.date = QStringLiteral("12-16-2026"); },
        [](Item& i) { i.time = QStringLiteral("10:06"); },
        [](Item& i) { i.title = QStringLiteral("tm"); i.matter.clear(); }, // no run-together
        [](Item& i) { i.matter += QLatin1Char('x'); },
        [](Item& i) { i.wave.clear(); },
    };
    for (size_t n = 0; n < std::size(changes); ++n) {
        // A fresh copy for each round, so that one change at a time is tested; with changes piling
        // up, a field missing from the identity would be hidden by the ones before it.
        Item other = item;
        changes[n](other);
        EXPECT_NE(ItemIdentity(item), ItemIdentity(other)) << n;
    }
}

// The minutes are added to the full date and time, and the result is then cut to its minute.
// 10:05:40 and 5 minutes is 10:10:40, stored as 10:10, so the copy can come up to 59 seconds
// sooner than asked. Adding to the time alone would lose the change of day in the other three
// cases.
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
        // The result is a pair of store keys, ready to write into an item: the date has no leading
        // zeros and the time has them, as in "1-1-2027" and "00:30". The last case runs into 2-29
        // because 2028 is a leap year.
        const ItemMinute until = SnoozeUntil(c.now, c.minutes);
        EXPECT_EQ(until.date, QString::fromLatin1(c.date)) << c.now.toString().toStdString();
        EXPECT_EQ(until.time, QString::fromLatin1(c.time)) << c.now.toString().toStdString();
    }
}

namespace {
// A Tuesday, which the imported series further down relies on: its rule names Tuesday and Thursday
// and its first date is this day.
const QDate kToday(2026, 12, 15);

// The screen as the engine sees it; the test answers for the person.
struct FakeScreen final : ReminderScreen {
    struct Shown {
        int id;
        QString text;
        QString title;
    };
    std::vector<Shown> reminders; // every reminder shown, in order
    // Kept apart from `reminders`, which is never shortened: this list tells what still stands on
    // the screen, the other what has been shown so far.
    QList<int> open;              // the ids not answered yet
    int countdowns = 0;
    struct Listed {
        // An empty title leaves two spaces between the time and the matter, as in "12-15-2026
        // 10:05  unseen".
        QStringList rows; // "date time title matter"
        // How many were missed in all, which can be more than the rows handed over: 1002 against
        // 1000 in the test of the long list.
        size_t total;
        // True for the list of reminders that went unseen while the program ran, false for the
        // list offered after a start.
        bool whileAway;
    };
    std::vector<Listed> lists;
    int closedAll = 0;

    QWidget* Owner() const override { return nullptr; }
    bool Available() const override { return true; }
    // Records the reminder and returns at once without answering it, so it stands until the test
    // calls Answer or CloseOpen. This lets a test run more checks, or change the file, while a
    // reminder is open.
    void ShowReminder(int id, const QString& text, const QString& title = QString()) override
    {
        reminders.push_back({id, text, title});
        open << id;
    }
    void ShowShutDown() override { ++countdowns; }
    void ShowMissed(const std::vector<Item>& listed, size_t total, bool whileAway) override
    {
        QStringList rows;
        for (const Item& item : listed)
            rows << QStringList{item.date, item.time, item.title, item.matter}.join(QLatin1Char(' '));
        lists.push_back({rows, total, whileAway});
    }
    // Counts the call and nothing more: `open` keeps its ids and no answer is sent. A test can
    // thus still send an answer after the engine has stopped.
    void CloseAll() override { ++closedAll; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Shown& shown : reminders)
            texts << shown.text;
        return texts;
    }
    // Answers the reminder shown `index`-th.
    void Answer(int index, ReminderAnswer answer = ReminderAnswer::Closed, int minutes = 0)
    {
        // The index counts through all reminders shown, so it stays the same after others have
        // been answered; `at` throws for one that was not shown. The tests read the file straight
        // after this call without running an event loop, so the engine must do its work within the
        // signal.
        const int id = reminders.at(static_cast<size_t>(index)).id;
        open.removeOne(id);
        Q_EMIT reminderAnswered(id, answer, minutes);
    }
    // Closes every open one, oldest first.
    void CloseOpen()
    {
        // The id is taken out before the signal goes out, so a slot that looks at `open` sees it
        // gone. The loop looks at the list again after each answer and so also closes a reminder
        // that was shown in reply to one.
        while (!open.isEmpty()) {
            const int id = open.takeFirst();
            Q_EMIT reminderAnswered(id, ReminderAnswer::Closed, 0);
        }
    }
};

class AlarmCheckTest : public ::testing::Test {
protected:
    // The order of these members matters. The engine works with the file, the fakes and the
    // screen, and being declared last it is destroyed first, while they still exist.
    ItemDatabase db;
    FakePlatform fake;
    FakeScreen screen;
    std::unique_ptr<ReminderEngine> engine;

    void SetUp() override
    {
        // The program starts now: its start counts as the first check.
        Start(QDateTime(kToday, QTime(10, 4, 50)));
    }

    void Start(const QDateTime& now)
    {
        // The clock has to be set before the engine starts, since the start counts as its first
        // check. A second call acts as a restart: the new engine knows nothing of what the old one
        // has shown, while the file and the records of the fakes stay as they were.
        fake.clock.now = now;
        engine = std::make_unique<ReminderEngine>(Services(), screen);
        engine->Start();
    }

    Platform Services() { return fake.Services(db.Path()); }

    // Opens the store anew for each item and closes it on return, so no connection of the test's
    // own stays behind to hold up the engine's writes. The title is left unset; a test that needs
    // one writes it by SQL.
    void Add(const QString& time, const QString& matter, const QString& wave = {},
             const QDate& day = kToday, const QString& prepare = {})
    {
        CAddRst rs(db.Path());
        rs.Open();
        rs.AddNew();
        // The same form that DateKey gives, with no leading zeros. A date written as "01-01-2027"
        // would not equal the key that the checks look for.
        rs.m_date = QStringLiteral("%1-%2-%3").arg(day.month()).arg(day.day()).arg(day.year());
        // The time is stored just as the test gives it, which lets a test put in one that is not a
        // time key, such as "7:05".
        rs.m_time = time;
        rs.m_matter = matter;
        rs.m_wave = wave;
        rs.m_prepare = prepare;
        rs.Update();
    }

    QStringList Rows()
    {
        // In SQL, joining text with NULL gives NULL for the whole row, hence the ifnull. An item
        // that does not repeat ends in a space with nothing after it. Ordering by rowid shows
        // whether an item was moved on in its own row or added as a new one.
        return db.Sql(QStringLiteral("SELECT date || ' ' || time || ' ' || matter || ' ' || ifnull(prepare, '') "
                                     "FROM addtable ORDER BY rowid"));
    }

    QStringList Remaining() { return db.Sql(QStringLiteral("SELECT matter FROM addtable ORDER BY rowid")); }

    // The list of missed reminders is offered once the calendar's run has begun, as a queued
    // call: this runs that call now.
    void OfferMissedReminders()
    {
        engine->OfferMissedReminders();
        // Delivers only the queued calls of this one object. Timers and the events of other
        // objects are left alone, so no check runs by itself in the middle of a test.
        QCoreApplication::sendPostedEvents(engine.get(), QEvent::MetaCall);
    }
    // True dismisses the listed items as if they had been shown; false keeps them in the file.
    void AnswerList(bool dismiss) { Q_EMIT screen.missedAnswered(dismiss); }

    void CheckAt(QTime time) { CheckAt(QDateTime(kToday, time)); }
    void CheckAt(const QDateTime& now)
    {
        // Sets the clock and calls the timer's handler directly, so a test does not wait for real
        // time. The clock stays at this time afterwards; a test that wants an answer to come later
        // moves it before calling Answer.
        fake.clock.now = now;
        engine->OnTimer();
    }
    // A check whose popups the person closes at once.
    void CheckAndClose(QTime time)
    {
        CheckAt(time);
        screen.CloseOpen();
    }
};
} // namespace

TEST_F(AlarmCheckTest, ADueItemShowsWithItsSoundAndIsDeletedOnceItsPopupIsAnswered)
{
    // Of the three items one is due, one comes later the same day, and one has the same time but
    // tomorrow's date, so a match by time alone would show it as well.
    Add(QStringLiteral("10:05"), QStringLiteral("call Ann"), QStringLiteral("/sounds/bell.wav"));
    Add(QStringLiteral("10:30"), QStringLiteral("later"));
    Add(QStringLiteral("10:05"), QStringLiteral("tomorrow"), {}, kToday.addDays(1));

    CheckAt(QTime(10, 5, 10));
    EXPECT_EQ(screen.Texts(), QStringList{QStringLiteral("10:05--call Ann")});
    EXPECT_EQ(fake.sound.played, QStringList{QStringLiteral("/sounds/bell.wav")});
    EXPECT_TRUE(engine->CheckTimerActive()); // the checks go on while it stands
    EXPECT_EQ(Remaining().size(), 3);        // deleted only once answered

    int changes = 0;
    // Connected after the check, so the count holds just what the answer causes: one signal for
    // one deleted item.
    QObject::connect(engine.get(), &ReminderEngine::itemsChanged, [&] { ++changes; });
    screen.Answer(0);
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("later"), QStringLiteral("tomorrow")}));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(AlarmCheckTest, AnEventFromACalendarPopsUpWithItsTitleFirst)
{
    Add(QStringLiteral("10:05"), QStringLiteral("Praxis am Markt, 2. Stock"));
    // The helper Add sets no title, so it is written here. No WHERE is needed with a single row in
    // the file.
    db.Sql(QStringLiteral("UPDATE addtable SET title = 'Zahnarzt'"));
    CheckAt(QTime(10, 5, 10));
    ASSERT_EQ(screen.reminders.size(), 1u);
    EXPECT_EQ(screen.reminders[0].title, QStringLiteral("Zahnarzt"));
    EXPECT_EQ(screen.reminders[0].text, QStringLiteral("10:05--Praxis am Markt, 2. Stock"));
}

TEST_F(AlarmCheckTest, ItemsDueInOneCheckComeTogetherWithOneSoundAndEachGoesWithItsOwnAnswer)
{
    Add(QStringLiteral("10:05"), QStringLiteral("one"));
    Add(QStringLiteral("10:05"), QStringLiteral("two"), QStringLiteral("/s/two.wav"));
    Add(QStringLiteral("10:05"), QStringLiteral("three"), QStringLiteral("/s/three.wav"));
    CheckAt(QTime(10, 5, 0));
    EXPECT_EQ(screen.Texts(), (QStringList{QStringLiteral("10:05--one"), QStringLiteral("10:05--two"),
                                           QStringLiteral("10:05--three")}));
    // A sound cuts off the one before it: the first that has one plays.
    EXPECT_EQ(fake.sound.played, QStringList{QStringLiteral("/s/two.wav")});

    // Answered out of order on purpose: the middle one, the last, then the first. Each answer has
    // to find its item by the reminder's id and not by its place among those still open.
    screen.Answer(1);
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
    screen.Answer(2);
    screen.Answer(0);
    EXPECT_TRUE(Remaining().isEmpty());
}

TEST_F(AlarmCheckTest, NothingDueMeansNoPopupAndNoSound)
{
    // Three ways of not being due: a time without its leading zero, a minute still to come, and a
    // minute before the start at 10:04. The last belongs to the missed list, so the checks must
    // leave it in the file.
    Add(QStringLiteral("7:05"), QStringLiteral("not a time key"));
    Add(QStringLiteral("10:06"), QStringLiteral("not yet"));
    Add(QStringLiteral("10:03"), QStringLiteral("before the start"));
    CheckAt(QTime(10, 5, 10));
    EXPECT_TRUE(screen.reminders.empty());
    EXPECT_TRUE(fake.sound.played.isEmpty());
    EXPECT_EQ(Remaining().size(), 3);
}

// Consecutive checks overlap in the previous check's minute, so "first" is inside the span of all
// four checks made while it stands open. It comes once because the engine remembers it.
TEST_F(AlarmCheckTest, ChecksGoOnWhileAPopupStandsAndDoNotShowItAgain)
{
    Add(QStringLiteral("10:05"), QStringLiteral("first"));
    Add(QStringLiteral("10:07"), QStringLiteral("third"));
    Add(QStringLiteral("10:06"), QStringLiteral("second"));
    CheckAt(QTime(10, 5, 10));
    CheckAt(QTime(10, 5, 30)); // the same minute again, "first" still unanswered
    CheckAt(QTime(10, 5, 50));
    EXPECT_EQ(screen.Texts(), QStringList{QStringLiteral("10:05--first")});

    // The span is now 10:05-10:07. Both new items come in the order of their times, although
    // "third" was stored before "second".
    CheckAt(QTime(10, 7, 10));
    EXPECT_EQ(screen.Texts(), (QStringList{QStringLiteral("10:05--first"), QStringLiteral("10:06--second"),
                                           QStringLiteral("10:07--third")}));
    screen.CloseOpen();
    CheckAt(QTime(10, 7, 30));
    EXPECT_EQ(screen.reminders.size(), 3u);
    EXPECT_TRUE(Remaining().isEmpty());
}

TEST_F(AlarmCheckTest, AFailedReadIsToldOnceWithItsFileAndTheCheckTriesAgain)
{
    Add(QStringLiteral("10:05"), QStringLiteral("a"));
    Add(QStringLiteral("10:06"), QStringLiteral("b"));
    // Renaming the table makes the read itself fail, while the file stays in place and its rows
    // come back with the old name later.
    db.Sql(QStringLiteral("ALTER TABLE addtable RENAME TO gone"));
    CheckAt(QTime(10, 5, 10));
    EXPECT_TRUE(screen.reminders.empty());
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
    // The items were due while the reads failed. They can still come because a failed read marks
    // nothing as shown and the next good check reaches back over those minutes.
    CheckAndClose(QTime(10, 6, 10)); // works again, and the minutes missed meanwhile still come
    EXPECT_EQ(screen.Texts(), (QStringList{QStringLiteral("10:05--a"), QStringLiteral("10:06--b")}));
    EXPECT_TRUE(Remaining().isEmpty());

    db.Sql(QStringLiteral("ALTER TABLE addtable RENAME TO gone"));
    CheckAt(QTime(10, 6, 30)); // a failure after a success is told again
    EXPECT_EQ(fake.messageBox.shown.size(), 2u);
}

// The popup is shown before the delete is tried, so a failing delete leaves an item that is still
// due in the file. Without a memory of what was shown it would pop up again at each check of its
// minute.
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
        // SQLite writes a journal beside the database when it changes it, so the directory is
        // closed to writing along with the file.
        ASSERT_TRUE(QFile::setPermissions(db.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }

    CheckAndClose(QTime(10, 5, 10));
    EXPECT_EQ(screen.Texts(), (QStringList{QStringLiteral("10:05--first"), QStringLiteral("10:05--second")}));
    ASSERT_EQ(fake.messageBox.shown.size(), 1u); // once, for both
    const QString told = fake.messageBox.shown[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Tidewell could not remove the reminder from ") + db.Path()
                                + (root ? QStringLiteral(": database is locked.")
                                        : QStringLiteral(": attempt to write a readonly database."))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("stays in the file"))) << told.toStdString();

    CheckAt(QTime(10, 5, 30)); // still in the file, but shown already
    EXPECT_EQ(screen.reminders.size(), 2u);
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);

    if (root) {
        db.Sql(QStringLiteral("ROLLBACK"));
    } else {
        // The rights have to be given back before the end of the test: files cannot be deleted
        // from a directory that may not be written to.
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
    CheckAt(QTime(10, 5, 10));
    // "one" goes, and a new item gets its row id; "two" is edited.
    db.Sql(QStringLiteral("DELETE FROM addtable WHERE rowid = 1"));
    db.Sql(QStringLiteral("INSERT INTO addtable (rowid, date, time, matter) VALUES (1, ?, '10:05', 'newcomer')"),
           {today});
    db.Sql(QStringLiteral("UPDATE addtable SET matter = 'two, edited' WHERE rowid = 2"));
    // An answer acts only on a row that still holds the item as it was shown. Row 1 now holds
    // another item and is not deleted; row 2 was edited, so it keeps its date and does not move on
    // to 12-16; "three" is unchanged and goes. None of this counts as an error, hence no message.
    screen.CloseOpen();
    EXPECT_EQ(screen.Texts(), (QStringList{QStringLiteral("10:05--one"), QStringLiteral("10:05--two"),
                                           QStringLiteral("10:05--three")}));
    EXPECT_EQ(Rows(), (QStringList{today + QStringLiteral(" 10:05 newcomer "),
                                   today + QStringLiteral(" 10:05 two, edited daily")}));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(AlarmCheckTest, AnItemOfYesterdayDueWhileAPopupSpannedMidnightComesWithItsDay)
{
    const QDate lastDay(2026, 12, 31);
    const QDate newYear(2027, 1, 1);
    // Replaces the engine that SetUp started, so that the checks begin at 23:58 on the last day of
    // the year.
    Start(QDateTime(lastDay, QTime(23, 58, 30)));
    Add(QStringLiteral("23:58"), QStringLiteral("first"), {}, lastDay);
    Add(QStringLiteral("23:59"), QStringLiteral("details"), {}, lastDay);
    Add(QStringLiteral("00:00"), QStringLiteral("new year"), {}, newYear);
    Add(QStringLiteral("23:57"), QStringLiteral("before the start"), {}, lastDay);
    Add(QStringLiteral("23:59"), QStringLiteral("a day before"), {}, lastDay.addDays(-1));

    // The machine slept from 23:58:50 to past midnight.
    CheckAt(QDateTime(lastDay, QTime(23, 58, 50)));
    // The previous check was at 23:58:50, so this one covers 12-31 from 23:58 to 23:59 and 1-1 at
    // 00:00. "first" is inside that again but is still open and does not come twice. The item of
    // 12-30 has a matching time on a day that is not covered.
    CheckAt(QDateTime(newYear, QTime(0, 0, 10)));
    screen.CloseOpen();

    EXPECT_EQ(screen.Texts(), (QStringList{QStringLiteral("23:58--first"), QStringLiteral("12-31-2026 23:59--details"),
                                           QStringLiteral("00:00--new year")}));
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("before the start"), QStringLiteral("a day before")}));
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(AlarmCheckTest, ARepeatingItemMovesOnAfterItsPopupAndComesAgain)
{
    Add(QStringLiteral("10:05"), QStringLiteral("pills"), {}, kToday, QStringLiteral("daily"));
    // Its date is 10-31, a day this check does not cover, so it neither shows nor moves, although
    // its time matches and it repeats. Such an item is a matter for the missed list.
    Add(QStringLiteral("10:05"), QStringLiteral("rent"), {}, QDate(2026, 10, 31), QStringLiteral("monthly"));
    Add(QStringLiteral("10:05"), QStringLiteral("once"));
    CheckAndClose(QTime(10, 5, 10));
    EXPECT_EQ(screen.Texts(), (QStringList{QStringLiteral("10:05--pills"), QStringLiteral("10:05--once")}));
    // "pills" moves to the next day within its own row and keeps its place in the file; "once"
    // does not repeat and is deleted.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-16-2026 10:05 pills daily"),
                                   QStringLiteral("10-31-2026 10:05 rent monthly")}));

    // The next day at its minute it comes again, and moves on again.
    fake.clock.now = QDateTime(kToday.addDays(1), QTime(10, 5, 0));
    engine->OnTimer();
    screen.CloseOpen();
    EXPECT_EQ(screen.reminders.size(), 3u);
    EXPECT_EQ(screen.Texts().last(), QStringLiteral("10:05--pills"));
    EXPECT_EQ(Rows().first(), QStringLiteral("12-17-2026 10:05 pills daily"));
}

// An imported series moves on after each popup as its calendar means it (every 2 weeks on
// Tuesday and Thursday), by the iCalendar plug-in's occurrence engine.
TEST_F(AlarmCheckTest, AnImportedSeriesMovesOnByItsOwnRuleAfterEachPopup)
{
    // Static because its address is handed over: the object must outlive this block for as long as
    // the module is in use. The call with nullptr at the end takes it out again for the tests that
    // follow.
    static const ICalMapping mapping;
    UseLinkedICalModule(&mapping);
    const QString path = db.dir.filePath(QStringLiteral("series.ics"));
    {
        // The inner block closes the file before the import opens it, so that what was written is
        // on disk by then.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:s@x\r\n"
                   "DTSTART:20261215T100500\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH\r\nSUMMARY:Sync\r\n"
                   "DESCRIPTION:team sync\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    ASSERT_TRUE(ImportICalendarFile(path, db.Path(), fake.clock.now).ok);
    ASSERT_EQ(Rows(), QStringList{QStringLiteral("12-15-2026 10:05 team sync series")});
    CheckAndClose(QTime(10, 5, 10));
    EXPECT_EQ(screen.Texts(), QStringList{QStringLiteral("10:05--team sync")});
    // From Tuesday 12-15 the series goes to Thursday 12-17 of the same week. After that the
    // interval of 2 skips a week, and the next date is Tuesday 12-29 and not 12-22.
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-17-2026 10:05 team sync series")});
    CheckAt(QDateTime(kToday.addDays(2), QTime(10, 5, 0)));
    screen.CloseOpen();
    EXPECT_EQ(screen.reminders.size(), 2u);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-29-2026 10:05 team sync series")});
    UseLinkedICalModule(nullptr);
}

TEST_F(AlarmCheckTest, SnoozeAddsAOneOffCopyThatComesMinutesLater)
{
    Add(QStringLiteral("23:58"), QStringLiteral("call"), QStringLiteral("/s/bell.wav"));
    Add(QStringLiteral("23:58"), QStringLiteral("walk"), {}, kToday, QStringLiteral("daily"));
    Start(QDateTime(kToday, QTime(23, 57, 50)));

    // Both snoozed while the clock reads 23:58:30: the copies are due at 00:03 tomorrow.
    CheckAt(QDateTime(kToday, QTime(23, 58, 10)));
    fake.clock.now = QDateTime(kToday, QTime(23, 58, 30));
    screen.Answer(0, ReminderAnswer::Snoozed, 5);
    screen.Answer(1, ReminderAnswer::Snoozed, 5);
    // Snoozing settles the original as closing would: "call" is deleted and the daily "walk" moves
    // on a day. The copies are new rows at the end and have nothing in `prepare`; a copy that
    // repeated would start a second daily series.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-16-2026 23:58 walk daily"),
                                   QStringLiteral("12-16-2026 00:03 call "),
                                   QStringLiteral("12-16-2026 00:03 walk ")}));
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT wave FROM addtable WHERE matter = 'call'")),
              QStringList{QStringLiteral("/s/bell.wav")});

    // At 00:02:50 the span ends with 00:02, so the copies of 00:03 wait, though they are only
    // seconds away.
    CheckAt(QDateTime(kToday.addDays(1), QTime(0, 2, 50)));
    EXPECT_EQ(screen.reminders.size(), 2u); // not yet
    CheckAt(QDateTime(kToday.addDays(1), QTime(0, 3, 10)));
    screen.CloseOpen();
    EXPECT_EQ(screen.Texts().mid(2), (QStringList{QStringLiteral("00:03--call"), QStringLiteral("00:03--walk")}));
    // Both copies are gone after their popups. The daily item stays where it is, since 23:58 of
    // that day has not come yet.
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-16-2026 23:58 walk daily")});
}

// While a sync follows the file, the snooze is recorded as one, with its copy, in the commit
// that makes the copy: the sync writes it on the item's event instead of sending the copy.
TEST_F(AlarmCheckTest, ASnoozeIsRecordedForTheSyncWithItsCopy)
{
    {
        // Sets up the sync's state beside the item file. The inner block ends the life of both
        // objects before the engine starts to write to that file.
        CAddRst store(db.Path());
        SyncState state(store, SyncState::PathBeside(db.Path()));
    }
    Add(QStringLiteral("10:05"), QStringLiteral("call"));
    CheckAt(QTime(10, 5, 10));
    fake.clock.now = QDateTime(kToday, QTime(10, 5, 40));
    screen.Answer(0, ReminderAnswer::Snoozed, 10);
    EXPECT_EQ(Rows(), QStringList{DateKey(kToday) + QStringLiteral(" 10:15 call ")});
    CAddRst store(db.Path());
    const std::vector<RetireFact> facts = RetireFacts(store);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts.front().kind, RetireKind::Snoozed);
    // The record points to the copy by its row id. The original is deleted by then, so the copy is
    // the one item left in the file.
    EXPECT_EQ(facts.front().copyRowId, store.AllItems().front().rowId);
    // Answered at 10:05:40 with 10 minutes, the snooze ends at 10:15:40, and the record holds the
    // whole minute, 10:15, the same as the copy's time.
    EXPECT_EQ(facts.front().until, QDateTime(kToday, QTime(10, 15)));
}

TEST_F(AlarmCheckTest, APopupGoneUnseenStaysAndIsListedOnceThePersonIsBack)
{
    Add(QStringLiteral("10:05"), QStringLiteral("unseen"));
    Add(QStringLiteral("10:05"), QStringLiteral("seen"));
    CheckAt(QTime(10, 5, 10));
    fake.clock.now = QDateTime(kToday, QTime(10, 6, 10));
    // An unseen reminder is neither deleted nor moved on, unlike a closed one. It also starts the
    // poll that waits for the person to come back.
    screen.Answer(0, ReminderAnswer::Unseen);
    screen.Answer(1);
    EXPECT_EQ(Remaining(), QStringList{QStringLiteral("unseen")});
    EXPECT_TRUE(engine->BackPollActive());

    CheckAt(QTime(10, 6, 30)); // its minute is still covered, but it is not shown again
    EXPECT_EQ(screen.reminders.size(), 2u);

    // Still away: no input since it went, 40 s ago.
    fake.idle.idleMs = 45000;
    // The idle time is measured against the moment the popup went, 10:06:10. At 10:06:50 an idle
    // time of 45 s puts the last input at 10:06:05, before it went. An idle time of 5 s puts it at
    // 10:06:45, after it went, so someone is there again.
    fake.clock.now = QDateTime(kToday, QTime(10, 6, 50));
    engine->OnBackPoll();
    EXPECT_TRUE(screen.lists.empty());
    // A key pressed 5 s ago: back.
    fake.idle.idleMs = 5000;
    engine->OnBackPoll();
    ASSERT_EQ(screen.lists.size(), 1u);
    EXPECT_EQ(screen.lists[0].rows, QStringList{DateKey(kToday) + QStringLiteral(" 10:05  unseen")});
    EXPECT_TRUE(screen.lists[0].whileAway);
    EXPECT_FALSE(engine->BackPollActive());

    // Kept: it stays in the file, for the next start's list.
    AnswerList(false);
    EXPECT_EQ(Remaining(), QStringList{QStringLiteral("unseen")});
    // The new engine has no memory of the unseen popup. The item is found because 10:05 lies
    // before the start minute 11:00, and it therefore comes as missed before the start and not as
    // missed while away.
    Start(QDateTime(kToday, QTime(11, 0)));
    OfferMissedReminders();
    ASSERT_EQ(screen.lists.size(), 2u);
    EXPECT_FALSE(screen.lists[1].whileAway);
    AnswerList(true);
    EXPECT_TRUE(Remaining().isEmpty());
}

TEST_F(AlarmCheckTest, WhereTheIdleTimeIsUnknownTheUnseenAreListedAtOnceAndDismissedAsShown)
{
    Add(QStringLiteral("10:05"), QStringLiteral("daily"), {}, kToday, QStringLiteral("daily"));
    Add(QStringLiteral("10:06"), QStringLiteral("one-off"));
    CheckAt(QTime(10, 6, 10));
    screen.Answer(0, ReminderAnswer::Unseen);
    screen.Answer(1, ReminderAnswer::Unseen);
    // An empty value means that the platform cannot tell the idle time. Waiting for an input that
    // cannot be seen would hold the list back for good, so the first poll shows it.
    fake.idle.idleMs.reset();
    engine->OnBackPoll();
    ASSERT_EQ(screen.lists.size(), 1u);
    EXPECT_EQ(screen.lists[0].rows.size(), 2);
    // Dismissing has the effect of closing the popups: the daily item moves on to 12-16 and the
    // one-off is deleted.
    AnswerList(true);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-16-2026 10:05 daily daily")});
}

TEST_F(AlarmCheckTest, RemindersMissedBeforeTheStartAreListedOnceBesideTheChecksAndDismissedOrKept)
{
    // The program started at 10:04:50 (SetUp).
    Add(QStringLiteral("10:03"), QStringLiteral("today earlier"));
    Add(QStringLiteral("10:04"), QStringLiteral("the start minute")); // the first check's
    Add(QStringLiteral("23:00"), QStringLiteral("yesterday"), {}, kToday.addDays(-1));
    Add(QStringLiteral("08:00"), QStringLiteral("daily"), {}, kToday.addDays(-3), QStringLiteral("daily"));
    // The two sides of the window's edge: 31 days before 12-15 is 11-14, its first day, and 32
    // days before is 11-13, just outside.
    Add(QStringLiteral("09:00"), QStringLiteral("31 days back"), {}, kToday.addDays(-31));
    Add(QStringLiteral("09:00"), QStringLiteral("32 days back"), {}, kToday.addDays(-32));
    Add(QStringLiteral("9:00"), QStringLiteral("not a time key"), {}, kToday.addDays(-1));
    Add(QStringLiteral("11:00"), QStringLiteral("to come"));

    // The first round keeps the list and the second dismisses it. That the same four items are
    // listed again shows that keeping them changes nothing in the file.
    for (const bool dismiss : {false, true}) {
        screen.lists.clear();
        OfferMissedReminders();
        ASSERT_EQ(screen.lists.size(), 1u);
        EXPECT_TRUE(engine->CheckTimerActive()) << "the checks go on while it stands";
        EXPECT_FALSE(screen.lists[0].whileAway);
        // Sorted by date and time, not in the order of the file, where "today earlier" was stored
        // first.
        EXPECT_EQ(screen.lists[0].rows, (QStringList{QStringLiteral("11-14-2026 09:00  31 days back"),
                                                     QStringLiteral("12-12-2026 08:00  daily"),
                                                     QStringLiteral("12-14-2026 23:00  yesterday"),
                                                     QStringLiteral("12-15-2026 10:03  today earlier")}));
        AnswerList(dismiss);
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
    EXPECT_TRUE(screen.reminders.empty()); // no popup, no sound
    EXPECT_TRUE(fake.sound.played.isEmpty());
}

TEST_F(AlarmCheckTest, RepeatingItemsLeftBeforeTheMissedWindowComeAgain)
{
    // Away for months (the program starts at 10:04:50 on 12-15-2026; the window opens on
    // 11-14-2026): a repeating item moves to its first occurrence in the window, or its next
    // one to come, instead of staying behind for ever.
    Add(QStringLiteral("08:00"), QStringLiteral("daily"), {}, QDate(2026, 5, 1), QStringLiteral("daily"));
    // 9-6 is a Sunday, and ten weeks later is 11-15, the first Sunday in the window. It is listed
    // there because that date is already past.
    Add(QStringLiteral("09:00"), QStringLiteral("weekly"), {}, QDate(2026, 9, 6), QStringLiteral("weekly"));
    // No 20 December falls between 11-14 and now, so this one moves straight to 12-20-2026, which
    // is still to come, and is not listed.
    Add(QStringLiteral("12:00"), QStringLiteral("yearly"), {}, QDate(2020, 12, 20), QStringLiteral("yearly"));
    // November has no 31st, so the first date in the window is 11-30. The rule is then stored as
    // "monthly 31": without the day kept there, the item would go on from the 30th. At the next
    // step it lands on 12-31 and the rule reads "monthly" again.
    Add(QStringLiteral("07:00"), QStringLiteral("monthly 31"), {}, QDate(2026, 1, 31), QStringLiteral("monthly"));
    Add(QStringLiteral("07:00"), QStringLiteral("one-off"), {}, QDate(2026, 5, 1));

    OfferMissedReminders();
    ASSERT_EQ(screen.lists.size(), 1u);
    EXPECT_EQ(screen.lists[0].rows, (QStringList{QStringLiteral("11-14-2026 08:00  daily"),
                                                 QStringLiteral("11-15-2026 09:00  weekly"),
                                                 QStringLiteral("11-30-2026 07:00  monthly 31")}));
    AnswerList(false);
    // The items were moved when the list was made, before the answer, so keeping the list does not
    // move them back. The one-off has no later date to go to and stays on 5-1, outside the window
    // and unlisted.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("11-14-2026 08:00 daily daily"),
                                   QStringLiteral("11-15-2026 09:00 weekly weekly"),
                                   QStringLiteral("12-20-2026 12:00 yearly yearly"),
                                   QStringLiteral("11-30-2026 07:00 monthly 31 monthly 31"),
                                   QStringLiteral("5-1-2026 07:00 one-off ")}));
    // Kept: at the next start they are in the window, and stay where they are.
    Start(fake.clock.now);
    OfferMissedReminders();
    AnswerList(true);
    // A dismissed item goes to its first time after now, passing over the dates between: the
    // weekly one goes from 11-15 to 12-20, not to 11-22.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-16-2026 08:00 daily daily"),
                                   QStringLiteral("12-20-2026 09:00 weekly weekly"),
                                   QStringLiteral("12-20-2026 12:00 yearly yearly"),
                                   QStringLiteral("12-31-2026 07:00 monthly 31 monthly"),
                                   QStringLiteral("5-1-2026 07:00 one-off ")}));
}

TEST_F(AlarmCheckTest, AThousandMissedAreListedOldestFirstAndAFailedDismissKeepsEveryOne)
{
    // Stored first though it is the newest, so that a cut at a thousand rows in file order would
    // take the wrong ones. The 1001 old rows run from 00:01 to 16:41 on 12-13, which makes 1002 in
    // all.
    Add(QStringLiteral("23:59"), QStringLiteral("newest"), {}, kToday.addDays(-1));
    db.Sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
                          "INSERT INTO addtable (date, time, matter) "
                          "SELECT '12-13-2026', printf('%02d:%02d', i / 60, i % 60), 'old' FROM n"));
    for (const bool locked : {true, false}) {
        screen.lists.clear();
        if (locked)
            db.Sql(QStringLiteral("BEGIN IMMEDIATE")); // another program writes past the timeout
        // This kind of lock keeps other writers out but lets readers in, so the list still comes
        // and it is the dismissal that fails.
        OfferMissedReminders();
        ASSERT_EQ(screen.lists.size(), 1u);
        EXPECT_EQ(screen.lists[0].rows.size(), 1000);
        EXPECT_EQ(screen.lists[0].total, 1002u);
        AnswerList(true);
        if (locked) {
            db.Sql(QStringLiteral("ROLLBACK"));
            ASSERT_EQ(fake.messageBox.shown.size(), 1u);
            EXPECT_TRUE(fake.messageBox.shown[0].text.contains(QStringLiteral("listed again at the next start")));
            // The dismissal has to be a single transaction: if it stopped halfway, some items
            // would be gone although the message says they are listed again.
            EXPECT_EQ(Remaining().size(), 1002); // all or nothing
        }
    }
    // The oldest thousand went; the two newest stay for the next start.
    EXPECT_EQ(Remaining(), (QStringList{QStringLiteral("newest"), QStringLiteral("old")}));
}

TEST_F(AlarmCheckTest, NothingMissedMeansNoList)
{
    // 11:00 is after the start at 10:04, so the missed list has nothing to offer, and then not
    // even an empty list is shown.
    Add(QStringLiteral("11:00"), QStringLiteral("to come"));
    OfferMissedReminders();
    EXPECT_TRUE(screen.lists.empty());
    EXPECT_EQ(Remaining().size(), 1);
}

TEST_F(AlarmCheckTest, TheCountdownComesOncePerOffTimeBesideTheItemsAndTheMissedListAndOkPowersOff)
{
    // Set as text, the form in which the profile holds its values. The flag has to read as 1 and
    // the time has to match the minute of the check.
    fake.profile.Set(QStringLiteral("Is ForceOff"), QStringLiteral("1"));
    fake.profile.Set(QStringLiteral("Off Time"), QStringLiteral("10:05"));
    Add(QStringLiteral("10:05"), QStringLiteral("item"));
    Add(QStringLiteral("09:00"), QStringLiteral("missed"));
    OfferMissedReminders(); // left open

    CheckAt(QTime(10, 5, 10));
    EXPECT_EQ(screen.countdowns, 1);
    EXPECT_EQ(screen.Texts(), QStringList{QStringLiteral("10:05--item")});
    // Cancelled: the later checks of the minute spare the computer.
    Q_EMIT screen.shutDownAnswered(false);
    // These checks fall in the same minute, where the Off Time still matches. The engine has to
    // remember that it has counted down for it, or a cancelled shut-down would come back after 20
    // seconds.
    CheckAt(QTime(10, 5, 30));
    CheckAt(QTime(10, 5, 50));
    EXPECT_EQ(screen.countdowns, 1);
    EXPECT_EQ(fake.power.powerOffs, 0);

    // The next Off Time counts down again; OK asks for the power-off.
    CheckAt(QDateTime(kToday.addDays(1), QTime(10, 5, 0)));
    EXPECT_EQ(screen.countdowns, 2);
    Q_EMIT screen.shutDownAnswered(true);
    EXPECT_EQ(fake.power.powerOffs, 1);
}

TEST_F(AlarmCheckTest, EachCheckReadsTheProfileOnce)
{
    fake.profile.Set(QStringLiteral("Is ForceOff"), QStringLiteral("1"));
    fake.profile.Set(QStringLiteral("Off Time"), QStringLiteral("10:06"));
    for (const QTime time : {QTime(10, 5, 10), QTime(10, 6, 10)}) {
        // Taken right before the check, so reads made at the start or by an earlier check are left
        // out of the count.
        const int before = fake.profile.reads;
        CheckAt(time);
        EXPECT_EQ(fake.profile.reads - before, 1) << time.toString().toStdString();
    }
    EXPECT_EQ(screen.countdowns, 1); // the values of that one read are used
}

TEST_F(AlarmCheckTest, NotificationsShowTheRemindersWhenChosenAndThePopupsTakeOverWithoutAServer)
{
    FakeNotifications& server = fake.notifications;
    NotificationPresenter notifications(server);
    // Handing over the presenter does not switch notifications on by itself. The check that
    // follows still uses popups, because the profile does not ask for notifications yet.
    engine->SetNotificationPresenter(&notifications);
    for (const char* matter : {"popup", "snoozed", "dismissed", "expired", "refused", "no server"})
        Add(QStringLiteral("10:05"), QString::fromLatin1(matter), QStringLiteral("/s/bell.wav"));

    CheckAt(QTime(10, 5, 0)); // the setting is off
    ASSERT_EQ(screen.Texts().size(), 6);
    screen.CloseOpen();
    EXPECT_TRUE(Remaining().isEmpty());

    for (const char* matter : {"snoozed", "dismissed", "expired", "refused"})
        Add(QStringLiteral("10:06"), QString::fromLatin1(matter), QStringLiteral("/s/bell.wav"));
    fake.profile.Set(QStringLiteral("Use Notifications"), QStringLiteral("1"));
    CheckAt(QTime(10, 6, 0));
    ASSERT_EQ(server.shown.size(), 4u);
    EXPECT_EQ(server.shown[0].body, QStringLiteral("10:06--snoozed"));
    EXPECT_EQ(server.shown[0].actions, (QStringList{QStringLiteral("Snooze"), QStringLiteral("Dismiss")}));
    // Two checks have shown items so far, and each played one sound although all of their items
    // have one.
    EXPECT_EQ(fake.sound.played.size(), 2); // the sound plays with notifications too
    EXPECT_EQ(screen.reminders.size(), 6u);

    fake.clock.now = QDateTime(kToday, QTime(10, 6, 30));
    // The four ways a notification can end: Snooze and Dismiss act like the same answers to a
    // popup, an expired one counts as unseen, and a failed one is shown again as a popup, so that
    // its reminder is not lost.
    server.Finish(0, Notifications::End::Action, QStringLiteral("Snooze"));
    server.Finish(1, Notifications::End::Action, QStringLiteral("Dismiss"));
    server.Finish(2, Notifications::End::Expired);
    server.Finish(3, Notifications::End::Failed); // shown as a popup instead
    EXPECT_EQ(screen.Texts().last(), QStringLiteral("10:06--refused"));
    screen.CloseOpen();
    // "snoozed" became a copy at 10:11, 5 minutes after 10:06:30. "dismissed" is deleted, and so
    // is "refused", once its popup was closed. "expired" is still there with its old time.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-15-2026 10:06 expired "),
                                   QStringLiteral("12-15-2026 10:11 snoozed ")}));
    EXPECT_TRUE(engine->BackPollActive()); // the expired one waits for its person

    // No server answers: popups.
    server.available = false;
    Add(QStringLiteral("10:07"), QStringLiteral("no server"));
    CheckAt(QTime(10, 7, 0));
    EXPECT_EQ(server.shown.size(), 4u);
    EXPECT_EQ(screen.Texts().last(), QStringLiteral("10:07--no server"));
}

TEST_F(AlarmCheckTest, AfterStopTheRemindersStillShowingStayForTheNextStart)
{
    Add(QStringLiteral("10:05"), QStringLiteral("showing"));
    Add(QStringLiteral("10:05"), QStringLiteral("answered"));
    CheckAt(QTime(10, 5, 10));
    screen.Answer(1);
    // Stopping closes the windows without treating them as answered. "showing" therefore stays in
    // the file, where the next start can list it as missed.
    engine->Stop();
    EXPECT_EQ(screen.closedAll, 1);
    screen.Answer(0); // the window went with the program: nothing follows
    EXPECT_EQ(Remaining(), QStringList{QStringLiteral("showing")});
    EXPECT_FALSE(engine->CheckTimerActive()) << "no check after Stop";
    // A timer call that still arrives after Stop must do nothing, so the number of reminders stays
    // at two.
    CheckAt(QTime(10, 5, 30));
    EXPECT_EQ(screen.reminders.size(), 2u);
}
