/*
 * Keeps the sync's memory of the server as one JSON file and compares it with what the server
 * lists now. ReadSyncState and WriteSyncState mirror each other key by key, so a change to one
 * needs the same in the other. PlanPull touches no file: it sets a loaded state against a listing
 * and names the events to fetch and to remove.
 */
#include "SyncState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <set>

namespace {
// Raising this turns every state already on disk into a read error, not into an empty state.
constexpr int kFormat = 1;
constexpr qint64 kMaxStateBytes = 64 * 1024 * 1024; // far beyond any calendar's

QJsonObject ToJson(const Item& item)
{
    return {{QStringLiteral("date"), item.date}, {QStringLiteral("time"), item.time},
            {QStringLiteral("title"), item.title}, {QStringLiteral("matter"), item.matter},
            {QStringLiteral("wave"), item.wave}, {QStringLiteral("prepare"), item.prepare}};
}

// Filled by position: the order must follow Item's fields, and the keys must be those of ToJson.
Item ItemFrom(const QJsonObject& o)
{
    const auto text = [&](const char* key) { return o.value(QLatin1String(key)).toString(); };
    return {text("date"), text("time"), text("title"), text("matter"), text("wave"), text("prepare")};
}
} // namespace

QString SyncStatePath(const QString& itemsPath)
{
    // Only the last suffix is replaced: "my.calendar.dat" gives "my.calendar.sync".
    const QFileInfo items(itemsPath);
    return items.dir().filePath(items.completeBaseName() + QStringLiteral(".sync"));
}

std::optional<SyncState> ReadSyncState(const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<SyncState> {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return SyncState{};
    if (!info.isFile())
        return fail(QStringLiteral("not a regular file"));
    // Checked before readAll, which takes the whole file into memory; exactly 64 MiB still passes.
    if (info.size() > kMaxStateBytes)
        return fail(QStringLiteral("too large to be a sync state"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // An empty file ends here as an error, unlike a missing one.
    if (document.isNull())
        return fail(parseError.errorString());
    // A root that is an array gives an empty object, whose format reads as 0 and is refused.
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("format")).toInt() != kFormat)
        return fail(QStringLiteral("not a sync state of this version"));
    SyncState state;
    state.calendarUrl = root.value(QLatin1String("calendar")).toString();
    state.syncToken = root.value(QLatin1String("syncToken")).toString();
    state.ctag = root.value(QLatin1String("ctag")).toString();
    // Missing or mistyped fields read as empty. An event that lost its etag this way is fetched
    // again if the server still lists it.
    const QJsonObject events = root.value(QLatin1String("events")).toObject();
    for (auto it = events.begin(); it != events.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        SyncedEvent event{e.value(QLatin1String("etag")).toString(), e.value(QLatin1String("uid")).toString(), {}};
        for (const QJsonValue& item : e.value(QLatin1String("items")).toArray())
            event.items.push_back(ItemFrom(item.toObject()));
        state.events.emplace(it.key(), std::move(event));
    }
    return state;
}

bool WriteSyncState(const QString& path, const SyncState& state, QString* error)
{
    QJsonObject events;
    for (const auto& [href, event] : state.events) {
        QJsonArray items;
        for (const Item& item : event.items)
            items.append(ToJson(item));
        events.insert(href, QJsonObject{{QStringLiteral("etag"), event.etag},
                                        {QStringLiteral("uid"), event.uid},
                                        {QStringLiteral("items"), items}});
    }
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("calendar"), state.calendarUrl},
                           {QStringLiteral("syncToken"), state.syncToken},
                           {QStringLiteral("ctag"), state.ctag},
                           {QStringLiteral("events"), events}};
    // The order matters: commit, which puts the new file in place, runs only after open and write
    // succeeded. On any failure the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0
        || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The listing must be complete, since absence from it means removal: an empty one removes every
// known event. With a (etag 1) and b (etag 2) known, and a (etag 3) and c (etag 1) listed, a and c
// are fetched and b is removed.
PullPlan PlanPull(const SyncState& known, const std::vector<ServerEvent>& listing)
{
    PullPlan plan;
    std::set<QString> listed;
    for (const ServerEvent& event : listing) {
        if (!listed.insert(event.href).second)
            continue; // a server that lists a resource twice: once is enough
        const auto it = known.events.find(event.href);
        // An event without an etag cannot be known unchanged: it is fetched each time.
        if (it == known.events.end() || event.etag.isEmpty() || it->second.etag != event.etag)
            plan.fetch.push_back(event.href);
    }
    for (const auto& [href, event] : known.events)
        if (!listed.count(href))
            plan.removed.push_back(href);
    return plan;
}
