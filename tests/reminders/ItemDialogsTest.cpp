// The Add New Item and Check Items dialogs against a real item file.
#include "reminders/CAddItemDlg.h"
#include "reminders/CCheckItemsDlg.h"

#include "support/Child.h"
#include "support/FakePlatform.h"
#include "support/ItemDatabase.h"
#include "support/ModalDriver.h"
#include "support/SkinFiles.h"

#include "store/SyncState.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// A Tuesday, and the third of its month (1, 8, 15). The repeat names expected below, such as
// "every month on the 3rd Tuesday", follow from this date and change with it.
const QDate kToday(2026, 12, 15);

// Each test gets its own fixture, with an item file on disk and fakes for the clock, the message
// box and the file chooser. The dialogs write through the store, while the tests look at the same
// file with their own SQL, so a result does not rest on the store reading back what it wrote.
class ItemDialogTest : public ::testing::Test {
protected:
    ItemDatabase db;
    FakePlatform fake;

    // A fixed clock, so that the dialogs' "today" is kToday on whatever day the tests run.
    void SetUp() override { fake.clock.now = QDateTime(kToday, QTime(9, 0)); }

    Platform Services() { return fake.Services(db.Path()); }

    // Rows as "date|time|title|matter|wave", in the store's order.
    QStringList Rows()
    {
        // In SQLite joining NULL to a text gives NULL, so without ifnull one empty column would
        // blank the whole row. It also means that NULL and an empty text look the same here.
        return db.Sql(QStringLiteral("SELECT ifnull(date, '') || '|' || ifnull(time, '') || '|' || "
                                     "ifnull(title, '') || '|' || ifnull(matter, '') || '|' || ifnull(wave, '') "
                                     "FROM addtable ORDER BY rowid"));
    }

    void Insert(const QString& date, const QString& time, const QString& title)
    {
        // Values go by column position, the last being the repeat rule. With NULL there the item
        // is a one-off. The fixed "m" and "w" let tests see that details and sound path are
        // carried along.
        db.Insert({date, time, title, QStringLiteral("m"), QStringLiteral("w"), QVariant(), QVariant()});
    }
};


QSize Screen()
{
    // Taken from the running display, so the placement checks hold on a screen of another size.
    return QGuiApplication::primaryScreen()->geometry().size();
}

void SetCombo(QWidget& dlg, const char* name, const QString& text)
{
    // Sets the text as if typed, without choosing an entry, so values outside the list such as
    // "25" or "7:30 pm" can be tried.
    Child<QComboBox>(dlg, name)->setEditText(text);
}
} // namespace

TEST_F(ItemDialogTest, AddOpensWithTodayMidnightAndSoundOnAndAddsUntouchedAsMidnight)
{
    { // make the file so that the side connection can read it
        CAddRst rs(db.Path());
        rs.Open();
    }
    CAddItemDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents(); // placed again once the frame is known
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Add New Item"));
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dlg.frameGeometry(), CAddItemDlg::Placement(Screen()));
    // The line above compares with the same function the dialog may use, so this one pins its
    // result to fixed numbers for a known screen.
    EXPECT_EQ(CAddItemDlg::Placement(QSize(1024, 768)), QRect(352, 271, 335, 260));
    EXPECT_EQ(Child<QDateEdit>(dlg, "IDC_DATE")->date(), kToday);
    EXPECT_EQ(Child<QComboBox>(dlg, "IDC_HOUR")->currentText(), QStringLiteral("00"));
    EXPECT_EQ(Child<QComboBox>(dlg, "IDC_HOUR")->count(), 24);
    // The lists only suggest: a minute that is not among these 12 entries, such as 03, can still
    // be typed and is stored.
    EXPECT_EQ(Child<QComboBox>(dlg, "IDC_MINUTE")->count(), 12);
    EXPECT_TRUE(Child<QCheckBox>(dlg, "IDC_PLAYSOUND")->isChecked());
    EXPECT_TRUE(Child<QLineEdit>(dlg, "IDC_WAVEPATH")->isEnabled());
    // A texture in the window brush shows that the background picture was found and put on the
    // dialog.
    EXPECT_FALSE(dlg.palette().brush(QPalette::Window).texture().isNull());

    // Two clicks with nothing filled in give two equal rows: an empty title is accepted, and a
    // duplicate is neither refused nor merged.
    Child<QPushButton>(dlg, "IDOK")->click();
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("12-15-2026|00:00|||"), QStringLiteral("12-15-2026|00:00|||")}));
    EXPECT_TRUE(dlg.isVisible()); // Add never ends the dialog
}

