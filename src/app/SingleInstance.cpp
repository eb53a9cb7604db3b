/*
 * Holds the lock and socket of the first start and carries short requests to it from later ones.
 * Claim must succeed with a real lock before Listen binds the socket; each connection let in then
 * gets a reader, whose callback turns the finished request into a signal. Readers and listener
 * depend on a running event loop, while the sending side uses plain blocking calls. A request has
 * no length or end mark: the sender's close ends it.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray kSyncRequest = QByteArrayLiteral("sync\n");
// Room for the 5 bytes of the sync request and some more; a sender cannot make a reader store much
// beyond this.
constexpr qsizetype kMaxRequestBytes = 16;
constexpr int kRequestPatienceMs = 2000;

// One accepted connection, read without blocking until its sender closes it: what it sent then
// is its request. Too much, or too slow, and it is dropped.
class RequestReader final : public QObject {
public:
    // Takes over the descriptor and calls done once, unless the reader is destroyed first.
    RequestReader(int fd, std::function<void(InstanceRequest)> done, QObject* parent)
        : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read), m_done(std::move(done))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &RequestReader::Read);
        // Started once and not renewed by arriving bytes, so a sender that trickles its data is
        // cut off too.
        m_patience.setSingleShot(true);
        connect(&m_patience, &QTimer::timeout, this, [this] { End(InstanceRequest::Unknown); });
        m_patience.start(kRequestPatienceMs);
        Read(); // a short request may be there already
    }
    // Does not call m_done, so a reader destroyed with its parent makes no call into an object
    // that is going away.
    ~RequestReader() override { Close(); }

private:
    void Read()
    {
        if (m_ended)
            return;
        // One byte over the limit lets a single read show the excess: 17 bytes received are more
        // than 16, and the request ends as Unknown.
        char buffer[kMaxRequestBytes + 1];
        for (;;) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got > 0) {
                m_sent.append(buffer, got);
                if (m_sent.size() > kMaxRequestBytes)
                    return End(InstanceRequest::Unknown);
                continue;
            }
            // Zero means the sender has closed, so m_sent is complete. An empty one is valid and
            // asks for the window to show.
            if (got == 0)
                return End(ParseInstanceRequest(m_sent));
            if (errno == EINTR)
                continue;
            // Having nothing to read yet is no failure: the reader stays and the notifier calls
            // again when more comes.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                End(InstanceRequest::Unknown);
            return;
        }
    }
    void End(InstanceRequest request)
    {
        // The timer and the read can both lead here; only the first may report, or the pending
        // count would drop twice.
        if (m_ended)
            return;
        m_ended = true;
        m_patience.stop();
        Close(); // now, not when the object goes: a burst of requests holds no descriptors
        m_done(request);
        // Deferred because this runs inside a slot of the reader's own members, or even inside its
        // constructor.
        deleteLater();
    }
    void Close()
    {
        if (m_fd < 0)
            return;
        // Switched off before the close, so the notifier does not watch a number that the system
        // may give to another file.
        m_notifier.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QTimer m_patience;
    std::function<void(InstanceRequest)> m_done;
    QByteArray m_sent;
    bool m_ended = false;
};

// Only this user's own processes may ask anything of the calendar.
bool FromThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    // The kernel supplies these credentials, not the sender; if they cannot be read, the answer is
    // no.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer)
        && peer.uid == ::geteuid();
}

std::optional<sockaddr_un> SocketAddress(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    // A path that fills the whole array is refused, since its closing NUL, left by the zeroed
    // structure, would have no room.
    if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}
} // namespace

// Compares the whole request, so "sync" without its newline is Unknown.
InstanceRequest ParseInstanceRequest(const QByteArray& sent)
{
    if (sent.isEmpty())
        return InstanceRequest::Show;
    if (sent == kSyncRequest)
        return InstanceRequest::SyncSoon;
    return InstanceRequest::Unknown;
}

QString InstanceKey(const QString& profilePath, const QString& display)
{
    // The path is cleaned first, so "/a//b" and "/a/b" give one key. The newline keeps the two
    // parts apart.
    const QByteArray id = QDir::cleanPath(profilePath).toUtf8() + '\n' + display.toUtf8();
    // 16 hex digits are 8 bytes of the hash, which keeps the file name short enough to help the
    // socket path fit.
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
    // Without a listener the socket file may belong to another instance and must stay.
    if (m_listener < 0)
        return;
    m_notifier.reset();
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

bool SingleInstance::Claim()
{
    // Only a lock held by someone else gives false. After other errors the program runs without a
    // lock, and Listen then does nothing.
    if (!m_lock.tryLock(0))
        return m_lock.error() != QLockFile::LockFailedError;
    return true;
}

void SingleInstance::Listen()
{
    // Without the lock, the unlink below could remove the socket of a running instance.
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
    // The mode is set before listen, as no connection can be made until then.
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
    // The listener does not block, so this takes all waiting connections and ends when accept4
    // finds none.
    for (int fd; (fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        if (!FromThisUser(fd) || m_pending >= kMaxPending) {
            ::close(fd);
            continue;
        }
        // Counted before the reader is made, because its constructor may finish the request and
        // count it down at once.
        ++m_pending;
        new RequestReader(
            fd,
            [this](InstanceRequest request) {
                --m_pending;
                if (request == InstanceRequest::Show)
                    Q_EMIT ShowRequested();
                else if (request == InstanceRequest::SyncSoon)
                    Q_EMIT SyncRequested();
            },
            this);
    }
}

bool SingleInstance::Send(const QByteArray& request) const
{
    // A plain connect and write: it needs no event loop.
    const auto address = SocketAddress(m_socketPath);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Connecting succeeds as soon as the listener's queue takes it, so true does not mean that the
    // request was acted on.
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    // MSG_NOSIGNAL turns a listener that has gone into an error here instead of a SIGPIPE that
    // would end the process.
    if (sent && !request.isEmpty())
        sent = ::send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) == request.size();
    ::close(fd);
    return sent;
}

bool SingleInstance::AskRunningToShow() const
{
    // The request is the connection itself, closed without a word.
    return Send({});
}

bool SingleInstance::AskRunningToSyncSoon() const
{
    return Send(kSyncRequest);
}
