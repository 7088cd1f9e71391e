#pragma once
// One running program per user. A second start hands "activate" to the first
// and ends; the first brings its window to the front and answers, so that the
// second knows it reached this program and not something else.
//
// The name and its lock live in a folder only the user can enter: in the
// shared temporary folder anyone could take the name first and keep the
// program from starting.
#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace brelvox {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // name: the instance's name in privateFolder() (see defaultName()); a
    // name with a '/' is a full path.
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,     // this process is the first one and now listens
        Activated, // another instance was told to activate: end this process
        Unguarded, // the name cannot be had (see problem()): start anyway
    };
    Claim claim();
    // For Unguarded: why, in the program's words.
    const QString& problem() const { return problem_; }

    static QString defaultName();
    // $XDG_RUNTIME_DIR when it is the user's own and closed to others;
    // otherwise the folder "brelvox-<uid>" in the temporary folder, made with
    // the rights 0700. Empty when neither is a folder of the user's own.
    static QString privateFolder();

signals:
    void activateRequested();

private:
    enum class Answer { Nobody, Us, Stranger };
    Answer tellRunningInstance(const QByteArray& path);
    bool listen(const QByteArray& path);
    void onConnection();

    QString name_;
    QString problem_;
    // The listening socket and the file it made, while this is the first.
    int listener_ = -1;
    QByteArray listenPath_;
    quint64 listenDevice_ = 0;
    quint64 listenInode_ = 0;
    QSocketNotifier* listenNotifier_ = nullptr;
};

} // namespace brelvox