TEST_F(ItemDialogTest, TheRepeatChosenIsStoredAndShownAndTheNextItemStartsAsOneOff)
{
    CAddItemDlg dlg(Services());
    dlg.show();
    auto* repeat = Child<QComboBox>(dlg, "IDC_REPEAT");
    EXPECT_EQ(repeat->currentText(), QStringLiteral("None"));
    // Adds one item for each entry of the list, so the row ids follow the order of the choices:
    // entry 0 gives row 1 and the last-day rule, entry 8, gives row 9.
    for (int row = 0; row < repeat->count(); ++row) {
        repeat->setCurrentIndex(row);
        dlg.OnOK();
        // An add that left the rule standing would make the next item repeat unnoticed.
        EXPECT_EQ(repeat->currentIndex(), 0); // cleared with the form
    }
    dlg.OnOK(); // untouched: no rule
    // Entries 3 and 8 both store "monthly"; what tells them apart is the date, checked next.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT ifnull(prepare, 'null') FROM addtable ORDER BY rowid")),
              (QStringList{QStringLiteral("null"), QStringLiteral("daily"), QStringLiteral("weekly"),
                           QStringLiteral("monthly"), QStringLiteral("yearly"), QStringLiteral("weekdays"),
                           QStringLiteral("biweekly"), QStringLiteral("monthly-weekday"), QStringLiteral("monthly"),
                           QStringLiteral("null")}));
    // The last-day rule puts the item on the month's last day, which it keeps to.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT date FROM addtable WHERE rowid = 9")), QStringList{QStringLiteral("12-31-2026")});

    // Check Items names each rule; a value another tool left there names none.
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("01:00"), QStringLiteral("other"));
    // A value that is no known rule, as it might be found in a file shared with other programs.
    db.Sql(QStringLiteral("UPDATE addtable SET prepare = 'x' WHERE title = 'other'"));
    CCheckItemsDlg check(Services());
    check.show();
    // The list is read from the file by the time the pending events are done, so its rows are
    // looked at only after this.
    QCoreApplication::processEvents();
    auto* list = Child<QTableWidget>(check, "IDC_LIST");
    QStringList shown;
    for (int r = 0; r < list->rowCount(); ++r)
        shown << list->item(r, 5)->text();
    // Ten items were added and one inserted. The last-day item lies on 12-31 and is not in today's
    // list, which leaves ten rows: nine at 00:00 in the order added, then "other" at 01:00 with an
    // empty name.
    EXPECT_EQ(shown, (QStringList{QString(), QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month"),
                                  QStringLiteral("year"), QStringLiteral("every weekday"),
                                  QStringLiteral("every 2 weeks on Tuesday"),
                                  QStringLiteral("every month on the 3rd Tuesday"), QString(), QString()}));
}

