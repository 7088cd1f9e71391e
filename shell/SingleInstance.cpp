#include "SingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelvox {
namespace {

const QByteArray kActivate = "activate\n";
const QByteArray kActivated = "activated\n";
// A running instance answers from its event loop; a modal dialog of its
// own does not keep it from answering.
constexpr int kAnswerWaitMs = 3000;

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
    : QObject(parent), name_(std::move(name)) {
    // Only the same user may talk to the running program.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

SingleInstance::Answer SingleInstance::tellRunningInstance(const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(500)) return Answer::Nobody;
    socket.write(kActivate);
    socket.flush();
    // Waiting in an event loop lets an instance in this same process answer too.
    QByteArray reply;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        reply += socket.readAll();
        if (reply.size() >= kActivated.size()) loop.quit();
    });
    timeout.start(kAnswerWaitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    reply += socket.readAll();
    return reply.startsWith(kActivated) ? Answer::Us : Answer::Stranger;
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
    // A running Brelvox or a stranger settles the start; nobody leaves it open.
    const auto settledBy = [&](Answer answer) -> std::optional<Claim> {
        if (answer == Answer::Us) return Claim::Activated;
        if (answer == Answer::Nobody) return std::nullopt;
        problem_ = QStringLiteral("„%1“ ist von einem anderen Programm belegt.").arg(path);
        return Claim::Unguarded;
    };
    if (const auto settled = settledBy(tellRunningInstance(path))) return *settled;
    // Two programs started at once must not both become the first: listening
    // takes over a name silently, so connect-then-listen runs under a lock.
    NameLock lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5'000)) {
        if (tellRunningInstance(path) == Answer::Us) return Claim::Activated;
        problem_ = QStringLiteral("„%1.lock“ bleibt gesperrt.").arg(path);
        return Claim::Unguarded;
    }
    if (const auto settled = settledBy(tellRunningInstance(path))) return *settled;
    QLocalServer::removeServer(path); // a name left behind by a crash
    if (!server_.listen(path)) {
        problem_ =
            QStringLiteral("„%1“ kann nicht belegt werden: %2").arg(path, server_.errorString());
        return Claim::Unguarded;
    }
    return Claim::First;
}

void SingleInstance::onConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray message = socket->readAll();
            // Anything but the one fixed message is ignored.
            if (message == kActivate) {
                socket->write(kActivated);
                socket->flush();
                emit activateRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace brelvox
