#include "sync/DavClient.h"
#include "settings/SyncText.h"
#include "sync/Discovery.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

using namespace std::chrono_literals;

namespace {
// A server on this machine that gives every request the same answer, or none at all. The
// client waits in its own event loop on this thread, which serves the server meanwhile.
class CannedServer {
public:
    explicit CannedServer(QByteArray answer) : m_answer(std::move(answer))
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                if (!m_answer.isEmpty() && m_request.contains("\r\n\r\n"))
                    socket->write(m_answer);
            });
        });
    }

    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/ann/").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
    QByteArray m_answer;
    QByteArray m_request;
};

QByteArray Answer(const char* statusLine, const QByteArray& body, const char* type = "text/html")
{
    return QByteArray(statusLine) + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
} // namespace

// What Test in Calendar Account tells for a server that is not what the user hoped for.
TEST(Discovery, WhatWentWrongIsToldInPlainWords)
{
    const struct {
        QByteArray answer; // empty: the server never answers
        QString said;
        DavFailure failure;
    } cases[] = {
        {Answer("HTTP/1.1 200 OK", "<html><body>Welcome</body></html>"),
         QStringLiteral("127.0.0.1 is not a CalDAV server (it did not answer as one)."), DavFailure::Server},
        {Answer("HTTP/1.1 401 Unauthorized", {}), QStringLiteral("Wrong user name or password (127.0.0.1 answered 401)."),
         DavFailure::Login},
        {{}, QStringLiteral("127.0.0.1 did not answer in time (nothing came for 300 ms)."), DavFailure::Unreachable},
    };
    for (const auto& c : cases) {
        CannedServer server(c.answer);
        // Patience for a busy machine; none to speak of for the server that never answers.
        DavClient client(QStringLiteral("ann"), QStringLiteral("secret"), c.answer.isEmpty() ? 300ms : 30s);
        const Discovery found = DiscoverCalendars(client, server.Url());
        EXPECT_EQ(DiscoveryText(found), c.said);
        EXPECT_EQ(found.failure, c.failure) << c.said.toStdString();
        EXPECT_TRUE(found.calendars.empty());
    }
}
