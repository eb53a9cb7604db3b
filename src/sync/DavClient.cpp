/*
 * Sends WebDAV requests one at a time and waits for each in a local event loop. Send guards the
 * account: it checks the origin, adds the credentials and follows redirects by hand, calling
 * Exchange once per hop with what is left of the total time. Exchange streams the body under the
 * size, silence and deadline bounds and turns whatever ended the request into a SyncProblem. An
 * HTTP error status is still an answer, not a failure; FailureOf and DescribeFailure sort the two
 * for the caller.
 */
#include "DavClient.h"

#include "RetryAfter.h"
#include "SyncLog.h"
#include "SyncSettings.h"
#include "ical/ICalImport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

static_assert(kMaxDavAnswerBytes == kMaxImportBytes, "the sync takes what an import would");

namespace {
constexpr int kMaxRedirects = 5;
// What Qt may hold for a reply before it is read: an answer streams in at most this much at a time.
constexpr qint64 kReadBuffer = 1024 * 1024;
const SyncProblem kStopped{SyncFault::Stopped};

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Counts the headers as they would stand in an HTTP/1.1 message: "Depth: 1" gives 5 + 1 + 4 = 10
// bytes.
qint64 HeaderBytes(const QList<QPair<QByteArray, QByteArray>>& headers)
{
    qint64 bytes = 0;
    for (const auto& [name, value] : headers)
        bytes += name.size() + value.size() + 4; // ": " and the line end
    return bytes;
}

const char* BoundName(DavBound bound)
{
    switch (bound) {
    case DavBound::Silence:
        return " (silence limit)";
    case DavBound::Deadline:
        return " (deadline)";
    case DavBound::Size:
        return " (size cap)";
    case DavBound::None:
        break;
    }
    return "";
}

// Used when no HTTP status arrived at all, so the network error is the only thing left to explain
// it.
SyncProblem TransportFailure(const QNetworkReply& reply, const QUrl& url)
{
    switch (reply.error()) {
    case QNetworkReply::SslHandshakeFailedError:
        return {SyncFault::Untrusted, {url.host()}};
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return {SyncFault::NoAnswerInTime, {url.host()}};
    case QNetworkReply::HostNotFoundError:
        return {SyncFault::HostNotFound, {url.host()}};
    case QNetworkReply::ConnectionRefusedError:
        return {SyncFault::ConnectionRefused, {url.host()}};
    default:
        return {SyncFault::Unreachable, {url.host(), reply.errorString()}};
    }
}

QString Ms(std::chrono::milliseconds span)
{
    return QString::number(span.count());
}

// Errors of the connection rather than of the answer's status: with a status, the body is cut.
bool IsTransportError(QNetworkReply::NetworkError error)
{
    // HTTP statuses such as 404 also set a Qt error, from ContentAccessDenied upwards; those lie
    // outside this range and stay ordinary answers.
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure;
}
} // namespace

// A missing port is filled in before comparing, so https without a port equals https with port
// 443, but not https with port 8443. Scheme and host ignore case.
bool SameOrigin(const QUrl& a, const QUrl& b)
{
    const QString scheme = a.scheme().toLower();
    const int port = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(port) == b.port(port);
}

QString OriginText(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toDisplayString();
}

DavClient::DavClient(QString user, QString password, std::chrono::milliseconds silence)
    : DavClient(std::move(user), std::move(password), DavLimits{silence})
{
}