TEST_F(ItemDialogTest, ATypedTimeIsStoredAsTheClockTimeItMeans)
{
    CAddItemDlg dlg(Services());
    dlg.show();
    // The hour box also takes a whole time. The minute box must then be empty or 00, so "7:30 pm"
    // with "00" gives 19:30. Whatever the way of typing, two digits each for hour and minute are
    // stored.
    const struct {
        const char* hour;
        const char* minute;
        const char* stored;
    } cases[] = {{"07", "05", "07:05"}, {"7", "30", "07:30"},       {"07", "03", "07:03"}, {"7", "05", "07:05"},
                 {"7:30", "00", "07:30"}, {"7:30 pm", "00", "19:30"}, {"19:30", "", "19:30"}};
    QStringList expected;
    // Both boxes are set in every round, because a successful add clears the form.
    for (const auto& c : cases) {
        SetCombo(dlg, "IDC_HOUR", QString::fromLatin1(c.hour));
        SetCombo(dlg, "IDC_MINUTE", QString::fromLatin1(c.minute));
        dlg.OnOK();
        expected << QStringLiteral("12-15-2026|") + QString::fromLatin1(c.stored) + QStringLiteral("|||");
    }
    EXPECT_EQ(Rows(), expected);
    // None of these spellings may bring up a message, not even one shown beside a successful add.
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(ItemDialogTest, AnImpossibleTimeIsRefusedWithAMessageAndNothingIsAdded)
{
    { // make the file, so that an empty table can be told from none
        CAddRst rs(db.Path());
        rs.Open();
    }
    CAddItemDlg dlg(Services());
    dlg.show();
    // Each case names the part that is at fault: "20:99" is refused for its minute although it was
    // typed in the hour box, and "7:30" with "15" because two minutes were given. "13 pm" is no
    // hour, though 13 alone would be one.
    const struct {
        const char* hour;
        const char* minute;
        const char* named; // what the message quotes
    } cases[] = {{"25", "00", "\"25\" is no hour"}, {"20", "99", "\"99\" is no minute"},
                 {"20:99", "00", "\"99\" is no minute"}, {"", "", "\"\" is no hour"},
                 {"7:30", "15", "gives the minute twice"}, {"13 pm", "00", "\"13 pm\" is no hour"}};
    for (const auto& c : cases) {
        // Emptied for each case, so the count of one below belongs to this attempt alone.
        fake.messageBox.shown.clear();
        Child<QLineEdit>(dlg, "IDC_TITLE")->setText(QStringLiteral("kept"));
        SetCombo(dlg, "IDC_HOUR", QString::fromLatin1(c.hour));
        SetCombo(dlg, "IDC_MINUTE", QString::fromLatin1(c.minute));
        dlg.OnOK();
        // Stops the test here on a wrong count, as the next lines read the first message.
        ASSERT_EQ(fake.messageBox.shown.size(), 1u) << c.hour << "|" << c.minute;
        const QString told = fake.messageBox.shown[0].text;
        EXPECT_TRUE(told.startsWith(QStringLiteral("The item was not added."))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromLatin1(c.named))) << told.toStdString();
        EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::Stop);
        // The form keeps what was typed, to be mended.
        EXPECT_EQ(Child<QComboBox>(dlg, "IDC_HOUR")->currentText(), QString::fromLatin1(c.hour));
        EXPECT_EQ(Child<QLineEdit>(dlg, "IDC_TITLE")->text(), QStringLiteral("kept"));
    }
    // Checked once after the loop: a row from any of the six attempts would show here.
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(ItemDialogTest, DetailsAreCutTo254BytesAndTheFormIsClearedAfterAnAdd)
{
    CAddItemDlg dlg(Services());
    dlg.show();
    // Set once before the loop, so each round also shows that the add before it left the date
    // alone.
    Child<QDateEdit>(dlg, "IDC_DATE")->setDate(QDate(2027, 1, 2));
    // The title has no such limit: all 10000 characters must arrive, as the last query checks.
    const QString longTitle(10000, QLatin1Char('t'));
    // The limit counts UTF-8 bytes, not characters. With 253 letters the first two-byte character
    // would end at byte 255, so the text stops at 253. The emoji is four people of 4 bytes joined
    // by three joiners of 3, 25 bytes in all. After 240 letters, byte 254 falls just behind the
    // second joiner: a cut that minded only whole code points would keep two of the four people.
    const struct {
        QString details;
        QString stored;
    } cases[] = {
        {QString(300, QLatin1Char('d')), QString(254, QLatin1Char('d'))},
        {QString(254, QLatin1Char('e')), QString(254, QLatin1Char('e'))},
        // The 254th byte falls inside a two-byte character: that character goes whole.
        {QString(253, QLatin1Char('f')) + QString(5, QChar(0x00e9)), QString(253, QLatin1Char('f'))},
        // A family emoji across the 254th byte goes whole, not without its last person.
        {QString(240, QLatin1Char('g')) + QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"),
         QString(240, QLatin1Char('g'))},
    };
    for (const auto& c : cases) {
        Child<QLineEdit>(dlg, "IDC_TITLE")->setText(longTitle);
        Child<QPlainTextEdit>(dlg, "IDC_DETAILS")->setPlainText(c.details);
        // Typed only to be lost: switching the sound off empties the path, and switching it on
        // again does not bring it back, so the stored path must be empty.
        Child<QLineEdit>(dlg, "IDC_WAVEPATH")->setText(QStringLiteral("/nowhere/x.wav"));
        Child<QCheckBox>(dlg, "IDC_PLAYSOUND")->click(); // off: the path goes
        Child<QCheckBox>(dlg, "IDC_PLAYSOUND")->click(); // on again, still empty
        SetCombo(dlg, "IDC_HOUR", QStringLiteral("11"));
        dlg.OnOK();
        // Cleared for the next item; the date stays.
        EXPECT_EQ(Child<QComboBox>(dlg, "IDC_HOUR")->currentText(), QStringLiteral("00"));
        EXPECT_TRUE(Child<QLineEdit>(dlg, "IDC_TITLE")->text().isEmpty());
        EXPECT_TRUE(Child<QPlainTextEdit>(dlg, "IDC_DETAILS")->toPlainText().isEmpty());
        EXPECT_EQ(Child<QDateEdit>(dlg, "IDC_DATE")->date(), QDate(2027, 1, 2));
    }
    const QStringList matters = db.Sql(QStringLiteral("SELECT matter FROM addtable ORDER BY rowid"));
    // Row i is compared with case i below, which needs exactly one row for each add.
    ASSERT_EQ(matters.size(), std::ssize(cases));
    for (int i = 0; i < matters.size(); ++i)
        EXPECT_EQ(matters[i], cases[i].stored) << i;
    // DISTINCT folds equal rows into one, so a single result proves that all adds agree. It reads
    // as 10000, the title's length, then an empty sound path, then the date 1-2-2027, stored
    // without leading zeros.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT DISTINCT length(title) || ifnull(wave, '') || date FROM addtable")),
              QStringList{QStringLiteral("100001-2-2027")});
}

TEST_F(ItemDialogTest, TypedHourAndMinuteAreNotCompletedFromTheLists)
{
    CAddItemDlg dlg(Services());
    dlg.show();
    dlg.activateWindow(); // completion works on the field with the focus
    // Without the focus no completion would take place and the test would pass without trying
    // anything, hence the ASSERT here and on the focus below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Each digit begins an entry of its list: completed, "1" would become 10 and "5" would become
    // 55. As typed, they mean 01:05.
    const struct {
        const char* combo;
        const char* typed;
    } typing[] = {{"IDC_HOUR", "1"}, {"IDC_MINUTE", "5"}};
    for (const auto& t : typing) {
        QLineEdit* field = Child<QComboBox>(dlg, t.combo)->lineEdit();
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        // Selected so that the first key replaces the text already in the box instead of adding to
        // it.
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(t.typed));
    }
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-15-2026|01:05|||")}); // not 10:55

    // A whole time typed into the hour box, then Enter there.
    QLineEdit* hour = Child<QComboBox>(dlg, "IDC_HOUR")->lineEdit();
    hour->setFocus();
    hour->selectAll();
    QTest::keyClicks(hour, QStringLiteral("7:30 pm"));
    // Return in an editable combo box must reach the Add button, and with the text as it stands at
    // that moment.
    QTest::keyClick(hour, Qt::Key_Return);
    // value(1) gives an empty string if there is no second row, so a missing add fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(Rows().value(1), QStringLiteral("12-15-2026|19:30|||"));
}

