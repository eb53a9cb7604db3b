/*
 * Follows the tray icon from its menu and string resources to the clicks and commands that reach
 * its window. A fake notification area records show and hide calls and plays clicks back to the
 * handler it was given, and a fake window records what arrives. Clicks played through the
 * notification area are merely reported to the window, whereas HandleTrayMessage, called directly
 * here, opens the menu or sends a command. The tests count calls as well as results, so an extra
 * show or hide makes them fail.
 */
#include "ui/Resources.h"
#include "calendar/CTrayIcon.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {
// Keeps commands and clicks in order of arrival, so the tests can tell a reported click from a
// command that was sent.
struct FakeWindow final : TrayWindow {
    std::vector<int> commands;
    std::vector<QSystemTrayIcon::ActivationReason> clicks;
    int foreground = 0;
    void OnTrayNotify(QSystemTrayIcon::ActivationReason reason) override { clicks.push_back(reason); }
    void SendCommand(int id) override { commands.push_back(id); }
    void SetForegroundWindow() override { ++foreground; }
};
} // namespace

TEST(TrayResources, TheMenuHasItsEightEntriesAndTheTipIsTheProgramsName)
{
    // Separators are entries too, with an empty text, the id 0 and the last field true, so the
    // order and grouping of the menu are compared along with its texts.
    const auto menu = LoadMenuResource(133);
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->popups.size(), 1);
    const QList<MenuEntry> expected{
        {QStringLiteral("Add &New Items"), 32773, false}, {QStringLiteral("&Check Items"), 32775, false},
        {QStringLiteral("&Setting"), 32771, false},       {QString(), 0, true},
        {QStringLiteral("&Help"), 57670, false},          {QStringLiteral("&About"), 32777, false},
        {QString(), 0, true},                             {QStringLiteral("E&xit"), 32772, false}};
    EXPECT_EQ(menu->popups.first(), expected);
    // Menus and strings are looked up separately by number: 133 is a menu but has no string, 132
    // is a string, and a missing menu gives no value where a missing string gives an empty one.
    EXPECT_FALSE(LoadMenuResource(134).has_value());
    EXPECT_EQ(ResourceString(132), QStringLiteral("Tidewell"));
    EXPECT_TRUE(ResourceString(133).isEmpty());
}

TEST(TrayResources, MalformedMenuTextIsRefused)
{
    // In order: an entry outside a popup, an entry without an id, a popup never closed, a popup
    // inside another, and text that is no menu at all. Each must be refused as a whole rather than
    // give a partial menu.
    for (const char* bad : {"MENUITEM \"x\", 1", "POPUP \"p\"\nMENUITEM \"x\"\nEND", "POPUP \"p\"\nMENUITEM \"x\", 1",
                            "POPUP \"p\"\nPOPUP \"q\"\nEND\nEND", "junk"})
        EXPECT_FALSE(ParseMenuResource(QString::fromLatin1(bad)).has_value()) << bad;
    // Inside quotes a doubled quote stands for one, so "a""b" is read as a"b, and the // comment
    // after the popup's text is skipped.
    const auto quoted = ParseMenuResource(QStringLiteral("POPUP \"a\"\"b\" // c\n MENUITEM \"say \"\"hi\"\"\", 7\nEND"));
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->popupTexts.first(), QStringLiteral("a\"b"));
    EXPECT_EQ(quoted->popups.first().first().text, QStringLiteral("say \"hi\""));
}

TEST(CTrayIcon, IsShownWithItsTipAndClicksReachTheTargetUntilItGoes)
{
    FakeNotifyIcon shell;
    FakeWindow window;
    {
        // The inner block ends the tray icon's life before the notification area and the window
        // go, so that the calls made by its destructor can be checked below.
        CTrayIcon tray(133, shell);
        EXPECT_TRUE(tray.Data().tip.isEmpty()); // there is no string 133
        tray.SetNotifyTarget(&window);
        EXPECT_TRUE(shell.calls.empty());

        tray.ShowResourceIcon(132);
        ASSERT_EQ(shell.calls.size(), 1u);
        EXPECT_TRUE(shell.calls[0].show);
        EXPECT_FALSE(shell.calls[0].icon.isNull());
        EXPECT_EQ(shell.calls[0].tip, QStringLiteral("Tidewell"));
        EXPECT_TRUE(tray.Shown());
        ASSERT_TRUE(shell.Click(QSystemTrayIcon::Context));
        EXPECT_EQ(window.clicks, std::vector{QSystemTrayIcon::Context});
        EXPECT_TRUE(window.commands.empty()); // the window decides; the tray icon only reports

        tray.ShowIcon(ResourceIcon(IDR_MAINFRAME)); // changed in place, with the same tip
        ASSERT_EQ(shell.calls.size(), 2u);
        EXPECT_TRUE(shell.calls[1].show);
        EXPECT_EQ(shell.calls[1].tip, QStringLiteral("Tidewell"));
        ASSERT_TRUE(shell.Click(QSystemTrayIcon::DoubleClick));
        EXPECT_EQ(window.clicks, (std::vector{QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick}));
    }
    // The third call is the hide made by the destructor, after the first show and the change of
    // icon.
    ASSERT_EQ(shell.calls.size(), 3u);
    EXPECT_FALSE(shell.calls.back().show);
    EXPECT_FALSE(shell.Click(QSystemTrayIcon::Context)); // no handler left behind
}

