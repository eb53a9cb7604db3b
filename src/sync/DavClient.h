#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include "SyncProblem.h"

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// Which of the client's bounds ended a request before its answer was whole.
enum class DavBound { None, Silence, Deadline, Size };

// One answer of the server, or why there was none (`failure`: no answer, a bound reached, an
// answer cut short, a certificate not trusted, a redirect not followed).
struct DavReply {
    int status = 0;
    QByteArray body;
    QByteArray etag; // the ETag header, quotes kept
    QUrl url;        // where the answer came from, after redirects
    SyncProblem failure;
    DavBound bound = DavBound::None;
    QUrl refusedTarget; // a redirect's target that was not followed (another server or scheme)
    // How long a 503 or 429 asks the client to wait before it tries again (`Retry-After`, as
    // seconds or as a date), at most `kMaxRetryAfter`.
    std::optional<std::chrono::seconds> retryAfter;

    bool Answered() const { return !failure; }
    bool Ok() const { return Answered() && status >= 200 && status < 300; }
};

using DavHeaders = QList<QPair<QByteArray, QByteArray>>;

// One answer's body, at most: the import's limit, so the sync takes what an import would.
inline constexpr qint64 kMaxDavAnswerBytes = 32 * 1024 * 1024;

// The bounds of every request: how long it may go without a byte moving (a server answering
// for a large calendar may first think for a while), how long it may take as a whole
// (redirects included), and how large its answer may be.
struct DavLimits {
    std::chrono::milliseconds silence = std::chrono::minutes(2);
    std::chrono::milliseconds total = std::chrono::minutes(5);
    qint64 maxBytes = kMaxDavAnswerBytes;
};

// Blocking WebDAV requests: each one waits in its own event loop, so a sync runs as plain
// steps on whatever thread owns the client (the program's sync thread, or `--sync`'s main).
//
// The user name and password go only to the account's origin (scheme, host and port): the one
// given to `SetOrigin`, else that of the first request. A request for another origin, or a
// redirect to one, is refused with the reason; so is a redirect to another scheme. A client
// without a user follows redirects to any origin of the same scheme. Cookies are neither kept
// nor sent, so nothing the server hands out travels on either.
class DavClient {
public:
    DavClient(QString user, QString password, std::chrono::milliseconds silence = std::chrono::seconds(120));
    DavClient(QString user, QString password, DavLimits limits);
    ~DavClient();
    DavClient(const DavClient&) = delete;
    DavClient& operator=(const DavClient&) = delete;

    // The origin the credentials belong to (only its scheme, host and port count).
    void SetOrigin(const QUrl& url);
    QUrl Origin() const { return m_origin; }

    DavReply Send(const QByteArray& verb, const QUrl& url, const QByteArray& body = {},
                  const DavHeaders& headers = {});
    // PROPFIND and REPORT with an XML body (some servers refuse them without the type).
    DavReply Xml(const QByteArray& verb, const QUrl& url, const QByteArray& body, const QByteArray& depth);

    // What went over the wire, headers included, since the client was made.
    qint64 BytesSent() const { return m_sent; }
    qint64 BytesReceived() const { return m_received; }

private:
    DavReply Exchange(const QByteArray& verb, const QUrl& target, const QByteArray& body, const DavHeaders& headers,
                      std::chrono::milliseconds left, QByteArray* location);

    QString m_user;
    QString m_password;
    DavLimits m_limits;
    QUrl m_origin;
    std::unique_ptr<QNetworkAccessManager> m_network;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

// Do `a` and `b` share scheme, host and port (a missing port is the scheme's own)?
bool SameOrigin(const QUrl& a, const QUrl& b);
// "https://dav.example.org" or "http://127.0.0.1:5232": an origin as the user would write it.
QString OriginText(const QUrl& url);

// What kind of trouble an answer (or its absence) is, for what the user is told.
enum class DavFailure { None, Unreachable, Login, Server, Local };
DavFailure FailureOf(const DavReply& reply);

// Why an answer is not a success: its failure, else its status (with where it came from).
SyncProblem DescribeFailure(const DavReply& reply);
