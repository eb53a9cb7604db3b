// The Import... and Export... buttons of Check Items, against a real item file.
#include "reminders/BackgroundImport.h"
#include "reminders/TransferText.h"
#include "reminders/CCheckItemsDlg.h"

#include "support/Child.h"
#include "support/FakePlatform.h"
#include "support/ItemDatabase.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

TEST(CheckItemsTransfer, ImportAndExportChooseAFileAndTellWhatTheyDid)
{
    ItemDatabase db;
    FakePlatform fake;
    fake.clock.now = QDateTime(QDate(2030, 3, 13), QTime(8, 0));
    CCheckItemsDlg dlg(fake.Services(db.Path()));
    dlg.show();
    // A row under the row of OK, Edit, Delete and Cancel, which is under the list.
    const QRect list = Child<QTableWidget>(dlg, "IDC_LIST")->geometry();
    const QRect ok = Child<QPushButton>(dlg, "IDOK")->geometry();
    const QRect edit = Child<QPushButton>(dlg, "IDC_EDIT")->geometry();
    const QRect remove = Child<QPushButton>(dlg, "IDC_DELETE")->geometry();
    const QRect import = Child<QPushButton>(dlg, "IDC_IMPORT")->geometry();
    const QRect exporting = Child<QPushButton>(dlg, "IDC_EXPORT")->geometry();
    EXPECT_GT(ok.top(), list.bottom());
    EXPECT_GT(import.top(), ok.bottom());
    EXPECT_EQ(import.top(), exporting.top());
    EXPECT_EQ(import.left(), edit.left());
    EXPECT_EQ(exporting.left(), remove.left());
    EXPECT_FALSE(import.intersects(exporting));

    const QString exported = db.dir.filePath(QStringLiteral("mine.ics"));
    fake.commonDialogs.answers = {QStringLiteral(TIDEWELL_ICS_DIR "/alarms.ics"), exported, QString(),
                                  db.dir.filePath(QStringLiteral("calendar.dat"))};
    Child<QPushButton>(dlg, "IDC_IMPORT")->click();
    ASSERT_EQ(fake.messageBox.shown.size(), 1u);
    EXPECT_EQ(fake.messageBox.shown[0].icon, MessageBox::Icon::None);
    // The event at 10:00 whose alarm is at this very minute is still to come: at the next minute.
    EXPECT_TRUE(fake.messageBox.shown[0].text.startsWith(QLatin1String("Imported 7 reminders, skipped 3 (past)")))
        << fake.messageBox.shown[0].text.toStdString();
    EXPECT_EQ(Child<QTableWidget>(dlg, "IDC_LIST")->rowCount(), 6); // today's, listed at once

    Child<QPushButton>(dlg, "IDC_EXPORT")->click();
    ASSERT_EQ(fake.messageBox.shown.size(), 2u);
    EXPECT_EQ(fake.messageBox.shown[1].text, QStringLiteral("Exported 7 reminders to %1.").arg(exported));
    EXPECT_TRUE(QFileInfo(exported).isFile());
    EXPECT_EQ(fake.commonDialogs.kinds, (QStringList{QStringLiteral("open"), QStringLiteral("save")}));
    EXPECT_EQ(fake.commonDialogs.initialNames, (QStringList{QStringLiteral("*.ics"), QStringLiteral("tidewell.ics")}));
    EXPECT_TRUE(fake.commonDialogs.filters[0].startsWith(QLatin1String("iCalendar files (*.ics)")));

    Child<QPushButton>(dlg, "IDC_IMPORT")->click(); // cancelled: nothing happens
    EXPECT_EQ(fake.messageBox.shown.size(), 2u);

    Child<QPushButton>(dlg, "IDC_IMPORT")->click(); // the item file itself is no iCalendar file
    ASSERT_EQ(fake.messageBox.shown.size(), 3u);
    EXPECT_EQ(fake.messageBox.shown[2].icon, MessageBox::Icon::Stop);
    EXPECT_TRUE(fake.messageBox.shown[2].text.contains(QLatin1String("Nothing was imported")));
    EXPECT_EQ(Child<QTableWidget>(dlg, "IDC_LIST")->rowCount(), 6);
}

// The file is read and stored on a thread of its own: the caller's loop goes on meanwhile (the
// progress box shows and takes a click), and Cancel leaves the item file as it was.
TEST(CheckItemsTransfer, AnImportRunsBesideTheEventLoopAndCancelStoresNothing)
{
    ItemDatabase db;
    db.Sql(QStringLiteral("CREATE TABLE addtable (date TEXT, time TEXT, title TEXT, matter TEXT, wave TEXT, "
                          "delbool BOOLEAN, prepare TEXT)"));
    db.Sql(QStringLiteral("BEGIN IMMEDIATE")); // another program writes: the import waits for it
    QWidget parent;
    bool cancelClicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = parent.findChild<QProgressDialog*>();
        if (cancelClicked || !progress || !progress->isVisible())
            return;
        progress->findChild<QPushButton*>()->click();
        cancelClicked = true;
        db.Sql(QStringLiteral("ROLLBACK")); // the other program is done: the import may go on
    });
    poll.start(10);
    const TransferOutcome outcome = ImportInBackground(&parent, QStringLiteral(TIDEWELL_ICS_DIR "/alarms.ics"),
                                                       db.Path(), QDateTime(QDate(2030, 3, 13), QTime(8, 0)));
    poll.stop();
    EXPECT_TRUE(cancelClicked);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(TransferText(outcome).contains(QLatin1String("cancelled"))) << TransferText(outcome).toStdString();
    EXPECT_TRUE(db.Sql(QStringLiteral("SELECT title FROM addtable")).isEmpty());
}
