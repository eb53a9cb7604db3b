#include "sync/SyncState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(SyncState, LivesBesideTheItemFileAndSurvivesARoundTrip)
{
    EXPECT_EQ(SyncStatePath(QStringLiteral("/home/ann/.local/share/Tidewell/calendar.dat")),
              QStringLiteral("/home/ann/.local/share/Tidewell/calendar.sync"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("calendar.sync"));
    QString error;
    const auto empty = ReadSyncState(path, &error);
    ASSERT_TRUE(empty) << error.toStdString();
    EXPECT_TRUE(empty->events.empty()) << "no file yet: nothing known";

    SyncState state;
    state.calendarUrl = QStringLiteral("https://dav.example.org/ann/work/");
    state.syncToken = QStringLiteral("http://radicale.org/ns/sync/42");
    state.ctag = QStringLiteral("\"c7\"");
    state.events[QStringLiteral("/ann/work/a b.ics")] = {
        QStringLiteral("\"e1\""), QStringLiteral("uid-1@phone"),
        {{QStringLiteral("12-24-2026"), QStringLiteral("18:00"), QStringLiteral("Eve \u2603"), QStringLiteral("line 1\nline 2"),
          {}, QStringLiteral("yearly")}}};
    ASSERT_TRUE(WriteSyncState(path, state, &error)) << error.toStdString();
    const auto read = ReadSyncState(path, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->calendarUrl, state.calendarUrl);
    EXPECT_EQ(read->syncToken, state.syncToken);
    EXPECT_EQ(read->ctag, state.ctag);
    ASSERT_EQ(read->events.size(), 1u);
    const SyncedEvent& event = read->events.at(QStringLiteral("/ann/work/a b.ics"));
    EXPECT_EQ(event.etag, QStringLiteral("\"e1\""));
    EXPECT_EQ(event.uid, QStringLiteral("uid-1@phone"));
    EXPECT_EQ(event.items, state.events.begin()->second.items);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("calendar.sync")})
        << "written whole, without a leftover";
}

TEST(SyncState, AFileThatIsNotAStateIsRefusedNotTakenForEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("calendar.sync"));
    for (const QByteArray& text : {QByteArray("{\"format\": 1, \"events\": {"), QByteArray("[]"),
                                   QByteArray("{\"format\": 99}"), QByteArray("\x89PNG")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QString error;
        EXPECT_FALSE(ReadSyncState(path, &error)) << text.constData();
        EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(ReadSyncState(dir.path(), &error)) << "a folder";
    EXPECT_FALSE(WriteSyncState(dir.filePath(QStringLiteral("missing/calendar.sync")), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SyncState, APullFetchesWhatIsNewOrChangedAndDropsWhatTheServerNoLongerHas)
{
    SyncState known;
    known.events[QStringLiteral("/c/same.ics")] = {QStringLiteral("\"1\""), {}, {}};
    known.events[QStringLiteral("/c/changed.ics")] = {QStringLiteral("\"1\""), {}, {}};
    known.events[QStringLiteral("/c/gone.ics")] = {QStringLiteral("\"1\""), {}, {}};
    known.events[QStringLiteral("/c/untagged.ics")] = {QString(), {}, {}};
    const PullPlan plan = PlanPull(known, {{QStringLiteral("/c/same.ics"), QStringLiteral("\"1\"")},
                                           {QStringLiteral("/c/changed.ics"), QStringLiteral("\"2\"")},
                                           {QStringLiteral("/c/new.ics"), QStringLiteral("\"1\"")},
                                           {QStringLiteral("/c/new.ics"), QStringLiteral("\"1\"")},
                                           {QStringLiteral("/c/untagged.ics"), QString()}});
    EXPECT_EQ(plan.fetch, (std::vector<QString>{QStringLiteral("/c/changed.ics"), QStringLiteral("/c/new.ics"),
                                                QStringLiteral("/c/untagged.ics")}));
    EXPECT_EQ(plan.removed, std::vector<QString>{QStringLiteral("/c/gone.ics")});
}
