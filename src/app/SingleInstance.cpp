#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
std::optional<sockaddr_un> SocketAddress(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}
} // namespace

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
}

SingleInstance::~SingleInstance()
{
    if (m_listener < 0)
        return;
    m_notifier.reset();
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

bool SingleInstance::Claim()
{
    if (!m_lock.tryLock(0))
        return m_lock.error() != QLockFile::LockFailedError;
    return true;
}

void SingleInstance::Listen()
{
    if (!m_lock.isLocked() || m_listener >= 0)
        return;
    const auto address = SocketAddress(m_socketPath);
    if (!address)
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // The socket of an instance that died may still be there; the lock says it is ours now.
    const QByteArray path = QFile::encodeName(m_socketPath);
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0
        || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SingleInstance::AnswerRequests);
}

void SingleInstance::AnswerRequests()
{
    // Any connection is the request: the later start has nothing else to say.
    bool asked = false;
    for (int fd; (fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(fd);
        asked = true;
    }
    if (asked)
        Q_EMIT ShowRequested();
}

bool SingleInstance::AskRunningToShow() const
{
    // A plain connect: the request is the connection itself, and it needs no event loop.
    const auto address = SocketAddress(m_socketPath);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    ::close(fd);
    return connected;
}
