#include "SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace brelvox {
namespace {

const QByteArray kActivate = "activate\n";
const QByteArray kActivated = "activated\n";
// A running instance answers from its event loop; a modal dialog of its
// own does not keep it from answering.
constexpr int kAnswerWaitMs = 3000;
// A listener whose queue is full is given this long to take the connection.
constexpr int kConnectWaitMs = 500;
constexpr int kConnectRetryMs = 20;
// Longer than any message the two sides exchange: more is not ours.
constexpr qsizetype kMaxMessage = 64;

// The socket's address; none when the path does not fit whole, as a cut
// path would name another file.
std::optional<sockaddr_un> addressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

int unixSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool sendAll(int fd, const QByteArray& message) {
    // No signal when the peer is gone: a failed send is enough to know.
    return ::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL) ==
           ssize_t(message.size());
}

enum class Drained {
    Waiting, // all that was sent so far is read
    Ended,   // the peer closed, or the connection failed
    TooLong, // more than kMaxMessage bytes
};
// Appends what the peer has sent to buffer, without waiting for more.
Drained drain(int fd, QByteArray& buffer) {
    char chunk[kMaxMessage + 1];
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            buffer.append(chunk, n);
            if (buffer.size() > kMaxMessage) return Drained::TooLong;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return Drained::Waiting;
        } else {
            return Drained::Ended;
        }
    }
}

void waitInEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// One connection to the running program, read as it arrives and closed once
// its message is in.
class Peer final : public QObject {
public:
    Peer(int fd, QObject* parent) : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
        // A peer that says nothing is not kept waiting for.
        QTimer::singleShot(kAnswerWaitMs, this, [this] { close(); });
    }
    ~Peer() override {
        notifier_.setEnabled(false);
        ::close(fd_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int fd() const { return fd_; }
    QSocketNotifier* notifier() { return &notifier_; }
    QByteArray message;

    // Reads no more; the connection ends when the event loop next runs.
    void close() {
        notifier_.setEnabled(false);
        deleteLater();
    }

private:
    int fd_;
    QSocketNotifier notifier_;
};

// A real folder (not a link) of this user, closed to group and others.
bool isPrivateFolder(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// A lock on a file in the private folder, held while the name is claimed.
// The system drops it when the program ends, however it ends, so no lock is
// ever left behind; and taking it costs no trip to the disk. The file goes
// with the lock, as other programs' lock files do.
class NameLock {
public:
    explicit NameLock(const QString& path) : path_(QFile::encodeName(path)) {}
    ~NameLock() {
        if (fd_ < 0) return;
        // Removed while still locked: whoever opens the name next makes a
        // new file, and a waiter on this one sees it is gone and tries again.
        ::unlink(path_.constData());
        ::close(fd_);
    }
    NameLock(const NameLock&) = delete;
    NameLock& operator=(const NameLock&) = delete;

    bool tryLock(int timeoutMs) {
        for (int waited = 0;; waited += kRetryMs) {
            const int fd =
                ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0) return false;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                // Ours only if the name still leads to the file we locked.
                struct stat locked {
                }, named{};
                if (::fstat(fd, &locked) == 0 && ::stat(path_.constData(), &named) == 0 &&
                    locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
                    fd_ = fd;
                    return true;
                }
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                ::close(fd);
                return false;
            }
            ::close(fd);
            if (waited >= timeoutMs) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
        }
    }

private:
    static constexpr int kRetryMs = 20;
    QByteArray path_;
    int fd_ = -1;
};

} // namespace

QString SingleInstance::defaultName() {
    const QByteArray override = qgetenv("BRELVOX_INSTANCE_NAME");
    if (!override.isEmpty()) return QString::fromLocal8Bit(override);
    return QStringLiteral("brelvox");
}

QString SingleInstance::privateFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime)) return QFile::decodeName(runtime);
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/brelvox-" +
                           QByteArray::number(static_cast<qulonglong>(::getuid()));
    ::mkdir(own.constData(), 0700); // or it is there already: checked below either way
    if (isPrivateFolder(own)) return QFile::decodeName(own);
    return {};
}

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    if (listener_ < 0) return;
    delete listenNotifier_;
    ::close(listener_);
    // The name goes with the program, unless a later start has already made
    // it its own.
    struct stat st {};
    if (::lstat(listenPath_.constData(), &st) == 0 && quint64(st.st_dev) == listenDevice_ &&
        quint64(st.st_ino) == listenInode_)
        ::unlink(listenPath_.constData());
}

