#include "ControllerHost.h"
#include "Wiring.h"

namespace brelvox {

ControllerHost::ControllerHost(ProgramFolders folders, Services& services, QObject* parent)
    : QObject(parent) {
    elapsed_.start();
    controller_ =
        std::make_unique<StandardController>(std::move(folders), timers_, clock_, services);
    // One program writes the state file; a second one on the same file
    // (a stopped first window, the simulator) only reads it.
    lock_ = std::make_unique<StateFileLock>(controller_->ini.path());
    controller_->ini.setReadOnly(lock_->heldElsewhere());
    // A key answers at once; the state file follows on a thread of its own.
    controller_->ini.setWriteBehind(true);
    controller_->panel.onChanged = [this] {
        arm();
        emit changed();
    };
    pumpTimer_.setSingleShot(true);
    pumpTimer_.setTimerType(Qt::PreciseTimer);
    connect(&pumpTimer_, &QTimer::timeout, this, &ControllerHost::pump);
}

ControllerHost::~ControllerHost() {
    controller_->panel.onChanged = nullptr;
}

void ControllerHost::press(Key key) {
    pump();
    controller_->press(key);
}

void ControllerHost::click(PanelControl control) {
    pump();
    controller_->click(control);
}

void ControllerHost::run(const std::function<void()>& handler) {
    pump();
    controller_->run(handler);
}

void ControllerHost::pump() {
    controller_->advanceTo(elapsed_.elapsed());
    arm();
}

void ControllerHost::arm() {
    const auto next = timers_.nextDeadline();
    if (!next) {
        pumpTimer_.stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, *next - elapsed_.elapsed());
    pumpTimer_.start(static_cast<int>(std::min<qint64>(wait, 24 * 3600 * 1000)));
}

} // namespace brelvox