TEST_F(ItemDialogTest, PlaySoundOffEmptiesAndDisablesThePathUntilTheNextAdd)
{
    CAddItemDlg dlg(Services());
    dlg.show();
    // Filled first, so that the empty field further down is the work of the check box.
    Child<QLineEdit>(dlg, "IDC_WAVEPATH")->setText(QStringLiteral("/s/a.wav"));
    // One click on a box that starts checked: it switches the sound off, which empties the path
    // and disables both the field and its Browse button.
    Child<QCheckBox>(dlg, "IDC_PLAYSOUND")->click();
    EXPECT_FALSE(Child<QLineEdit>(dlg, "IDC_WAVEPATH")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(dlg, "IDC_BROWSE")->isEnabled());
    EXPECT_TRUE(Child<QLineEdit>(dlg, "IDC_WAVEPATH")->text().isEmpty());
    dlg.OnOK();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-15-2026|00:00|||")});
    // An add resets the whole form, and that includes the check box. With it the path field is
    // usable again for the next item.
    EXPECT_TRUE(Child<QCheckBox>(dlg, "IDC_PLAYSOUND")->isChecked());
    EXPECT_TRUE(Child<QLineEdit>(dlg, "IDC_WAVEPATH")->isEnabled());
}

TEST_F(ItemDialogTest, BrowseShowsTheFileLastChosenAlsoAfterACancel)
{
    CAddItemDlg dlg(Services());
    dlg.show();
    Child<QLineEdit>(dlg, "IDC_TITLE")->setText(QStringLiteral("kept"));
    Child<QLineEdit>(dlg, "IDC_WAVEPATH")->setText(QStringLiteral("/typed.wav"));
    // One answer is used up by each click on Browse, in this order; an empty string means the
    // chooser was cancelled.
    fake.commonDialogs.answers = {QString(), QStringLiteral("/s/bell.wav"), QString()};
    QPushButton* browse = Child<QPushButton>(dlg, "IDC_BROWSE");

    browse->click(); // cancelled before any choice: the typed path goes
    EXPECT_TRUE(Child<QLineEdit>(dlg, "IDC_WAVEPATH")->text().isEmpty());
    browse->click();
    // From here on this file is the one remembered, and the cancel below returns to it.
    EXPECT_EQ(Child<QLineEdit>(dlg, "IDC_WAVEPATH")->text(), QStringLiteral("/s/bell.wav"));
    // Typed over the chosen file without the chooser, so it is not remembered as a choice.
    Child<QLineEdit>(dlg, "IDC_WAVEPATH")->setText(QStringLiteral("/other.wav"));
    browse->click(); // cancelled: the chosen file comes back
    EXPECT_EQ(Child<QLineEdit>(dlg, "IDC_WAVEPATH")->text(), QStringLiteral("/s/bell.wav"));
    // Browse touches the path alone: after three rounds the title is still as typed.
    EXPECT_EQ(Child<QLineEdit>(dlg, "IDC_TITLE")->text(), QStringLiteral("kept"));
    EXPECT_EQ(fake.commonDialogs.filters.first(), QStringLiteral("Wave Files(*.wav) (*.wav);;All Files(*.*) (*)"));
    // Each file chooser opens over the dialog (which stays on top).
    EXPECT_EQ(fake.commonDialogs.owners, std::vector<QWidget*>(3, &dlg));
}

