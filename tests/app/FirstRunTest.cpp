/*
 * Runs the first-run welcome against a fake profile, with a ModalDriver that closes the dialog it
 * catches. The stored "First Use" entry decides: the welcome comes when it is absent, and 0 is
 * written so that the next start stays quiet.
 */
#include "app/CCalendarApp.h"

#include "support/FakePlatform.h"
#include "support/ModalDriver.h"

#include <QPlainTextEdit>

TEST(FirstRun, TheWelcomeComesOnceAndFirstUseIsWrittenBeforeIt)
{
    FakePlatform fake;
    CCalendarApp app(fake.Services(), QStringLiteral("/p/Tidewell"));
    QStringList writesWhileShown;
    QString text;
    ModalDriver driver([&](QWidget& modal, int) {
        // Copied inside the dialog's own loop, so the later check shows that the entry was written
        // before the welcome appeared and not after it closed.
        writesWhileShown = fake.profile.writes;
        text = modal.findChild<QPlainTextEdit*>(QStringLiteral("IDC_MESSAGE"))->toPlainText();
        modal.close();
    });
    app.ShowFirstRunWelcome();
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(text, QStringLiteral("I wil Remind You here as well as Sound You Have Set!"));
    EXPECT_EQ(writesWhileShown, QStringList{QStringLiteral("First Use")});
    // The default of 1 makes a missing entry fail here instead of passing as 0.
    EXPECT_EQ(fake.profile.GetProfileInt(QStringLiteral("CalendarConfiguration"), QStringLiteral("First Use"), 1), 0);
    EXPECT_TRUE(fake.sound.played.isEmpty());

    app.ShowFirstRunWelcome(); // the next start: nothing
    EXPECT_EQ(driver.Seen(), 1);
}

TEST(FirstRun, AnyValueButOneMeansNoWelcome)
{
    for (const char* stored : {"0", "2", "-1"}) {
        FakePlatform fake;
        fake.profile.Set(QStringLiteral("First Use"), QString::fromLatin1(stored));
        CCalendarApp app(fake.Services(), QStringLiteral("/p/Tidewell"));
        ModalDriver driver([](QWidget& modal, int) { modal.close(); });
        app.ShowFirstRunWelcome();
        EXPECT_EQ(driver.Seen(), 0) << stored;
        EXPECT_TRUE(fake.profile.writes.isEmpty()) << stored;
    }
}
