/*
 * Shows real CRemindDlg popups through Qt's event loop and checks where they settle, what they
 * display and which answer they leave behind. Text, title, snooze and closing time are set before
 * open() or exec(). Tests that block in exec() first queue single-shot timers that play the user.
 * One more timer ends the dialog with 42, which is neither Accepted nor Rejected, so a popup that
 * stays open fails the test instead of hanging it.
 */
#include "reminders/CRemindDlg.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QTimer>

namespace {
QSize Screen()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}
} // namespace

TEST(CRemindDlg, SlidesUpIntoTheBottomRightCornerWithItsText)
{
    FakeDesktopWindow desktop;
    CRemindDlg dlg(desktop);
    dlg.m_strMessage = QStringLiteral("07:05--") + QString(400, QLatin1Char('w')) + QStringLiteral(" end");
    dlg.open();
    const QRect early = dlg.geometry(); // the slide starts at the bottom edge
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("It's time for me to ..."));

    // On a 1024x768 screen this is left 814, top 593: 10 pixels stay free at the right (1024 - 814
    // - 200) and 25 at the bottom (768 - 593 - 150).
    const QRect expected = CRemindDlg::Placement(Screen());
    EXPECT_EQ(expected, QRect(Screen().width() - 210, Screen().height() - 175, 200, 150));
    QTRY_COMPARE_WITH_TIMEOUT(dlg.frameGeometry(), expected, 10000);
    EXPECT_GT(early.top(), expected.top()); // it was still on its way up
    QTRY_VERIFY_WITH_TIMEOUT(dlg.mask().isEmpty(), 10000); // whole once the slide has ended

    auto* text = dlg.findChild<QPlainTextEdit*>(QStringLiteral("IDC_MESSAGE"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), dlg.m_strMessage);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), dlg.m_strMessage);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Longer than the box: a scroll bar, so that its end can be read.
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(desktop.skipTaskbarCalls, 1);
    EXPECT_FALSE(dlg.windowIcon().isNull());
    // The paper texture behind the surface and the text.
    EXPECT_FALSE(dlg.palette().brush(QPalette::Window).texture().isNull());
    EXPECT_FALSE(text->viewport()->palette().brush(QPalette::Base).texture().isNull());
    dlg.accept();
}

TEST(CRemindDlg, ATitleLeadsInBoldAndAShortTextNeedsNoScrollBar)
{
    FakeDesktopWindow desktop;
    for (const bool titled : {false, true}) {
        CRemindDlg dlg(desktop);
        if (titled)
            dlg.m_strTitle = QStringLiteral("Zahnarzt");
        dlg.m_strMessage = QStringLiteral("20:40--Praxis am Markt, 2. Stock");
        dlg.open();
        auto* text = dlg.findChild<QPlainTextEdit*>(QStringLiteral("IDC_MESSAGE"));
        ASSERT_NE(text, nullptr);
        const QTextBlock first = text->document()->firstBlock();
        EXPECT_EQ(first.text(), titled ? QStringLiteral("Zahnarzt") : dlg.m_strMessage);
        EXPECT_EQ(first.begin().fragment().charFormat().fontWeight() == QFont::Bold, titled);
        // Without a title the message is the sole block; next() then gives an invalid block whose
        // text is empty, which equals QString().
        EXPECT_EQ(first.next().text(), titled ? dlg.m_strMessage : QString());
        if (titled) { // the text itself is not bold
            EXPECT_NE(first.next().begin().fragment().charFormat().fontWeight(), QFont::Bold);
        }
        QTRY_COMPARE_WITH_TIMEOUT(dlg.frameGeometry(), CRemindDlg::Placement(Screen()), 10000);
        EXPECT_FALSE(text->verticalScrollBar()->isVisible());
        dlg.accept();
    }
}

TEST(CRemindDlg, PopupsStackUpwardFromTheCornerAndTakeAFurtherColumnWhenOneIsFull)
{
    // Slots climb in steps of 160, the height of 150 plus a gap of 10: slot 1 is at 593 - 160 =
    // 433, slot 3 at 113. Slot 4 would land at -47, above the screen, so it starts a column 210
    // further left. Slot 9 is the second place (9 % 4 = 1) of the third column (9 / 4 = 2), at 814
    // - 420 = 394.
    const struct {
        int slot;
        QPoint topLeft;
    } cases[] = {{0, {814, 593}}, {1, {814, 433}}, {3, {814, 113}}, {4, {604, 593}}, {9, {394, 433}}};
    for (const auto& c : cases)
        EXPECT_EQ(CRemindDlg::Placement(QSize(1024, 768), c.slot), QRect(c.topLeft, QSize(200, 150))) << c.slot;
    // Not even slot 0 fits a height of 100 (100 - 175 = -75), yet a column still holds one popup,
    // so slot 2 is two columns to the left: 300 - 210 - 420 = -330.
    EXPECT_EQ(CRemindDlg::Placement(QSize(300, 100), 2).topLeft(), QPoint(-330, -75)) << "a tiny screen: one a column";
}