TEST_F(ItemDialogTest, EnterInTheFieldsAddsAndEscapeClosesWithoutAdding)
{
    CAddItemDlg dlg(Services());
    // Set before exec, which does not return until the dialog closes; the timer fires once its
    // event loop runs, so the keys reach the dialog while it is modal.
    QTimer::singleShot(0, &dlg, [&] {
        for (const char* field : {"IDC_TITLE", "IDC_DETAILS", "IDC_WAVEPATH"}) {
            QWidget* w = Child<QWidget>(dlg, field);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
        }
        // Ends exec with Rejected. Had an earlier Return closed the dialog, fewer than three rows
        // would be found.
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    // A way out if Escape fails to close the dialog: after five seconds exec returns 42 and the
    // comparison fails, where otherwise the test would hang.
    QTimer::singleShot(5000, &dlg, [&] { dlg.done(42); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    // One row for each of the three fields, and none from Escape.
    EXPECT_EQ(Rows().size(), 3);
    EXPECT_TRUE(Child<QPlainTextEdit>(dlg, "IDC_DETAILS")->toPlainText().isEmpty()); // took no Return
}

TEST_F(ItemDialogTest, AStoreFailureDuringAnAddKeepsTheFormAndTheNextAddWorks)
{
    // 2048 bytes of x are no database, so the store cannot use the file that it finds at its path.
    ASSERT_TRUE(WriteBytes(db.Path(), QByteArray(2048, 'x')));
    CAddItemDlg dlg(Services());
    dlg.show();
    Child<QLineEdit>(dlg, "IDC_TITLE")->setText(QStringLiteral("dentist"));
    SetCombo(dlg, "IDC_HOUR", QStringLiteral("08"));
    dlg.OnOK();
    // Exactly one message for one failed add; the ASSERT guards the read of the first entry.
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::Stop);
    // A failed add must not clear the form, or the user would have to type the item again.
    EXPECT_EQ(Child<QLineEdit>(dlg, "IDC_TITLE")->text(), QStringLiteral("dentist"));
    EXPECT_EQ(Child<QComboBox>(dlg, "IDC_HOUR")->currentText(), QStringLiteral("08"));
    EXPECT_TRUE(dlg.isVisible());

    ASSERT_TRUE(QFile::remove(db.Path())); // the user mends the file
    // Nothing is typed again: the same form is sent a second time, and the store makes a new file
    // in place of the one removed.
    dlg.OnOK();
    // Still the one message from the first attempt, so the second add succeeded silently.
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-15-2026|08:00|dentist||")});
}

TEST_F(ItemDialogTest, CheckItemsListsTodayThenThePickedDayByTime)
{
    {
        CAddRst rs(db.Path());
        rs.Open();
    }
    // Inserted with the later time first, so the order by time cannot come from the order of
    // insertion.
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("18:00"), QStringLiteral("late"));
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("08:00"), QStringLiteral("early"));
    Insert(QStringLiteral("12-16-2026"), QStringLiteral("10:00"), QStringLiteral("tomorrow"));
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    auto* list = Child<QTableWidget>(dlg, "IDC_LIST");
    // Reads column 2 of the table as it stands at each call, so the same helper serves after every
    // refill.
    const auto titles = [list] {
        QStringList t;
        for (int r = 0; r < list->rowCount(); ++r)
            t << list->item(r, 2)->text();
        return t;
    };
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Check Items"));
    EXPECT_EQ(dlg.frameGeometry(), CCheckItemsDlg::Placement(Screen()));
    // Fixed numbers for a known screen, as the comparison above would follow any change in
    // Placement.
    EXPECT_EQ(CCheckItemsDlg::Placement(QSize(1024, 768)), QRect(279, 239, 420, 332));
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < list->columnCount(); ++c) {
        headings << list->horizontalHeaderItem(c)->text();
        widths << list->columnWidth(c);
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Title"),
                                     QStringLiteral("Events"), QStringLiteral("WavePath"),
                                     QStringLiteral("Repeats")}));
    // Together 580 pixels, more than the 420 of the whole dialog, so the widths hold only as long
    // as the columns are not squeezed to fit.
    EXPECT_EQ(widths, (QList<int>{80, 80, 80, 160, 120, 60}));
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(list->showGrid());
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("early"), QStringLiteral("late")}));
    // The whole of row 0 comes from the "early" item, with the details and sound path that Insert
    // gives.
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("12-15-2026"));
    EXPECT_EQ(list->item(0, 3)->text(), QStringLiteral("m"));
    EXPECT_EQ(list->item(0, 4)->text(), QStringLiteral("w"));

    Child<QDateEdit>(dlg, "IDC_PICKDATE")->setDate(kToday.addDays(1));
    EXPECT_EQ(titles().size(), 2); // picking alone changes nothing
    // Clicked twice: the list is emptied before it is filled, so the one item of that day must not
    // appear two times.
    Child<QPushButton>(dlg, "IDOK")->click();
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("tomorrow")});
    // A day without items leaves an empty list, not the rows of the day shown before.
    Child<QDateEdit>(dlg, "IDC_PICKDATE")->setDate(kToday.addDays(2));
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(list->rowCount(), 0);
    // The button with the id of OK only fills the list here; it does not end the dialog.
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(ItemDialogTest, CheckItemsStaysUsableAfterAStoreFailure)
{
    // Not a database, so already the first reading, on opening, fails.
    ASSERT_TRUE(WriteBytes(db.Path(), QByteArray(2048, 'x')));
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    // One message for the reading on opening, even though showing the dialog also sets its place.
    EXPECT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.frameGeometry(), CCheckItemsDlg::Placement(Screen()));
    // Each try reads the file anew, so while it stays unreadable another message follows.
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(fake.messageBox.shown.size(), 2u);

    ASSERT_TRUE(QFile::remove(db.Path()));
    // With the broken file gone the same dialog works again without being reopened: no third
    // message, and an empty list.
    Child<QPushButton>(dlg, "IDOK")->click();
    EXPECT_EQ(fake.messageBox.shown.size(), 2u);
    EXPECT_EQ(Child<QTableWidget>(dlg, "IDC_LIST")->rowCount(), 0);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
}