SingleInstance::Answer SingleInstance::tellRunningInstance(const QByteArray& path) {
    const auto address = addressOf(path);
    const int fd = unixSocket();
    if (!address || fd < 0) return Answer::Nobody;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    QElapsedTimer waited;
    waited.start();
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        if (errno == EISCONN) break;
        // A listener with a full queue is there; nothing else is.
        if ((errno != EAGAIN && errno != EINTR) || waited.elapsed() >= kConnectWaitMs)
            return Answer::Nobody;
        waitInEventLoop(kConnectRetryMs);
    }
    if (!sendAll(fd, kActivate)) return Answer::Stranger;
    // Waiting in an event loop lets an instance in this same process answer too.
    QByteArray reply;
    QEventLoop loop;
    QSocketNotifier readable(fd, QSocketNotifier::Read);
    connect(&readable, &QSocketNotifier::activated, &loop, [&] {
        if (drain(fd, reply) != Drained::Waiting || reply.size() >= kActivated.size()) loop.quit();
    });
    QTimer::singleShot(kAnswerWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    readable.setEnabled(false);
    drain(fd, reply);
    return reply.startsWith(kActivated) ? Answer::Us : Answer::Stranger;
}

bool SingleInstance::listen(const QByteArray& path) {
    const auto failed = [&](int fd) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        problem_ = QStringLiteral("„%1“ kann nicht belegt werden: %2")
                       .arg(QFile::decodeName(path), qt_error_string(error));
        return false;
    };
    const auto address = addressOf(path);
    if (!address) {
        errno = ENAMETOOLONG;
        return failed(-1);
    }
    ::unlink(path.constData()); // a name left behind by a crash
    const int fd = unixSocket();
    if (fd < 0) return failed(-1);
    // Only the same user may talk to the running program. Linux gives the
    // new file the rights of the socket, so it is never open to others, not
    // even for a moment; the chmod is for systems that go by the umask.
    if (::fchmod(fd, 0600) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return failed(fd);
    struct stat st {};
    if (::chmod(path.constData(), 0600) != 0 || ::lstat(path.constData(), &st) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        ::unlink(path.constData());
        errno = error;
        return failed(fd);
    }
    listener_ = fd;
    listenPath_ = path;
    listenDevice_ = quint64(st.st_dev);
    listenInode_ = quint64(st.st_ino);
    listenNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listenNotifier_, &QSocketNotifier::activated, this, &SingleInstance::onConnection);
    return true;
}

SingleInstance::Claim SingleInstance::claim() {
    QString path = name_;
    if (!name_.contains(QLatin1Char('/'))) {
        const QString folder = privateFolder();
        if (folder.isEmpty()) {
            problem_ = QStringLiteral("Es gibt keinen Ordner, den nur Sie öffnen können.");
            return Claim::Unguarded;
        }
        path = QDir(folder).filePath(name_);
    }
    const QByteArray socketPath = QFile::encodeName(path);
    if (!addressOf(socketPath)) {
        problem_ = QStringLiteral("„%1“ ist als Name zu lang: höchstens %2 Bytes sind möglich.")
                       .arg(path)
                       .arg(sizeof(sockaddr_un::sun_path) - 1);
        return Claim::Unguarded;
    }
    // A running Brelvox or a stranger settles the start; nobody leaves it open.
    const auto settledBy = [&](Answer answer) -> std::optional<Claim> {
        if (answer == Answer::Us) return Claim::Activated;
        if (answer == Answer::Nobody) return std::nullopt;
        problem_ = QStringLiteral("„%1“ ist von einem anderen Programm belegt.").arg(path);
        return Claim::Unguarded;
    };
    if (const auto settled = settledBy(tellRunningInstance(socketPath))) return *settled;
    // Two programs started at once must not both become the first: listening
    // takes over a name silently, so connect-then-listen runs under a lock.
    NameLock lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5'000)) {
        if (tellRunningInstance(socketPath) == Answer::Us) return Claim::Activated;
        problem_ = QStringLiteral("„%1.lock“ bleibt gesperrt.").arg(path);
        return Claim::Unguarded;
    }
    if (const auto settled = settledBy(tellRunningInstance(socketPath))) return *settled;
    return listen(socketPath) ? Claim::First : Claim::Unguarded;
}

void SingleInstance::onConnection() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return; // none waiting
        }
        auto* peer = new Peer(fd, this);
        connect(peer->notifier(), &QSocketNotifier::activated, this, [this, peer] {
            const Drained state = drain(peer->fd(), peer->message);
            if (state == Drained::Waiting && !peer->message.contains('\n')) return;
            peer->close();
            // Anything but the one fixed message is ignored.
            if (peer->message == kActivate) {
                sendAll(peer->fd(), kActivated);
                emit activateRequested();
            }
        });
    }
}

} // namespace brelvox
