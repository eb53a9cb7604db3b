/*
 * Runs a Python script as a WebDAV server and gives tests its addresses and its log. The
 * constructor writes the routes to a temporary folder, makes a certificate if TLS is wanted,
 * starts the script and reads the two ports that Url() later builds on. If a step fails, it stores
 * the reason and returns with both ports at 0, so Problem() has to be checked first. Requests()
 * reads the log file that the script writes to the same folder.
 */
#include "FakeDav.h"

#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {
// A short write counts as a failure too. The file is closed on return, so the script finds it
// complete.
bool WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A certificate for both names of this machine, so that TLS alone would let a redirect from
// one to the other through: only the client's own rule may stop it.
QString MakeCertificate(const QString& dir)
{
    QProcess openssl;
    // The key gets no passphrase (-nodes), so that it can be loaded without a prompt.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
                   dir + QStringLiteral("/key.pem"), QStringLiteral("-out"), dir + QStringLiteral("/cert.pem")});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return QStringLiteral("openssl could not make a certificate: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
    // Adds to the default authorities instead of replacing them, so a certificate from an earlier
    // server in this process stays trusted.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(QSslCertificate::fromPath(dir + QStringLiteral("/cert.pem")));
    QSslConfiguration::setDefaultConfiguration(config);
    return {};
}
} // namespace

FakeDav::FakeDav(const QJsonArray& routes, bool tls) : m_tls(tls)
{
    const QString dir = m_dir.path();
    if (!WriteFile(dir + QStringLiteral("/routes.json"), QJsonDocument(routes).toJson())) {
        m_problem = QStringLiteral("the routes could not be written");
        return;
    }
    // The script takes its arguments by position: routes, log, then certificate and key, which are
    // left out for plain http.
    QStringList arguments{QStringLiteral(TIDEWELL_FAKE_DAV), dir + QStringLiteral("/routes.json"),
                          dir + QStringLiteral("/log.jsonl")};
    if (tls) {
        m_problem = MakeCertificate(dir);
        if (!m_problem.isEmpty())
            return;
        arguments << dir + QStringLiteral("/cert.pem") << dir + QStringLiteral("/key.pem");
    }
    // The script's errors go to the test's own error output and cannot mix with the line of ports.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), arguments);
    // The script prints its two ports once it listens.
    QByteArray line;
    // The line may come in pieces. The loop ends at the newline, or when nothing more comes
    // because the script ended or 60 seconds passed.
    while (!line.contains('\n') && m_process.waitForReadyRead(60000))
        line += m_process.readAllStandardOutput();
    // "40001 40002" gives two parts, the main port first. No output at all gives one empty part
    // and so counts as a failed start.
    const QList<QByteArray> ports = line.trimmed().split(' ');
    if (ports.size() != 2) {
        m_problem = QStringLiteral("fake_dav.py did not start: ") + QString::fromLocal8Bit(line);
        return;
    }
    m_main = ports[0].toInt();
    m_other = ports[1].toInt();
}

FakeDav::~FakeDav()
{
    // Waits for the end of the process, so that it is gone before the temporary folder is removed.
    m_process.kill();
    m_process.waitForFinished(30000);
}

QUrl FakeDav::Url(const QString& path, Port port, const QString& host) const
{
    QUrl url;
    url.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(host);
    url.setPort(PortNumber(port));
    url.setPath(path);
    return url;
}

std::vector<FakeDav::Request> FakeDav::Requests() const
{
    std::vector<Request> requests;
    QFile file(m_dir.path() + QStringLiteral("/log.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return requests;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The log holds one JSON object per line. The empty piece after the last newline, or a
        // line not yet fully written, does not parse and is skipped as an empty object.
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.isEmpty())
            continue;
        requests.push_back({entry[QStringLiteral("port")].toString(), entry[QStringLiteral("method")].toString(),
                            entry[QStringLiteral("path")].toString(), entry[QStringLiteral("depth")].toString(),
                            entry[QStringLiteral("auth")].toBool(), entry[QStringLiteral("cookie")].toBool()});
    }
    return requests;
}