namespace {
// Selects the listed row whose title is `title`.
void SelectRow(QTableWidget& list, const QString& title)
{
    // The title is matched in column 2 and the first match is taken, so tests using this give
    // their items different titles.
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.item(r, 2)->text() == title) {
            list.selectRow(r);
            return;
        }
    // Reported as a failure, since a row left selected from before would otherwise be acted on
    // without notice.
    ADD_FAILURE() << "no row " << title.toStdString();
}
} // namespace

TEST_F(ItemDialogTest, CheckItemsEditOpensTheItemFilledInAndSaveReplacesIt)
{
    {
        CAddRst rs(db.Path());
        rs.Open();
    }
    // The rule carries an end date, which the form's list has no entry for; it is there to show
    // that a save does not lose it.
    db.Insert({QStringLiteral("12-15-2026"), QStringLiteral("08:05"), QStringLiteral("dentist"), QStringLiteral("2nd floor"),
               QStringLiteral("/s/bell.wav"), QVariant(), QStringLiteral("weekly until 3-1-2027")});
    // A second item at 09:00, between the old time 08:05 and the new 10:30, so the edit has to
    // change the order of the list.
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("09:00"), QStringLiteral("other"));
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    auto* list = Child<QTableWidget>(dlg, "IDC_LIST");
    auto* edit = Child<QPushButton>(dlg, "IDC_EDIT");
    EXPECT_FALSE(edit->isEnabled()); // nothing chosen yet
    EXPECT_FALSE(Child<QPushButton>(dlg, "IDC_DELETE")->isEnabled());
    // Choosing a row is what enables Edit and Delete; the dialog opens without one chosen.
    SelectRow(*list, QStringLiteral("dentist"));
    ASSERT_TRUE(edit->isEnabled());

    QStringList shown;
    // Has to be in place before the click on Edit, as that click returns only once the form has
    // closed. What the form showed is gathered here and compared afterwards.
    ModalDriver driver([&](QWidget& form, int) {
        // The same form as for adding, told apart by its title and by the word on its button.
        shown << form.windowTitle() << Child<QPushButton>(form, "IDOK")->text()
              << Child<QComboBox>(form, "IDC_HOUR")->currentText() << Child<QComboBox>(form, "IDC_MINUTE")->currentText()
              << Child<QLineEdit>(form, "IDC_TITLE")->text() << Child<QPlainTextEdit>(form, "IDC_DETAILS")->toPlainText()
              << Child<QLineEdit>(form, "IDC_WAVEPATH")->text() << Child<QComboBox>(form, "IDC_REPEAT")->currentText();
        EXPECT_EQ(Child<QDateEdit>(form, "IDC_DATE")->date(), kToday);
        Child<QLineEdit>(form, "IDC_TITLE")->setText(QStringLiteral("dentist, moved"));
        SetCombo(form, "IDC_HOUR", QStringLiteral("10:30"));
        // The old minute 05 must go: beside a whole time in the hour box it would give the minute
        // twice, and the save would be refused.
        SetCombo(form, "IDC_MINUTE", QStringLiteral("00"));
        Child<QPushButton>(form, "IDOK")->click();
    });
    edit->click();
    // The rule shows as plain "Every week", without its end, so the end can survive only if the
    // save keeps the stored rule when the choice is untouched.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Edit Item"), QStringLiteral("Save"), QStringLiteral("08"),
                                  QStringLiteral("05"), QStringLiteral("dentist"), QStringLiteral("2nd floor"),
                                  QStringLiteral("/s/bell.wav"), QStringLiteral("Every week")}));
    // One item in place of the old one; its rule, end and all, is kept.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT time || '|' || title || '|' || matter || '|' || wave || '|' || prepare "
                                    "FROM addtable WHERE title LIKE 'dentist%'")),
              QStringList{QStringLiteral("10:30|dentist, moved|2nd floor|/s/bell.wav|weekly until 3-1-2027")});
    // Still two rows: the edit took the place of the old item instead of adding a third.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT count(*) FROM addtable")), QStringList{QStringLiteral("2")});
    // The list shows it as it is now, by time.
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("other"));
    // At 10:30 it now follows the 09:00 item, though it was listed first before the edit.
    EXPECT_EQ(list->item(1, 2)->text(), QStringLiteral("dentist, moved"));
}