// The network manager belongs to the thread that makes it, so the client has to be used on the
// thread it was constructed on.
DavClient::DavClient(QString user, QString password, DavLimits limits)
    : m_user(std::move(user)), m_password(std::move(password)), m_limits(limits),
      m_network(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are followed here, by hand: each hop is checked, and the body goes again.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::~DavClient() = default;

// Everything but scheme, host and port is dropped, so a name or password written into the address
// is not kept here.
void DavClient::SetOrigin(const QUrl& url)
{
    m_origin = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

DavReply DavClient::Send(const QByteArray& verb, const QUrl& url, const QByteArray& body, const DavHeaders& headers)
{
    QElapsedTimer clock;
    clock.start();
    // Without an explicit SetOrigin the first request decides, and its origin then holds for all
    // later ones.
    if (m_origin.isEmpty())
        SetOrigin(url);
    const bool credentials = !m_user.isEmpty();
    DavReply answer;
    answer.url = url;
    // Refused before anything is sent. A client without a user has no credentials to give away and
    // skips this check.
    if (credentials && !SameOrigin(url, m_origin)) {
        answer.refusedTarget = url;
        answer.failure = {SyncFault::OtherServer, {OriginText(url), OriginText(m_origin)}};
        return answer;
    }
    QUrl target = url;
    for (int hop = 0;; ++hop) {
        // Asked again for each hop, since a redirect changes the target.
        if (const auto problem = TransportProblem(target)) {
            answer.failure = *problem;
            return answer;
        }
        // The total covers the whole chain: with 5 minutes allowed and 2 spent on earlier hops,
        // the next one gets 3.
        const auto left = m_limits.total - std::chrono::milliseconds(clock.elapsed());
        // A fresh copy for each hop; appending to a shared list would add one more Authorization
        // header with every redirect.
        DavHeaders sent = headers;
        if (credentials)
            sent.append({"Authorization", "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64()});
        QByteArray location;
        // Replaces the whole answer, so its `url` is that of the latest hop. Verb and body go
        // again unchanged, whatever the redirect's status.
        answer = Exchange(verb, target, body, sent, left, &location);
        if (!answer.Answered() || !IsRedirect(answer.status))
            return answer;
        const QUrl next = target.resolved(QUrl::fromEncoded(location));
        // `hop` starts at 0, so five redirects are followed and a sixth ends the request, after
        // six exchanges in all.
        if (hop >= kMaxRedirects || !next.isValid()) {
            answer.failure = {SyncFault::RedirectLoop, {url.host()}};
            return answer;
        }
        // An https address never hands the password on to plain http, nor the reverse.
        if (next.scheme().compare(target.scheme(), Qt::CaseInsensitive) != 0) {
            answer.refusedTarget = next;
            answer.failure = {SyncFault::RedirectScheme, {target.host(), next.scheme()}};
            return answer;
        }
        // Checked before the loop comes round, because the next pass would attach the password to
        // the new target.
        if (credentials && !SameOrigin(next, m_origin)) {
            answer.refusedTarget = next;
            answer.failure = {SyncFault::RedirectElsewhere, {OriginText(target), next.toDisplayString(QUrl::RemoveUserInfo)}};
            return answer;
        }
        target = next;
    }
}

DavReply DavClient::Exchange(const QByteArray& verb, const QUrl& target, const QByteArray& body,
                             const DavHeaders& headers, std::chrono::milliseconds left, QByteArray* location)
{
    DavReply answer;
    answer.url = target;
    // Earlier hops may have used up the time; a timer started with nothing left would still let
    // the request go out.
    if (left <= std::chrono::milliseconds(0)) {
        answer.bound = DavBound::Deadline;
        answer.failure = {SyncFault::Deadline, {target.host(), Ms(m_limits.total)}};
        return answer;
    }
    QNetworkRequest request(target);
    // Qt restarts this timeout whenever bytes move, so it bounds silence and not length; the
    // deadline timer below bounds the whole.
    request.setTransferTimeout(static_cast<int>(m_limits.silence.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Only the Authorization header set here carries the account: no cookie a server set, and
    // no credentials Qt might have kept for a host.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    m_sent += verb.size() + target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).size() + 12 +
              HeaderBytes(headers) + body.size();

    // Last look before the request goes out: a sync told to stop starts nothing new.
    if (QThread::currentThread()->isInterruptionRequested()) {
        answer.failure = kStopped;
        return answer;
    }
    QElapsedTimer clock;
    clock.start();
    DavBound stop = DavBound::None;
    std::unique_ptr<QNetworkReply> reply(m_network->sendCustomRequest(request, verb, body));
    // Qt reads from the socket only as far as this buffer; the body is taken from it as it comes,
    // never past the cap, so an endless answer costs no more memory than a large one.
    reply->setReadBufferSize(kReadBuffer);
    // The first reason wins. It is recorded before abort(), which can finish the reply at once, so
    // that the end of the request is already known to be our own doing.
    const auto halt = [&](DavBound why) {
        if (stop == DavBound::None) {
            stop = why;
            reply->abort();
        }
    };
    // Asks for at most one byte past the cap, which is enough to prove the answer too large. With
    // a cap of 10, 8 bytes held and 5 waiting, it reads 3, reaches 11 and halts. The body is then
    // shrunk to what read() really gave, nothing on an error.
    const auto take = [&] {
        const qint64 had = answer.body.size();
        const qint64 wanted = qMin(reply->bytesAvailable(), m_limits.maxBytes + 1 - had);
        if (wanted <= 0)
            return;
        answer.body.resize(had + wanted);
        const qint64 got = reply->read(answer.body.data() + had, wanted);
        answer.body.resize(had + qMax<qint64>(got, 0));
        if (answer.body.size() > m_limits.maxBytes)
            halt(DavBound::Size);
    };
    // A declared length over the cap ends the request before its body is read; a smaller one
    // reserves the space once. Answers without a length are left to the counts below.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        bool known = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && declared > m_limits.maxBytes)
            halt(DavBound::Size);
        else if (known && declared > 0)
            answer.body.reserve(declared);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    // What Qt has taken from the socket, read by us or not yet.
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received, qint64) {
        if (received > m_limits.maxBytes)
            halt(DavBound::Size);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] { halt(DavBound::Deadline); });
    deadline.start(left);
    // The program's exit cuts a sync short rather than wait out a slow server.
    QTimer watch;
    // An interruption request sends no signal, so it has to be polled. `stop` stays unset here;
    // the check after the loop reports the stop.
    QObject::connect(&watch, &QTimer::timeout, reply.get(), [&reply] {
        if (QThread::currentThread()->isInterruptionRequested())
            reply->abort();
    });
    watch.start(200);
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal is past and the loop would never quit.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Comes before the error is looked at, since the abort from `watch` would otherwise pass for a
    // silent server.
    if (QThread::currentThread()->isInterruptionRequested()) {
        answer.failure = kStopped;
        return answer;
    }

    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Picks up bytes still buffered when the reply finished. This too can pass the cap and set
    // `stop`, so it has to run before `stop` is evaluated.
    if (stop == DavBound::None && reply->isOpen())
        take();
    answer.etag = reply->rawHeader("ETag");
    if (location)
        *location = reply->rawHeader("Location");
    if ((answer.status == 503 || answer.status == 429) && reply->hasRawHeader("Retry-After"))
        answer.retryAfter = RetryAfterDelay(reply->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc());
    // Counted before a failure clears the body, so bytes that were received and then thrown away
    // are in the total.
    m_received += HeaderBytes(reply->rawHeaderPairs()) + answer.body.size() + 12;

    const QNetworkReply::NetworkError error = reply->error();
    // Our own halts have set `stop` by now, so a cancelled reply without one was ended by the
    // transfer timeout.
    if (stop == DavBound::None &&
        (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError))
        stop = DavBound::Silence;
    answer.bound = stop;
    switch (stop) {
    case DavBound::Size:
        answer.failure = {SyncFault::TooLarge, {target.host(), QString::number(m_limits.maxBytes)}};
        break;
    case DavBound::Deadline:
        answer.failure = {SyncFault::Deadline, {target.host(), Ms(m_limits.total)}};
        break;
    case DavBound::Silence:
        answer.failure = {SyncFault::Silence, {target.host(), Ms(m_limits.silence)}};
        break;
    case DavBound::None:
        // Status 0 means that no response line came. With a status and a connection error, the
        // answer began but its body is incomplete.
        if (answer.status == 0)
            answer.failure = TransportFailure(*reply, target);
        else if (IsTransportError(error))
            answer.failure = {SyncFault::CutShort, {target.host(), reply->errorString()}};
        break;
    }
    if (answer.failure)
        answer.body.clear(); // a part of an answer is no answer
    qCDebug(lcSync, "%s %s -> %d in %lld ms%s", verb.constData(), qUtf8Printable(target.path()), answer.status,
            static_cast<long long>(clock.elapsed()), BoundName(stop));
    return answer;
}

// Depth says how far the request reaches: "0" is the address itself, "1" adds its direct members.
DavReply DavClient::Xml(const QByteArray& verb, const QUrl& url, const QByteArray& body, const QByteArray& depth)
{
    return Send(verb, url, body, {{"Content-Type", "application/xml; charset=utf-8"}, {"Depth", depth}});
}

// The order matters: a refused redirect and an answer over the cap carry a failure too, and would
// both count as Unreachable if Answered() were asked first. After that the status decides: 401 is
// Login, 404 or 500 is Server.
DavFailure FailureOf(const DavReply& reply)
{
    // A redirect elsewhere needs the user's word: another address in Calendar Account.
    if (!reply.refusedTarget.isEmpty())
        return DavFailure::Local;
    if (reply.bound == DavBound::Size)
        return DavFailure::Server;
    if (!reply.Answered())
        return DavFailure::Unreachable;
    if (reply.Ok())
        return DavFailure::None;
    return reply.status == 401 ? DavFailure::Login : DavFailure::Server;
}

// Meant for replies that are not Ok(), as a 200 would be described by its status too. The last
// argument holds the seconds to wait for a 503 that named them, and is empty otherwise, also for a
// 429.
SyncProblem DescribeFailure(const DavReply& reply)
{
    if (reply.failure)
        return reply.failure;
    return {SyncFault::Status,
            {reply.url.host(), reply.url.path(), QString::number(reply.status),
             reply.status == 503 && reply.retryAfter ? QString::number(reply.retryAfter->count()) : QString()}};
}