TEST(CRemindDlg, ClosedByItsOwnTimerItWasUnseenUnlessAKeyOrClickReachedItFirst)
{
    FakeDesktopWindow desktop;
    const struct {
        const char* touch;
        ReminderAnswer answer;
    } cases[] = {{"none", ReminderAnswer::Unseen}, {"key", ReminderAnswer::Closed}, {"click", ReminderAnswer::Closed}};
    for (const auto& c : cases) {
        const QString touch = QString::fromLatin1(c.touch);
        CRemindDlg dlg(desktop);
        // The touch is set 300 ms ahead of the closing time, leaving room for the key or click to
        // arrive while the popup is open.
        dlg.SetCloseAfter(CRemindDlg::kSlideMs + 300);
        QTimer::singleShot(CRemindDlg::kSlideMs, &dlg, [&] {
            auto* text = dlg.findChild<QPlainTextEdit*>(QStringLiteral("IDC_MESSAGE"));
            if (touch == QStringLiteral("key"))
                QTest::keyClick(text, Qt::Key_Down);
            else if (touch == QStringLiteral("click"))
                QTest::mouseClick(text->viewport(), Qt::LeftButton);
        });
        // With dlg as its context, a timer still pending when the dialog is destroyed is dropped,
        // so it cannot reach into the next round.
        QTimer::singleShot(8000, &dlg, [&] { dlg.done(42); }); // watchdog
        EXPECT_EQ(dlg.exec(), QDialog::Rejected) << c.touch; // only its own timer rejects it
        EXPECT_EQ(dlg.Answer(), c.answer) << c.touch;
    }
}

TEST(CRemindDlg, TheUserClosesItWithEscapeOrEnter)
{
    FakeDesktopWindow desktop;
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        CRemindDlg dlg(desktop);
        QTimer::singleShot(50, &dlg, [&] { QTest::keyClick(&dlg, key); });
        QTimer::singleShot(5000, &dlg, [&] { dlg.done(42); });
        // The test leaves open which result each key gives; just the watchdog's 42 counts as
        // failure.
        EXPECT_NE(dlg.exec(), 42) << key;
    }
}

TEST(CRemindDlg, AReminderOffersSnoozeUnderItsTextTheWelcomeDoesNot)
{
    FakeDesktopWindow desktop;
    for (const bool snooze : {false, true}) {
        CRemindDlg dlg(desktop);
        if (snooze)
            dlg.EnableSnooze();
        QStringList choices;
        QTimer::singleShot(CRemindDlg::kSlideMs + 100, &dlg, [&] {
            auto* button = dlg.findChild<QPushButton*>(QStringLiteral("IDC_SNOOZE"));
            auto* text = dlg.findChild<QPlainTextEdit*>(QStringLiteral("IDC_MESSAGE"));
            EXPECT_EQ(button->isVisible(), snooze);
            // The text gives up the room and the popup keeps its place.
            EXPECT_EQ(text->geometry().bottom() < button->geometry().top(), snooze);
            EXPECT_EQ(dlg.frameGeometry(), CRemindDlg::Placement(Screen()));
            if (!snooze) {
                dlg.reject();
                return;
            }
            // Queued before the click, so that it also fires from a loop the menu may run inside
            // click() until it closes.
            QTimer::singleShot(100, &dlg, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // A failed ASSERT leaves just this lambda; the dialog then stays until the
                // watchdog ends it with 42.
                ASSERT_NE(menu, nullptr);
                for (QAction* action : menu->actions())
                    choices << action->text();
                // Entry 1 is "10 minutes", hence the 10 expected in m_nSnoozeMinutes. trigger()
                // does not take the menu down as a user's click would, so close() follows.
                menu->actions().at(1)->trigger();
                menu->close();
            });
            button->click();
        });
        QTimer::singleShot(8000, &dlg, [&] { dlg.done(42); }); // watchdog
        const int result = dlg.exec();
        if (snooze) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(dlg.m_nSnoozeMinutes, 10);
            EXPECT_EQ(dlg.Answer(), ReminderAnswer::Snoozed);
            EXPECT_EQ(choices, (QStringList{QStringLiteral("5 minutes"), QStringLiteral("10 minutes"),
                                            QStringLiteral("15 minutes"), QStringLiteral("30 minutes"),
                                            QStringLiteral("1 hour")}));
        } else {
            EXPECT_EQ(dlg.m_nSnoozeMinutes, 0);
        }
    }
}

TEST(CRemindDlg, ASnoozeMenuLeftOpenClosesWithThePopupAndSnoozesNothing)
{
    FakeDesktopWindow desktop;
    CRemindDlg dlg(desktop);
    dlg.EnableSnooze();
    dlg.SetCloseAfter(CRemindDlg::kSlideMs + 500);
    // The menu is opened at kSlideMs + 100 and the popup is due to close at kSlideMs + 500, so the
    // menu stands for about 400 ms with nothing chosen and the closing timer has to end both.
    QTimer::singleShot(CRemindDlg::kSlideMs + 100, &dlg, [&] {
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("IDC_SNOOZE")), Qt::LeftButton);
    });
    QTimer::singleShot(8000, &dlg, [&] { dlg.done(42); }); // watchdog
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_EQ(dlg.m_nSnoozeMinutes, 0);
    EXPECT_EQ(dlg.Answer(), ReminderAnswer::Closed); // the click on Snooze: seen
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