TEST_F(ItemDialogTest, AnEditOfAnItemChangedMeanwhileSavesNothingAndSaysSo)
{
    {
        CAddRst rs(db.Path());
        rs.Open();
    }
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("08:00"), QStringLiteral("dentist"));
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    SelectRow(*Child<QTableWidget>(dlg, "IDC_LIST"), QStringLiteral("dentist"));
    // The row changes after the form was filled and before Save is pressed, which is the only
    // moment at which the two versions can collide.
    ModalDriver driver([&](QWidget& form, int) {
        // Shown and gone, or changed by a sync, while the form was open.
        db.Sql(QStringLiteral("UPDATE addtable SET title = 'by the sync'"));
        Child<QLineEdit>(form, "IDC_TITLE")->setText(QStringLiteral("mine"));
        // The save must compare the stored item with the one the form was opened on, and find that
        // they differ.
        Child<QPushButton>(form, "IDOK")->click();
    });
    Child<QPushButton>(dlg, "IDC_EDIT")->click();
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_TRUE(fake.messageBox.shown[0].text.startsWith(QStringLiteral("The item was not saved.")));
    // The one row left shows both that the other change was not overwritten and that the edit was
    // not added as a new item.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT title FROM addtable")), QStringList{QStringLiteral("by the sync")});
    // The list is read again after a refused save too, so the user sees the item as it now is.
    EXPECT_EQ(Child<QTableWidget>(dlg, "IDC_LIST")->item(0, 2)->text(), QStringLiteral("by the sync"));
}

TEST_F(ItemDialogTest, DeleteAsksFirstAndRemovesOnlyTheChosenItem)
{
    {
        CAddRst rs(db.Path());
        rs.Open();
    }
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("08:00"), QStringLiteral("keep"));
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("09:00"), QStringLiteral("drop"));
    // Made a daily series, because finishing one occurrence of a repeating item could move it on
    // to the next day, where Delete must remove the row itself.
    db.Sql(QStringLiteral("UPDATE addtable SET prepare = 'daily' WHERE title = 'drop'"));
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    auto* list = Child<QTableWidget>(dlg, "IDC_LIST");
    // Answers to the questions in the order asked: No for the first, Yes for the second.
    fake.messageBox.answers = {false, true};

    SelectRow(*list, QStringLiteral("drop"));
    Child<QPushButton>(dlg, "IDC_DELETE")->click(); // No
    // After No both rows are still there, so the question comes before anything is removed.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT count(*) FROM addtable")), QStringList{QStringLiteral("2")});
    // Chosen anew, so the second try does not depend on the selection outliving the refusal.
    SelectRow(*list, QStringLiteral("drop"));
    Child<QPushButton>(dlg, "IDC_DELETE")->click(); // Yes
    // Both clicks asked, so an earlier No is not remembered. The ASSERT guards the reads of the
    // first question.
    ASSERT_EQ(fake.messageBox.asked.size(), 2u);
    EXPECT_TRUE(fake.messageBox.asked[0].startsWith(QStringLiteral("Delete the reminder \"drop\" of 12-15-2026 at 09:00?")));
    EXPECT_TRUE(fake.messageBox.asked[0].contains(QStringLiteral("every repeat"))); // a series goes whole
    // Gone, repeats and all, not moved on to tomorrow.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT title FROM addtable")), QStringList{QStringLiteral("keep")});
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("keep"));
    EXPECT_FALSE(Child<QPushButton>(dlg, "IDC_DELETE")->isEnabled()); // nothing chosen after the refill
    // Questions are kept apart from messages, so this says that no error was reported on the way.
    EXPECT_TRUE(fake.messageBox.shown.empty());
}

TEST_F(ItemDialogTest, ADeletedSyncedItemIsAcknowledgedNotSentBackAndAnEditedOneStaysItsEvents)
{
    {
        CAddRst rs(db.Path());
        rs.Open();
    }
    // The second word of the title becomes the event's path: "synced, deleted" is linked to
    // /cal/deleted.ics.
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("08:00"), QStringLiteral("synced, deleted"));
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("09:00"), QStringLiteral("synced, edited"));
    // Another day's item keeps the highest row id: an edited item given a new one would show.
    Insert(QStringLiteral("12-16-2026"), QStringLiteral("09:00"), QStringLiteral("local"));
    {
        // In a block of its own, so the store and the sync state are closed before the dialog
        // opens the same file.
        CAddRst store(db.Path());
        SyncState state(store, SyncState::PathBeside(db.Path()));
        // Takes only today's items, which leaves tomorrow's "local" without a link.
        for (const Item& item : store.ItemsOn(kToday))
            state.Link(QStringLiteral("/cal/") + item.title.section(QLatin1Char(' '), 1) + QStringLiteral(".ics"), item);
        // Right after linking, each item equals what its link recorded, so any change found later
        // is the dialog's doing.
        EXPECT_TRUE(state.ChangedLinks().empty());
    }
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    auto* list = Child<QTableWidget>(dlg, "IDC_LIST");
    // The single answer is for the delete; the edit asks no question.
    fake.messageBox.answers = {true};
    SelectRow(*list, QStringLiteral("synced, deleted"));
    Child<QPushButton>(dlg, "IDC_DELETE")->click();
    SelectRow(*list, QStringLiteral("synced, edited"));
    ModalDriver driver([&](QWidget& form, int) {
        Child<QLineEdit>(form, "IDC_TITLE")->setText(QStringLiteral("mine now"));
        Child<QPushButton>(form, "IDOK")->click();
    });
    Child<QPushButton>(dlg, "IDC_EDIT")->click();

    // Opened afresh, so what follows rests on what reached the disk and not on anything held from
    // before.
    CAddRst store(db.Path());
    SyncState state(store, SyncState::PathBeside(db.Path()));
    // The deleted one lost its row: the sync acknowledges its event's alarms. The edited one
    // kept its row, changed: the sync writes the change onto its event.
    const auto changed = state.ChangedLinks();
    ASSERT_EQ(changed.size(), 2u);
    // Told apart by path, as the order in which the two links come back is not relied on.
    for (const auto& [link, row] : changed) {
        if (link.href == QStringLiteral("/cal/deleted.ics")) {
            // A link whose item is gone comes with no row; that is how a delete is told from an
            // edit.
            EXPECT_FALSE(row.has_value());
        } else {
            EXPECT_EQ(link.href, QStringLiteral("/cal/edited.ics"));
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(row->title, QStringLiteral("mine now"));
            // The same id as when it was linked: the edit changed the row in place, so its event
            // stays tied to it.
            EXPECT_EQ(row->rowId, link.item.rowId);
        }
    }
    // Neither is new to the calendar; the deleted one is not sent back.
    QStringList unlinked;
    for (const Item& item : state.UnlinkedItems())
        unlinked << item.title;
    // Only the item that was never linked counts as new. A deleted item listed here would go to
    // the calendar as a new event.
    EXPECT_EQ(unlinked, QStringList{QStringLiteral("local")});
}

