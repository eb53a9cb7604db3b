#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

// One answer of the server, or why there was none (`failure`: no answer, a timeout, a
// certificate not trusted, a redirect to another scheme).
struct DavReply {
    int status = 0;
    QByteArray body;
    QByteArray etag; // the ETag header, quotes kept
    QUrl url;        // where the answer came from, after redirects
    QString failure;

    bool Answered() const { return failure.isEmpty(); }
    bool Ok() const { return Answered() && status >= 200 && status < 300; }
};

using DavHeaders = QList<QPair<QByteArray, QByteArray>>;

// Blocking WebDAV requests: each one waits in its own event loop, so a sync runs as plain
// steps on whatever thread owns the client (the program's sync thread, or `--sync`'s main).
// Redirects are followed only within the same scheme, and every request ends by the timeout.
class DavClient {
public:
    // `timeout` is how long a request may go without a byte moving: a server answering for a
    // large calendar may first think for a while.
    DavClient(QString user, QString password, std::chrono::milliseconds timeout = std::chrono::seconds(120));
    ~DavClient();
    DavClient(const DavClient&) = delete;
    DavClient& operator=(const DavClient&) = delete;

    DavReply Send(const QByteArray& verb, const QUrl& url, const QByteArray& body = {},
                  const DavHeaders& headers = {});
    // PROPFIND and REPORT with an XML body (some servers refuse them without the type).
    DavReply Xml(const QByteArray& verb, const QUrl& url, const QByteArray& body, const QByteArray& depth);

    // What went over the wire, headers included, since the client was made.
    qint64 BytesSent() const { return m_sent; }
    qint64 BytesReceived() const { return m_received; }

private:
    QString m_user;
    QString m_password;
    std::chrono::milliseconds m_timeout;
    std::unique_ptr<QNetworkAccessManager> m_network;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

// What kind of trouble an answer (or its absence) is, for what the user is told.
enum class DavFailure { None, Unreachable, Login, Server, Local };
DavFailure FailureOf(const DavReply& reply);

// Plain words for an answer that is not a success, for the user: "Wrong user name or
// password (the server answered 401)." and the like.
QString DescribeFailure(const DavReply& reply);
