#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

QString InstanceKey(const QString& profilePath, const QString& display)
{
    const QByteArray id = QDir::cleanPath(profilePath).toUtf8() + '\n' + display.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha256).toHex().left(16));
}

SingleInstance::SingleInstance(const QString& runtimeFolder, const QString& key)
    : m_lock(QDir(runtimeFolder).filePath(QStringLiteral("tidewell-%1.lock").arg(key))),
      m_socketPath(QDir(runtimeFolder).filePath(QStringLiteral("tidewell-%1.socket").arg(key)))
{
    m_lock.setStaleLockTime(0); // held for the whole run: stale only when its process is gone
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // Any connection is the request: the later start has nothing else to say.
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
        }
        Q_EMIT ShowRequested();
    });
}

bool SingleInstance::Claim()
{
    if (!m_lock.tryLock(0))
        return m_lock.error() != QLockFile::LockFailedError;
    return true;
}

void SingleInstance::Listen()
{
    if (!m_lock.isLocked())
        return;
    // The socket of an instance that died may still be there; the lock says it is ours now.
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_socketPath);
}

bool SingleInstance::AskRunningToShow() const
{
    // A plain connect: the request is the connection itself, and it needs no event loop.
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address{};
    if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}