TEST_F(ItemDialogTest, CheckItemsRowsAreOneLineHighAndTheDialogGrows)
{
    {
        CAddRst rs(db.Path());
        rs.Open();
    }
    // The hours run from 00 to 23 and then wrap, so items 24 to 30 share the hours 00 to 06 with
    // earlier ones. The 300 letters of details are far too long for their 160-pixel column and
    // would make tall rows if they were wrapped.
    for (int i = 0; i < 31; ++i)
        db.Insert({QStringLiteral("12-15-2026"), QStringLiteral("%1:00").arg(i % 24, 2, 10, QLatin1Char('0')),
                   QStringLiteral("item %1").arg(i), QString(300, QLatin1Char('w')), QVariant(), QVariant(), QVariant()});
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    auto* list = Child<QTableWidget>(dlg, "IDC_LIST");
    ASSERT_EQ(list->rowCount(), 31);
    const int line = list->fontMetrics().height();
    // Measured from the list's own font, so the bound holds whatever font the machine uses; 6
    // pixels are left for the margins.
    EXPECT_LE(list->rowHeight(0), line + 6);
    EXPECT_GE(list->viewport()->height() / list->rowHeight(0), 6); // of a 173-pixel list
    EXPECT_EQ(dlg.frameGeometry(), CCheckItemsDlg::Placement(Screen())); // it opens where it did

    // Sizes are noted before the resize, since the checks below are about the growth and not about
    // fixed positions.
    const QSize before = dlg.size();
    const QRect listBefore = list->geometry();
    const QRect okBefore = Child<QPushButton>(dlg, "IDOK")->geometry();
    // The user's resize holds once the window manager has framed the dialog at its place.
    const QSize larger = before + QSize(200, 300);
    // The comma expression asks for the size again at every try and then tests it, so a window
    // manager that puts the old size back is only waited out, for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT((dlg.resize(larger), QCoreApplication::processEvents(), dlg.size() == larger), 10000);
    // All of the added room goes to the list, in both directions.
    EXPECT_EQ(list->geometry().size(), listBefore.size() + QSize(200, 300));
    // The button stays at the bottom and keeps its place relative to the middle: down by the full
    // 300, right by half of the 200.
    EXPECT_EQ(Child<QPushButton>(dlg, "IDOK")->geometry(), okBefore.translated(100, 300));
    // The list has gone from 173 to 473 pixels in height, so the new room must show as more rows
    // and not as taller ones.
    EXPECT_GE(list->viewport()->height() / list->rowHeight(0), 20);
}

TEST_F(ItemDialogTest, AnItemStoredWithATypedTimeThatNeverRangIsMendedByEditAndSave)
{
    {
        CAddRst rs(db.Path());
        rs.Open();
    }
    // An hour of one digit, put in by SQL because the form itself would store it as 07:30.
    Insert(QStringLiteral("12-15-2026"), QStringLiteral("7:30"), QStringLiteral("old")); // as once typed
    CCheckItemsDlg dlg(Services());
    dlg.show();
    QCoreApplication::processEvents();
    SelectRow(*Child<QTableWidget>(dlg, "IDC_LIST"), QStringLiteral("old"));
    QStringList shown;
    ModalDriver driver([&](QWidget& form, int) {
        // The text is not split at the colon: the hour box gets all of "7:30" and the minute box
        // stays empty, a pair that the form accepts as a whole time.
        shown << Child<QComboBox>(form, "IDC_HOUR")->currentText() << Child<QComboBox>(form, "IDC_MINUTE")->currentText();
        // Saved without a change. Reading the boxes is enough to turn 7:30 into 07:30.
        Child<QPushButton>(form, "IDOK")->click();
    });
    Child<QPushButton>(dlg, "IDC_EDIT")->click();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("7:30"), QString()})); // shown whole
    // One row with the new spelling, and title, details and sound path as they were.
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("12-15-2026|07:30|old|m|w")});
}
