// One request of the sync's client, its answer read as a multistatus listing, for measuring
// what a hostile answer costs (bench/sync/wire_bounds.sh runs it under /usr/bin/time -v).
// Usage: dav_fetch <URL> [verb]
#include "sync/DavClient.h"
#include "sync/Multistatus.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: dav_fetch <URL> [verb]\n", stderr);
        return 2;
    }
    const QByteArray verb = argc > 2 ? QByteArray(argv[2]) : QByteArray("PROPFIND");
    DavClient client(QStringLiteral("ann"), QStringLiteral("secret"));
    QElapsedTimer timer;
    timer.start();
    const DavReply reply = client.Xml(verb, QUrl(QString::fromLocal8Bit(argv[1])), {}, "1");
    const qint64 fetched = timer.elapsed();
    long long responses = -1;
    SyncProblem error;
    if (reply.Ok())
        if (const auto listing = ParseMultistatus(reply.body, &error))
            responses = static_cast<long long>(listing->resources.size());
    std::printf("fetched in %lld ms, parsed in %lld ms: status %d, %lld bytes, %lld responses; %s%s\n",
                static_cast<long long>(fetched), static_cast<long long>(timer.elapsed() - fetched), reply.status,
                static_cast<long long>(reply.body.size()), responses, reply.failure ? "failed" : "", error ? " (not a multistatus)" : "");
    return reply.Ok() && responses >= 0 ? 0 : 1;
}
