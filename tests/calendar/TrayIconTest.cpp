#include "ui/Resources.h"
#include "calendar/CTrayIcon.h"
#include "core/TrayPlan.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {
struct FakeWindow final : TrayWindow {
    std::vector<int> commands;
    int foreground = 0;
    long OnTrayCallback(quint32, quint32, quint32) override { return 0; }
    void SendCommand(int id) override { commands.push_back(id); }
    void SetForegroundWindow() override { ++foreground; }
};
} // namespace

TEST(TrayResources, TheMenuHasItsEightEntriesAndTheTipIsTheProgramsName)
{
    const auto menu = LoadMenuResource(133);
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->popups.size(), 1);
    const QList<MenuEntry> expected{
        {QStringLiteral("Add &New Items"), 32773, false}, {QStringLiteral("&Check Items"), 32775, false},
        {QStringLiteral("&Setting"), 32771, false},       {QString(), 0, true},
        {QStringLiteral("&Help"), 57670, false},          {QStringLiteral("&About"), 32777, false},
        {QString(), 0, true},                             {QStringLiteral("E&xit"), 32772, false}};
    EXPECT_EQ(menu->popups.first(), expected);
    EXPECT_FALSE(LoadMenuResource(134).has_value());
    EXPECT_EQ(ResourceString(132), QStringLiteral("Tidewell"));
    EXPECT_TRUE(ResourceString(133).isEmpty());
}

TEST(TrayResources, MalformedMenuTextIsRefused)
{
    for (const char* bad : {"MENUITEM \"x\", 1", "POPUP \"p\"\nMENUITEM \"x\"\nEND", "POPUP \"p\"\nMENUITEM \"x\", 1",
                            "POPUP \"p\"\nPOPUP \"q\"\nEND\nEND", "junk"})
        EXPECT_FALSE(ParseMenuResource(QString::fromLatin1(bad)).has_value()) << bad;
    const auto quoted = ParseMenuResource(QStringLiteral("POPUP \"a\"\"b\" // c\n MENUITEM \"say \"\"hi\"\"\", 7\nEND"));
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->popupTexts.first(), QStringLiteral("a\"b"));
    EXPECT_EQ(quoted->popups.first().first().text, QStringLiteral("say \"hi\""));
}

TEST(TrayPlan, AddChangeOrRemoveWithTheFieldsThatAreSet)
{
    const struct {
        bool shown, newIcon, tip, target;
        TrayPlan plan;
    } cases[] = {
        {false, true, true, true, {true, NIM_ADD, NIF_ICON | NIF_TIP | NIF_MESSAGE}},
        {false, true, false, false, {true, NIM_ADD, NIF_ICON}},
        {true, true, true, false, {true, NIM_MODIFY, NIF_ICON | NIF_TIP}},
        {true, false, true, true, {true, NIM_DELETE, NIF_TIP | NIF_MESSAGE}},
        {false, false, true, true, {false, 0, 0}}, // nothing shown: no call at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanShowIcon(c.shown, c.newIcon, c.tip, c.target), c.plan)
            << c.shown << c.newIcon << c.tip << c.target;
}

TEST(CTrayIcon, IsAddedWithTipAndTargetAndRemovedWhenItGoes)
{
    FakeNotifyIcon shell;
    FakeWindow window;
    {
        CTrayIcon tray(133, shell);
        EXPECT_EQ(tray.Data().cbSize, 88u);
        EXPECT_EQ(tray.Data().uID, 133u);
        EXPECT_TRUE(tray.Data().szTip.isEmpty()); // there is no string 133
        tray.SetNotifyTarget(&window, WM_USER);
        EXPECT_TRUE(shell.calls.empty());

        EXPECT_TRUE(tray.ShowResourceIcon(132));
        ASSERT_EQ(shell.calls.size(), 1u);
        EXPECT_EQ(shell.calls[0].operation, NIM_ADD);
        EXPECT_EQ(shell.calls[0].data.uFlags, 7u);
        EXPECT_EQ(shell.calls[0].data.szTip, QStringLiteral("Tidewell"));
        EXPECT_EQ(shell.calls[0].data.hWnd, &window);
        EXPECT_TRUE(tray.Shown());

        EXPECT_TRUE(tray.ShowIcon(ResourceIcon(IDR_MAINFRAME)));
        EXPECT_EQ(shell.calls.back().operation, NIM_MODIFY);
    }
    EXPECT_EQ(shell.calls.back().operation, NIM_DELETE);
    EXPECT_EQ(shell.calls.size(), 3u);
}

TEST(CTrayIcon, WithoutANotificationAreaItStaysHiddenAndRemovingItCallsNothing)
{
    FakeNotifyIcon shell;
    shell.available = false;
    {
        CTrayIcon tray(133, shell);
        EXPECT_FALSE(tray.ShowResourceIcon(132));
        EXPECT_FALSE(tray.Shown());
        EXPECT_TRUE(tray.ShowIcon(QIcon())); // nothing to remove
    }
    EXPECT_EQ(shell.calls.size(), 1u); // the failed add only
}

TEST(CTrayIcon, ARightClickOpensTheMenuAndADoubleClickRunsItsFirstCommand)
{
    FakeNotifyIcon shell;
    FakeWindow window;
    CTrayIcon tray(133, shell);
    tray.SetNotifyTarget(&window, WM_USER);
    QStringList shownItems;
    QString boldItem;
    tray.SetMenuRunner([&](QMenu& menu, const QPoint&) {
        for (const QAction* a : menu.actions())
            shownItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
        boldItem = menu.defaultAction() ? menu.defaultAction()->text() : QString();
        return 32775; // "&Check Items" chosen
    });

    EXPECT_EQ(tray.HandleTrayMessage(133, WM_RBUTTONUP), 1);
    EXPECT_EQ(shownItems, (QStringList{QStringLiteral("Add &New Items"), QStringLiteral("&Check Items"),
                                       QStringLiteral("&Setting"), QStringLiteral("-"), QStringLiteral("&Help"),
                                       QStringLiteral("&About"), QStringLiteral("-"), QStringLiteral("E&xit")}));
    EXPECT_EQ(boldItem, QStringLiteral("Add &New Items"));
    EXPECT_EQ(window.foreground, 1);
    EXPECT_EQ(window.commands, std::vector<int>{32775});

    EXPECT_EQ(tray.HandleTrayMessage(133, WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(window.commands, (std::vector<int>{32775, 32773}));

    // Another icon's number, a single click, a middle click: nothing.
    EXPECT_EQ(tray.HandleTrayMessage(134, WM_RBUTTONUP), 0);
    EXPECT_EQ(tray.HandleTrayMessage(133, WM_LBUTTONUP), 0);
    EXPECT_EQ(tray.HandleTrayMessage(133, WM_MBUTTONUP), 0);
    EXPECT_EQ(window.commands.size(), 2u);
}

TEST(CTrayIcon, AMenuClosedWithoutAChoiceSendsNothing)
{
    FakeNotifyIcon shell;
    FakeWindow window;
    CTrayIcon tray(133, shell);
    tray.SetNotifyTarget(&window, WM_USER);
    tray.SetMenuRunner([](QMenu&, const QPoint&) { return 0; });
    EXPECT_EQ(tray.HandleTrayMessage(133, WM_RBUTTONUP), 1);
    EXPECT_TRUE(window.commands.empty());
}
