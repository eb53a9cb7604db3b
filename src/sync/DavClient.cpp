#include "DavClient.h"

#include "SyncSettings.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace {
constexpr int kMaxRedirects = 5;
const QString kStopped = QStringLiteral("The sync was stopped.");

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

qint64 HeaderBytes(const QList<QPair<QByteArray, QByteArray>>& headers)
{
    qint64 bytes = 0;
    for (const auto& [name, value] : headers)
        bytes += name.size() + value.size() + 4; // ": " and the line end
    return bytes;
}

QString TransportFailure(const QNetworkReply& reply, const QUrl& url)
{
    switch (reply.error()) {
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("The certificate of %1 is not trusted.").arg(url.host());
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("%1 did not answer in time.").arg(url.host());
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("%1 was not found (no such host, or no network).").arg(url.host());
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("%1 is not reachable (the connection was refused).").arg(url.host());
    default:
        return QStringLiteral("%1 is not reachable: %2").arg(url.host(), reply.errorString());
    }
}
} // namespace

DavClient::DavClient(QString user, QString password, std::chrono::milliseconds timeout)
    : m_user(std::move(user)), m_password(std::move(password)), m_timeout(timeout),
      m_network(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are followed here, by hand: each hop is checked, and the body goes again.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::~DavClient() = default;

DavReply DavClient::Send(const QByteArray& verb, const QUrl& url, const QByteArray& body, const DavHeaders& headers)
{
    DavReply answer;
    QUrl target = url;
    for (int hop = 0;; ++hop) {
        if (const auto problem = TransportProblem(target)) {
            answer.failure = *problem;
            return answer;
        }
        QNetworkRequest request(target);
        request.setTransferTimeout(static_cast<int>(m_timeout.count()));
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        DavHeaders sent = headers;
        if (!m_user.isEmpty())
            sent.append({"Authorization", "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64()});
        for (const auto& [name, value] : sent)
            request.setRawHeader(name, value);
        m_sent += verb.size() + target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).size() + 12 +
                  HeaderBytes(sent) + body.size();

        if (QThread::currentThread()->isInterruptionRequested()) {
            answer.failure = kStopped;
            return answer;
        }
        std::unique_ptr<QNetworkReply> reply(m_network->sendCustomRequest(request, verb, body));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The program's exit cuts a sync short rather than wait out a slow server.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, reply.get(), [&reply] {
            if (QThread::currentThread()->isInterruptionRequested())
                reply->abort();
        });
        watch.start(200);
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (QThread::currentThread()->isInterruptionRequested()) {
            answer.failure = kStopped;
            return answer;
        }

        answer = {};
        answer.url = target;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen())
            answer.body = reply->readAll();
        answer.etag = reply->rawHeader("ETag");
        m_received += HeaderBytes(reply->rawHeaderPairs()) + answer.body.size() + 12;
        if (answer.status == 0) {
            answer.failure = TransportFailure(*reply, target);
            return answer;
        }
        if (!IsRedirect(answer.status))
            return answer;
        const QUrl next = target.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        if (hop >= kMaxRedirects || !next.isValid()) {
            answer.failure = QStringLiteral("%1 sent the request round in redirects.").arg(url.host());
            return answer;
        }
        // An https address never hands the password on to plain http, nor the reverse.
        if (next.scheme().compare(target.scheme(), Qt::CaseInsensitive) != 0) {
            answer.failure = QStringLiteral("%1 redirected to another kind of address (%2), which is not followed.")
                                 .arg(target.host(), next.scheme());
            return answer;
        }
        target = next;
    }
}

DavReply DavClient::Xml(const QByteArray& verb, const QUrl& url, const QByteArray& body, const QByteArray& depth)
{
    return Send(verb, url, body, {{"Content-Type", "application/xml; charset=utf-8"}, {"Depth", depth}});
}

DavFailure FailureOf(const DavReply& reply)
{
    if (!reply.Answered())
        return DavFailure::Unreachable;
    if (reply.Ok())
        return DavFailure::None;
    return reply.status == 401 ? DavFailure::Login : DavFailure::Server;
}

QString DescribeFailure(const DavReply& reply)
{
    if (!reply.failure.isEmpty())
        return reply.failure;
    const QString host = reply.url.host();
    switch (reply.status) {
    case 401:
        return QStringLiteral("Wrong user name or password (%1 answered 401).").arg(host);
    case 403:
        return QStringLiteral("%1 refused access to %2 (403).").arg(host, reply.url.path());
    case 404:
        return QStringLiteral("%1 has nothing at %2 (404).").arg(host, reply.url.path());
    default:
        if (reply.status >= 500)
            return QStringLiteral("%1 had an error (%2).").arg(host).arg(reply.status);
        return QStringLiteral("%1 answered %2 to %3.").arg(host).arg(reply.status).arg(reply.url.path());
    }
}
