// The alarm check of the calendar window, against a real item file.
#include "calendar/CCalendarDlg.h"
#include "reminders/CAddRst.h"
#include "reminders/CRemindDlg.h"
#include "settings/CShutDownDlg.h"

#include "support/FakePlatform.h"
#include "support/ItemDatabase.h"
#include "support/ModalDriver.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

namespace {
const QDate kToday(2026, 12, 15);

class AlarmCheckTest : public ::testing::Test {
protected:
    ItemDatabase db;
    FakePlatform fake;
    std::unique_ptr<CCalendarDlg> calendar;
    QStringList popups; // the texts shown, in order

    void SetUp() override
    {
        fake.clock.now = QDateTime(kToday, QTime(10, 4, 50));
        WriteBytes(db.dir.filePath(QStringLiteral("Image.bmp")), SkinBmp(60, 40));
        // The program starts now: its start counts as the first check.
        calendar = std::make_unique<CCalendarDlg>(Services(), db.dir.path());
    }

    Platform Services()
    {
        Platform p = fake.Services();
        return {p.clock, p.profile, db.sources, p.messageBox, p.desktopWindow, p.sound, p.power,
                p.notifyIcon, p.commonDialogs, p.shell};
    }

    void Add(const QString& time, const QString& matter, const QString& wave = {},
             const QDate& day = kToday)
    {
        CAddRst rs(db.sources);
        rs.Open();
        rs.AddNew();
        rs.m_date = QStringLiteral("%1-%2-%3").arg(day.month()).arg(day.day()).arg(day.year());
        rs.m_time = time;
        rs.m_matter = matter;
        rs.m_wave = wave;
        rs.Update();
    }

    QStringList Remaining() { return db.Sql(QStringLiteral("SELECT matter FROM addtable ORDER BY rowid")); }

    // Runs a check at the given time; each popup is read and closed, and `whilePopup` runs
    // while it is open.
    void CheckAt(QTime time, const std::function<void(int)>& whilePopup = {})
    {
        fake.clock.now = QDateTime(kToday, time);
        ModalDriver driver([&](QWidget& modal, int index) {
            if (auto* text = modal.findChild<QPlainTextEdit*>(QStringLiteral("IDC_MESSAGE")))
                popups << text->toPlainText();
            else
                popups << QStringLiteral("[") + modal.windowTitle() + QStringLiteral("]");
            if (whilePopup)
                whilePopup(index);
            modal.close();
        });
        calendar->OnTimer();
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
    EXPECT_TRUE(calendar->CheckTimerActive()); // set again for the next check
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

TEST_F(AlarmCheckTest, AStoreFailureIsToldOnceAndTheChecksGoOn)
{
    Add(QStringLiteral("10:05"), QStringLiteral("a"));
    Add(QStringLiteral("10:05"), QStringLiteral("b"));
    // The table vanishes while the first popup is open: the delete after it fails.
    CheckAt(QTime(10, 5, 10), [&](int index) {
        if (index == 0)
            db.Sql(QStringLiteral("ALTER TABLE addtable RENAME TO gone"));
    });
    EXPECT_EQ(popups, QStringList{QStringLiteral("10:05--a")});
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::Stop);
    EXPECT_TRUE(fake.messageBox.shown[0].text.contains(QStringLiteral("addtable")));

    EXPECT_TRUE(calendar->CheckTimerActive()); // a failed check sets its timer again too
    CheckAt(QTime(10, 5, 30)); // the same failure again: not told again
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);

    db.Sql(QStringLiteral("ALTER TABLE gone RENAME TO addtable"));
    CheckAt(QTime(10, 5, 50)); // works again, and the missed items still come
    EXPECT_EQ(popups, (QStringList{QStringLiteral("10:05--a"), QStringLiteral("10:05--a"),
                                   QStringLiteral("10:05--b")}));
    EXPECT_TRUE(Remaining().isEmpty());

    db.Sql(QStringLiteral("ALTER TABLE addtable RENAME TO gone"));
    CheckAt(QTime(10, 6, 10)); // a failure after a success is told again
    EXPECT_EQ(fake.messageBox.shown.size(), 2u);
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
    calendar->OnTimer();
    EXPECT_EQ(fake.power.powerOffs, 1);
    EXPECT_EQ(popups, (QStringList{QStringLiteral("Shut Down Your Computer"),
                                   QStringLiteral("It's time for me to ...")}));
}

TEST_F(AlarmCheckTest, TheFaceFollowsMidnight)
{
    ASSERT_EQ(calendar->FaceDay(), kToday);
    fake.clock.now = QDateTime(kToday.addDays(1), QTime(0, 0, 10));
    calendar->OnTimer();
    EXPECT_EQ(calendar->FaceDay(), kToday.addDays(1));
}

TEST_F(AlarmCheckTest, ExitDuringAPopupKeepsTheItemsNotYetShown)
{
    Add(QStringLiteral("10:05"), QStringLiteral("shown"));
    Add(QStringLiteral("10:05"), QStringLiteral("not shown"));
    CheckAt(QTime(10, 5, 10), [&](int) { calendar->OnCommand(32772); });
    EXPECT_EQ(popups, QStringList{QStringLiteral("10:05--shown")});
    EXPECT_EQ(Remaining(), QStringList{QStringLiteral("not shown")});
    // QCoreApplication::exit leaves later loops returning at once until a loop runs again.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