TEST(CTrayIcon, ClicksBeforeATargetIsSetGoNowhereAndATargetSetLaterTakesThem)
{
    FakeNotifyIcon shell;
    FakeWindow window;
    CTrayIcon tray(133, shell);
    tray.ShowResourceIcon(132);
    // The click is taken because showing the icon has already registered a handler, yet it is
    // dropped while there is no target.
    ASSERT_TRUE(shell.Click(QSystemTrayIcon::Context));
    EXPECT_TRUE(window.clicks.empty());
    tray.SetNotifyTarget(&window);
    ASSERT_TRUE(shell.Click(QSystemTrayIcon::Context));
    EXPECT_EQ(window.clicks, std::vector{QSystemTrayIcon::Context});
}

TEST(CTrayIcon, WithoutANotificationAreaItIsShownForLaterAndRemovingNothingCallsNothing)
{
    FakeNotifyIcon shell;
    shell.available = false;
    {
        CTrayIcon tray(133, shell);
        // A null icon means "remove". As nothing has been shown yet, no hide call may be made.
        tray.ShowIcon(QIcon()); // nothing to remove
        EXPECT_TRUE(shell.calls.empty());
        tray.ShowResourceIcon(132); // the notification area shows it once it comes
        EXPECT_TRUE(tray.Shown());
        ASSERT_EQ(shell.calls.size(), 1u);
        EXPECT_TRUE(shell.calls[0].show);
        // Number 0 gives no icon, so this hides the one shown. The destructor then finds nothing
        // to remove, which keeps the count at two.
        tray.ShowResourceIcon(0);
        EXPECT_FALSE(tray.Shown());
    }
    EXPECT_EQ(shell.calls.size(), 2u); // the show and one hide: none when the tray icon goes
}

TEST(CTrayIcon, ARightClickOpensTheMenuAndADoubleClickRunsItsFirstCommand)
{
    FakeNotifyIcon shell;
    FakeWindow window;
    CTrayIcon tray(133, shell);
    tray.SetNotifyTarget(&window);
    QStringList shownItems;
    QString boldItem;
    // Takes the place of the popup that would wait for the user. It notes the entries and the
    // default one, then returns the action to be treated as chosen; null means the menu was closed
    // without a choice.
    tray.SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        for (const QAction* a : menu.actions())
            shownItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
        boldItem = menu.defaultAction() ? menu.defaultAction()->text() : QString();
        for (QAction* a : menu.actions())
            if (a->text() == QStringLiteral("&Check Items"))
                return a;
        return nullptr;
    });

    EXPECT_TRUE(tray.HandleTrayMessage(QSystemTrayIcon::Context));
    EXPECT_EQ(shownItems, (QStringList{QStringLiteral("Add &New Items"), QStringLiteral("&Check Items"),
                                       QStringLiteral("&Setting"), QStringLiteral("-"), QStringLiteral("&Help"),
                                       QStringLiteral("&About"), QStringLiteral("-"), QStringLiteral("E&xit")}));
    EXPECT_EQ(boldItem, QStringLiteral("Add &New Items"));
    // Opening the menu brings the window to the foreground once. The double click below sends its
    // command without doing so, which is why the count is still 1 at the end.
    EXPECT_EQ(window.foreground, 1);
    EXPECT_EQ(window.commands, std::vector<int>{32775});

    // The double click runs the menu's first entry, 32773, without going through the menu runner.
    EXPECT_TRUE(tray.HandleTrayMessage(QSystemTrayIcon::DoubleClick));
    EXPECT_EQ(window.commands, (std::vector<int>{32775, 32773}));

    // A single click (which also comes before a double one), a middle click, an unknown
    // reason: nothing.
    for (const auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown})
        EXPECT_FALSE(tray.HandleTrayMessage(reason)) << reason;
    // An icon without a menu: nothing either.
    CTrayIcon menuless(134, shell);
    // It shares the window with the first icon, so a command sent by mistake would raise the
    // counts checked below.
    menuless.SetNotifyTarget(&window);
    menuless.SetMenuRunner([&](QMenu&, const QPoint&) -> QAction* { ADD_FAILURE() << "no menu to run"; return nullptr; });
    EXPECT_FALSE(menuless.HandleTrayMessage(QSystemTrayIcon::Context));
    EXPECT_FALSE(menuless.HandleTrayMessage(QSystemTrayIcon::DoubleClick));
    EXPECT_EQ(window.commands.size(), 2u);
    EXPECT_EQ(window.foreground, 1);
}

TEST(CTrayIcon, AMenuClosedWithoutAChoiceSendsNothing)
{
    FakeNotifyIcon shell;
    FakeWindow window;
    CTrayIcon tray(133, shell);
    tray.SetNotifyTarget(&window);
    tray.SetMenuRunner([](QMenu&, const QPoint&) -> QAction* { return nullptr; });
    // True means that the click was handled, not that a command was sent.
    EXPECT_TRUE(tray.HandleTrayMessage(QSystemTrayIcon::Context));
    EXPECT_TRUE(window.commands.empty());
}

// A failing calendar sync says so in the tip of the icon as shown, and in the tip of an icon
// shown later; once syncs go through, the icon's own tip comes back.
TEST(CTrayIcon, AStatusTipStandsInForTheIconsOwnUntilCleared)
{
    FakeNotifyIcon shell;
    CTrayIcon tray(133, shell);
    const QString failing = QStringLiteral("Calendar sync: last synced 14:05, server not reachable");
    tray.SetStatusTip(failing);
    EXPECT_TRUE(shell.calls.empty()) << "nothing shown yet";
    tray.ShowResourceIcon(132);
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls.back().tip, failing);
    // An empty status tip clears the message. The icon is already showing, so this causes a second
    // show call at once, carrying the tip that ShowResourceIcon took from string 132.
    tray.SetStatusTip({});
    ASSERT_EQ(shell.calls.size(), 2u);
    EXPECT_TRUE(shell.calls.back().show);
    EXPECT_EQ(shell.calls.back().tip, QStringLiteral("Tidewell"));
}
