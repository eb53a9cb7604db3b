// The engine's windows as the person meets them: popups standing together, the countdown and
// the missed list, each answering through the presenter's signals without a modal run.
#include "reminders/CMissedDlg.h"
#include "reminders/CRemindDlg.h"
#include "reminders/ReminderDialogs.h"
#include "settings/CShutDownDlg.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {
struct Answer {
    int id;
    ReminderAnswer answer;
    int minutes;
    bool operator==(const Answer&) const = default;
};

class ReminderDialogsTest : public ::testing::Test {
protected:
    FakeDesktopWindow desktop;
    FakePower power;
    ReminderDialogs dialogs{desktop, power};
    std::vector<Answer> answers;
    std::vector<bool> shutDown;
    std::vector<bool> missed;

    void SetUp() override
    {
        QObject::connect(&dialogs, &ReminderPresenter::reminderAnswered,
                         [this](int id, ReminderAnswer a, int m) { answers.push_back({id, a, m}); });
        QObject::connect(&dialogs, &ReminderScreen::shutDownAnswered, [this](bool now) { shutDown.push_back(now); });
        QObject::connect(&dialogs, &ReminderScreen::missedAnswered, [this](bool d) { missed.push_back(d); });
    }
    static QSize Screen() { return QGuiApplication::primaryScreen()->geometry().size(); }
    CRemindDlg* PopupWith(const QString& text) const
    {
        for (CRemindDlg* popup : dialogs.Popups())
            if (popup->m_strMessage == text)
                return popup;
        return nullptr;
    }
};
} // namespace

TEST_F(ReminderDialogsTest, PopupsStandTogetherStackedAndAFreedPlaceIsTakenAgain)
{
    for (int id = 1; id <= 3; ++id)
        dialogs.ShowReminder(id, QStringLiteral("popup %1").arg(id));
    ASSERT_EQ(dialogs.Popups().size(), 3);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (int slot = 0; slot < 3; ++slot) {
        CRemindDlg* popup = PopupWith(QStringLiteral("popup %1").arg(slot + 1));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(popup->frameGeometry(), CRemindDlg::Placement(Screen(), slot), 10000);
    }

    // The middle one is closed: only its reminder is answered, and the next popup takes its place.
    QTest::keyClick(PopupWith(QStringLiteral("popup 2")), Qt::Key_Escape);
    EXPECT_EQ(answers, (std::vector<Answer>{{2, ReminderAnswer::Closed, 0}}));
    dialogs.ShowReminder(4, QStringLiteral("popup 4"));
    QTRY_COMPARE_WITH_TIMEOUT(PopupWith(QStringLiteral("popup 4"))->frameGeometry(),
                              CRemindDlg::Placement(Screen(), 1), 10000);

    // Gone with the program: no answer for the rest.
    dialogs.CloseAll();
    EXPECT_TRUE(dialogs.Popups().isEmpty());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ReminderDialogsTest, TheCountdownStandsOnceAStrayEnterCancelsAndOkAsksForThePowerOff)
{
    dialogs.ShowShutDown();
    CShutDownDlg* countdown = dialogs.Countdown();
    ASSERT_NE(countdown, nullptr);
    dialogs.ShowShutDown(); // raised, not doubled
    EXPECT_EQ(dialogs.Countdown(), countdown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto* ok = countdown->findChild<QPushButton*>(QStringLiteral("IDOK"));
    auto* cancel = countdown->findChild<QPushButton*>(QStringLiteral("IDCANCEL"));
    EXPECT_FALSE(ok->isDefault());
    EXPECT_TRUE(cancel->isDefault());
    QTest::keyClick(countdown, Qt::Key_Return);
    EXPECT_EQ(shutDown, std::vector<bool>{false});
    EXPECT_EQ(power.powerOffs, 0);

    QTRY_COMPARE(dialogs.Countdown(), nullptr); // deleted once closed
    dialogs.ShowShutDown();
    dialogs.Countdown()->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    EXPECT_EQ(shutDown, (std::vector<bool>{false, true}));
    EXPECT_EQ(power.powerOffs, 0); // the engine asks for it
}

TEST_F(ReminderDialogsTest, TheMissedListShowsItsItemsAndSaysWhenTheyCame)
{
    const std::vector<Item> items{{QStringLiteral("12-14-2026"), QStringLiteral("23:00"), QStringLiteral("Dentist"),
                                   QStringLiteral("2nd floor"), {}, {}}};
    const struct {
        bool whileAway;
        size_t total;
        const char* button;
        const char* intro;
    } cases[] = {
        {false, 1, "IDC_KEEP", "These reminders came while Tidewell was not running:"},
        {true, 1, "IDC_DISMISS", "These reminders came while you were away:"},
        {true, 3, "IDC_KEEP", "The oldest 1 of 3 reminders that came while you were away:"},
    };
    for (const auto& c : cases) {
        missed.clear();
        dialogs.ShowMissed(items, c.total, c.whileAway);
        CMissedDlg* list = dialogs.MissedList();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Missed Reminders"));
        EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("IDC_INTRO"))->text(), QString::fromLatin1(c.intro));
        auto* table = list->findChild<QTableWidget*>(QStringLiteral("IDC_LIST"));
        ASSERT_EQ(table->rowCount(), 1);
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(0, column)->text();
        EXPECT_EQ(cells, (QStringList{QStringLiteral("12-14-2026"), QStringLiteral("23:00"), QStringLiteral("Dentist"),
                                      QStringLiteral("2nd floor")}));
        list->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(missed, std::vector<bool>{QString::fromLatin1(c.button) == QStringLiteral("IDC_DISMISS")});
    }
}
