#pragma once
// Runs the controller core in the window: real time is pumped into its
// virtual timers by one QTimer armed for the next deadline, and every
// handled event tells the view to repaint.
#include "Clock.h"
#include "Controller.h"
#include "ProgramFolders.h"
#include "StateFileLock.h"
#include "TimerBank.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

namespace brelvox {

class ControllerHost final : public QObject {
    Q_OBJECT
public:
    ControllerHost(ProgramFolders folders, Services& services, QObject* parent = nullptr);
    ~ControllerHost() override;

    Controller& controller() { return *controller_; }
    // Another program writes the state file: this one works on it without
    // saving anything (the state file reads as read-only).
    bool stateHeldElsewhere() const { return lock_->heldElsewhere(); }

    // Every event from the window first brings virtual time up to now, so a
    // timer started by the event counts from the moment of the click.
    void press(Key key);
    void click(PanelControl control);
    void run(const std::function<void()>& handler);
    PanelModel& panel() { return controller_->panel; }

signals:
    void changed();

private:
    void pump();
    void arm();

    TimerBank timers_;
    SystemClock clock_;
    // Released only after the controller has written its last.
    std::unique_ptr<StateFileLock> lock_;
    std::unique_ptr<Controller> controller_;
    QElapsedTimer elapsed_;
    QTimer pumpTimer_;
};

} // namespace brelvox
