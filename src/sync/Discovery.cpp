#include "Discovery.h"

#include "DavClient.h"
#include "Multistatus.h"

namespace {
const QByteArray kFindProps =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:calendar-home-set/>"
    "</d:prop></d:propfind>";

struct Step {
    std::optional<Multistatus> answer;
    QString problem;
    DavFailure failure = DavFailure::None;
};

Step Find(DavClient& client, const QUrl& url, const QByteArray& depth)
{
    const DavReply reply = client.Xml("PROPFIND", url, kFindProps, depth);
    if (!reply.Ok())
        return {std::nullopt, DescribeFailure(reply), FailureOf(reply)};
    Step step;
    step.answer = ParseMultistatus(reply.body);
    if (!step.answer) {
        step.failure = DavFailure::Server;
        step.problem = QStringLiteral("%1 is not a CalDAV server (it did not answer as one).").arg(url.host());
    }
    return step;
}

// The resource the answer is about: the one at `url` (servers differ in trailing slashes and
// in writing the host), else the first.
const DavResource* Self(const Multistatus& answer, const QUrl& url)
{
    const auto bare = [](QString path) {
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    };
    for (const DavResource& resource : answer.resources)
        if (bare(QUrl(resource.href).path()) == bare(url.path()))
            return &resource;
    return answer.resources.empty() ? nullptr : &answer.resources.front();
}

QString NameOf(const DavResource& resource, const QUrl& url)
{
    if (!resource.displayName.isEmpty())
        return resource.displayName;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.section(QLatin1Char('/'), -1);
}
} // namespace

Discovery DiscoverCalendars(DavClient& client, const QUrl& url)
{
    Discovery found;
    Step step = Find(client, url, "0");
    if (!step.answer) {
        found.problem = step.problem;
        found.failure = step.failure;
        return found;
    }
    const DavResource* self = Self(*step.answer, url);
    if (self && self->isCalendar) {
        found.calendars.push_back({url, NameOf(*self, url)});
        return found;
    }
    QUrl home = self && !self->calendarHomeSet.isEmpty() ? url.resolved(QUrl(self->calendarHomeSet)) : QUrl();
    if (home.isEmpty()) {
        QUrl principal = self && !self->currentUserPrincipal.isEmpty() ? url.resolved(QUrl(self->currentUserPrincipal))
                                                                       : QUrl();
        if (principal.isEmpty()) {
            // A server's root often tells nothing; the well-known address leads to its context.
            const QUrl wellKnown = url.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
            step = Find(client, wellKnown, "0");
            if (step.answer)
                if (const DavResource* context = Self(*step.answer, wellKnown);
                    context && !context->currentUserPrincipal.isEmpty())
                    principal = wellKnown.resolved(QUrl(context->currentUserPrincipal));
        }
        if (principal.isEmpty()) {
            found.failure = step.problem.isEmpty() ? DavFailure::Server : step.failure;
            found.problem = step.problem.isEmpty()
                                ? QStringLiteral("%1 does not say where your calendars are: enter a calendar's "
                                                 "address instead.")
                                      .arg(url.host())
                                : step.problem;
            return found;
        }
        step = Find(client, principal, "0");
        if (!step.answer) {
            found.problem = step.problem;
            return found;
        }
        const DavResource* me = Self(*step.answer, principal);
        if (!me || me->calendarHomeSet.isEmpty()) {
            found.failure = DavFailure::Server;
            found.problem = QStringLiteral("%1 does not say where your calendars are: enter a calendar's address "
                                           "instead.")
                                .arg(url.host());
            return found;
        }
        home = principal.resolved(QUrl(me->calendarHomeSet));
    }
    step = Find(client, home, "1");
    if (!step.answer) {
        found.problem = step.problem;
        found.failure = step.failure;
        return found;
    }
    for (const DavResource& resource : step.answer->resources) {
        if (!resource.isCalendar)
            continue;
        const QUrl calendar = home.resolved(QUrl(resource.href));
        found.calendars.push_back({calendar, NameOf(resource, calendar)});
    }
    if (found.calendars.empty()) {
        found.failure = DavFailure::Server;
        found.problem = QStringLiteral("Connected to %1, but it has no calendars for this user.").arg(url.host());
    }
    return found;
}

QString DescribeDiscovery(const Discovery& discovery)
{
    if (!discovery.problem.isEmpty())
        return discovery.problem;
    return discovery.calendars.size() == 1 ? QStringLiteral("Connected: found 1 calendar.")
                                           : QStringLiteral("Connected: found %1 calendars.").arg(discovery.calendars.size());
}
