#pragma once
// One running program per user. A second start hands "activate" to the first
// and ends; the first brings its window to the front.
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace brelvox {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // name: the per-user name of the instance (see defaultName()).
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first one and now listens; false when
    // another instance was told to activate (this process should end).
    bool claim();

    static QString defaultName();

signals:
    void activateRequested();

private:
    bool tellRunningInstance();
    void onConnection();

    QString name_;
    QLocalServer server_;
};

} // namespace brelvox
