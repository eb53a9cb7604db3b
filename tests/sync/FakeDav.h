#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

// A misbehaving WebDAV server of our own (tests/sync/fake_dav.py) in a child process, on two
// ports of 127.0.0.1: "main" and "other". Its answers are a list of routes (see the script):
//   {{"path", "/cal/"}, {"status", 207}, {"body", ...}, {"mode", "trickle"}, ...}
// It logs every request it got, so a test can tell what reached it, and with or without the
// password.
class FakeDav {
public:
    enum class Port { Main, Other };
    struct Request {
        QString port; // "main" or "other"
        QString method;
        QString path;
        QString depth;
        bool authorization = false;
        bool cookie = false;
    };

    // With `tls`, it serves https with a certificate made for 127.0.0.1 and localhost, which
    // this process trusts from then on.
    explicit FakeDav(const QJsonArray& routes, bool tls = false);
    ~FakeDav();
    FakeDav(const FakeDav&) = delete;
    FakeDav& operator=(const FakeDav&) = delete;

    // Empty unless the server runs.
    QString Problem() const { return m_problem; }
    int PortNumber(Port port) const { return port == Port::Main ? m_main : m_other; }
    QUrl Url(const QString& path, Port port = Port::Main, const QString& host = QStringLiteral("127.0.0.1")) const;
    std::vector<Request> Requests() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_problem;
    bool m_tls;
    int m_main = 0;
    int m_other = 0;
};
