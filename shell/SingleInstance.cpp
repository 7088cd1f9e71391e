#include "SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace brelvox {
namespace {

const QByteArray kActivate = "activate\n";

} // namespace

QString SingleInstance::defaultName() {
    const QByteArray override = qgetenv("BRELVOX_INSTANCE_NAME");
    if (!override.isEmpty()) return QString::fromLocal8Bit(override);
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QString::number(::getuid());
    return QStringLiteral("brelvox-%1").arg(user);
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

bool SingleInstance::tellRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(500)) return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::claim() {
    if (tellRunningInstance()) return false;
    // Two programs started at once must not both become the first: listening
    // takes over a name silently, so connect-then-listen runs under a lock.
    QLockFile lock(QDir(QDir::tempPath()).filePath(name_ + QStringLiteral(".lock")));
    lock.setStaleLockTime(10'000);
    if (!lock.tryLock(5'000)) return !tellRunningInstance();
    if (tellRunningInstance()) return false;
    QLocalServer::removeServer(name_); // a name left behind by a crash
    return server_.listen(name_);
}

void SingleInstance::onConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray message = socket->readAll();
            // Anything but the one fixed message is ignored.
            if (message == kActivate) emit activateRequested();
            socket->disconnectFromServer();
        });
    }
}

} // namespace brelvox
