#pragma once
// The simulated controller: its shared state, what it shows, its timers, and
// the ports to the outside (clock, services, state file). Every key press and
// every timer tick enters through run(), the one place that turns an error
// into one message and tells the view to repaint.
#include "Clock.h"
#include "ControllerEvents.h"
#include "ControllerState.h"
#include "IniFile.h"
#include "MenuRoutines.h"
#include "PanelModel.h"
#include "ProgramFolders.h"
#include "Services.h"
#include "StateKeys.h"
#include "TimerBank.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brelvox {

class Controller {
public:
    Controller(ProgramFolders folders, TimerBank& timers, Clock& clock, Services& services);
    // Program files and the learner's files in one folder.
    Controller(std::string appDir, TimerBank& timerBank, Clock& clk, Services& svc)
        : Controller(ProgramFolders::oneFolder(std::move(appDir)), timerBank, clk, svc) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    ControllerState state;
    PanelModel panel;
    TimerBank& timers;
    Clock& clock;
    Services& services;
    IniFile ini; // "cdu.ini"
    // Filled by the wiring unit (StandardController); empty entries are
    // routines a test left out.
    MenuRoutines routines;
    // What the learner did (calls sent, replies, memories, settings), for
    // listeners such as the exercise check. Reporting changes nothing here.
    ControllerEvents events;

    // The folder of the program files as shipped.
    const std::string& AppDir() const { return folders_.program; }
    const ProgramFolders& folders() const { return folders_; }
    // The full path of a named file: the learner's files in the learner's
    // folder, everything else in AppDir.
    std::string file(std::string_view name) const { return folders_.path(name); }

    // Reads one value of "cdu.ini" into IniValue and returns a copy of it
    // (a copy: several reads often meet in one expression).
    std::string ReadI(std::string_view section, std::string_view key,
                      std::string_view defaultValue);
    void WriteI(std::string_view section, std::string_view key, std::string_view value);
    // The same for a named value (StateKeys.h), with its own fallback or another.
    std::string ReadI(const IniEntry& e) { return ReadI(e.section, e.key, e.fallback); }
    std::string ReadI(const IniEntry& e, std::string_view fallback) {
        return ReadI(e.section, e.key, fallback);
    }
    void WriteI(const IniEntry& e, std::string_view value) { WriteI(e.section, e.key, value); }

    // Runs one event handler: an error ends that handler and is reported
    // once; the view is told to repaint afterwards. Nested calls (a timer
    // firing inside a modal window opened by a key) are fine.
    void run(const std::function<void()>& handler);
    // The state file is on the disk when the running event ends (the file
    // is otherwise written behind it): before the learner may switch off,
    // leave for a module, or close.
    void flushWhenDone() { flushRequested_ = true; }

    // A key picture clicked (or its keyboard shortcut). A disabled key is
    // ignored: no tone, no change. Returns false for a key nobody handles.
    bool press(Key key);
    // Told after a key press of the learner has been handled (not the
    // presses a program step makes itself): the exercise mode starts a task
    // again after RST. Returns an id for removeKeyListener().
    int listenKeys(std::function<void(Key)> listener);
    void removeKeyListener(int id);
    // The power switch, the radio's hot spots and channel keys, the peer
    // station's CLR picture; disabled ones ignore the click.
    void click(PanelControl control);

    // Handlers of the timers, installed by the subsystems that own them.
    void setTimerHandler(TimerId id, std::function<void(Controller&)> handler);
    // The interval a timer starts with and its handler, in one step.
    void installTimer(TimerId id, Millis interval, std::function<void(Controller&)> handler) {
        timers.setInterval(id, interval);
        setTimerHandler(id, std::move(handler));
    }
    bool hasTimerHandler(TimerId id) const;

    // Pumps time: fires every due timer tick up to virtual time t.
    void advanceTo(Millis t) { timers.advanceTo(t); }

    void notifyChanged();

private:
    ProgramFolders folders_;
    std::array<std::function<void(Controller&)>, static_cast<std::size_t>(TimerId::Count)>
        timerHandlers_;
    int depth_ = 0;
    std::string saidReadFailure_; // the state file's read failure, once said
    bool flushRequested_ = false;
    std::vector<std::pair<int, std::function<void(Key)>>> keyListeners_;
    int nextKeyListener_ = 1;
};

} // namespace brelvox
