#include "Discovery.h"

#include "DavClient.h"
#include "Multistatus.h"

namespace {
const QByteArray kFindProps =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
    "xmlns:i=\"http://apple.com/ns/ical/\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:calendar-home-set/>"
    "<c:supported-calendar-component-set/><i:calendar-color/><d:current-user-privilege-set/>"
    "</d:prop></d:propfind>";

// One PROPFIND and what it told of the resource asked about.
struct Step {
    std::optional<Multistatus> answer;
    SyncProblem problem;
    DavFailure failure = DavFailure::None;
    int status = 0;
    QUrl at;          // where the answer came from, after redirects: hrefs resolve against it
    DavResource self; // the resource asked about; empty when the answer had none

    bool NamesUser() const { return !self.currentUserPrincipal.isEmpty() || !self.calendarHomeSet.isEmpty(); }
    // No other address can help: the server is not reached, refuses the login, or sends elsewhere.
    bool Final() const
    {
        return !answer && (failure == DavFailure::Unreachable || failure == DavFailure::Login ||
                           failure == DavFailure::Local);
    }
};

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

Step Find(DavClient& client, const QUrl& url, const QByteArray& depth)
{
    const DavReply reply = client.Xml("PROPFIND", url, kFindProps, depth);
    Step step;
    step.status = reply.status;
    step.at = reply.url.isEmpty() ? url : reply.url;
    if (!reply.Ok()) {
        step.problem = DescribeFailure(reply);
        step.failure = FailureOf(reply);
        return step;
    }
    step.answer = ParseMultistatus(reply.body);
    if (!step.answer) {
        step.failure = DavFailure::Server;
        step.problem = {SyncFault::NotCalDav, {url.host()}};
    } else if (const DavResource* self = Self(*step.answer, step.at)) {
        step.self = *self;
    }
    return step;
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

SyncProblem Elsewhere(const QUrl& url, SyncFault what, const QUrl& there)
{
    return {what, {url.host(), there.toDisplayString(QUrl::RemoveUserInfo)}};
}
} // namespace

bool HoldsEventsOrTasks(const QStringList& components)
{
    return components.isEmpty() || components.contains(QLatin1String("VEVENT")) ||
           components.contains(QLatin1String("VTODO"));
}

Discovery DiscoverCalendars(DavClient& client, const QUrl& url)
{
    Discovery found;
    const auto fail = [&found](const SyncProblem& problem, DavFailure failure) {
        found.problem = problem;
        found.failure = failure;
        return found;
    };
    const SyncProblem nowhere{SyncFault::NoCalendarHome, {url.host()}};

    Step step = Find(client, url, "0");
    if (step.answer && step.self.isCalendar) {
        found.calendars.push_back({url, NameOf(step.self, url), step.self.color,
                                   !step.self.privilegesGiven || step.self.mayWrite});
        return found;
    }
    if (!step.NamesUser()) {
        // A root that is no WebDAV resource (405, 404) or tells nothing of the user: the
        // well-known address leads to the server's context, often by a redirect.
        if (step.Final())
            return fail(step.problem, step.failure);
        const QUrl wellKnown = url.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
        const Step known = wellKnown.path() == url.path() ? step : Find(client, wellKnown, "0");
        if (!known.NamesUser()) {
            if (known.Final())
                return fail(known.problem, known.failure);
            if (!step.answer && step.status != 404 && step.status != 405)
                return fail(step.problem, step.failure);
            return fail(nowhere, DavFailure::Server);
        }
        step = known;
    }

    // Each address the server names must stay on the account's origin: the password goes
    // nowhere else.
    QUrl home;
    if (!step.self.calendarHomeSet.isEmpty()) {
        home = step.at.resolved(QUrl(step.self.calendarHomeSet));
    } else {
        const QUrl principal = step.at.resolved(QUrl(step.self.currentUserPrincipal));
        if (!SameOrigin(principal, url))
            return fail(Elsewhere(url, SyncFault::AccountElsewhere, principal), DavFailure::Local);
        const Step me = Find(client, principal, "0");
        if (!me.answer)
            return fail(me.problem, me.failure);
        if (me.self.calendarHomeSet.isEmpty())
            return fail(nowhere, DavFailure::Server);
        home = me.at.resolved(QUrl(me.self.calendarHomeSet));
    }
    if (!SameOrigin(home, url))
        return fail(Elsewhere(url, SyncFault::CalendarsElsewhere, home), DavFailure::Local);

    const Step list = Find(client, home, "1");
    if (!list.answer)
        return fail(list.problem, list.failure);
    QUrl away;
    for (const DavResource& resource : list.answer->resources) {
        if (!resource.isCalendar)
            continue;
        const QUrl calendar = list.at.resolved(QUrl(resource.href));
        if (!SameOrigin(calendar, url)) {
            away = calendar;
            continue;
        }
        // An address book or a journal beside the calendars has no reminders.
        if (HoldsEventsOrTasks(resource.components))
            found.calendars.push_back({calendar, NameOf(resource, calendar), resource.color,
                                       !resource.privilegesGiven || resource.mayWrite});
    }
    if (found.calendars.empty()) {
        if (!away.isEmpty())
            return fail(Elsewhere(url, SyncFault::CalendarsElsewhere, away), DavFailure::Local);
        return fail({SyncFault::NoCalendars, {url.host()}},
                    DavFailure::Server);
    }
    return found;
}
