#include "Controller.h"

#include "KeyDispatch.h"
#include "Power.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace brelvox {

Controller::Controller(ProgramFolders folders, TimerBank& timerBank, Clock& clk, Services& svc)
    : timers(timerBank), clock(clk), services(svc), ini(folders.path("cdu.ini")),
      folders_(std::move(folders)) {
    timers.setDispatcher([this](TimerId id) {
        auto& handler = timerHandlers_[static_cast<std::size_t>(id)];
        if (!handler) return;
        run([&] { handler(*this); });
    });
#if defined(BRELVOX_STRICT_TIMERS)
    // A started timer that nobody handles is a wiring fault, not a feature:
    // stop at once with its name instead of ticking into nothing.
    timers.setStartCheck([this](TimerId id) {
        if (hasTimerHandler(id)) return;
        std::fprintf(stderr, "brelvox: %s started without a handler\n", timerName(id));
        std::abort();
    });
#endif
}

std::string Controller::ReadI(std::string_view section, std::string_view key,
                              std::string_view defaultValue) {
    state.IniValue = ini.read(section, key, defaultValue);
    return state.IniValue;
}

void Controller::WriteI(std::string_view section, std::string_view key, std::string_view value) {
    ini.write(section, key, value);
}

void Controller::run(const std::function<void()>& handler) {
    // One event, one replacement of the state file: a key press that writes
    // twenty entries rewrites the file once, and never leaves half a step.
    ini.hold();
    ++depth_;
    // A state file that cannot be read fails every write with the text of
    // the read: the event shows that text once.
    std::string reported;
    const auto report = [&](const std::string& text) {
        if (text == reported) return;
        reported = text;
        // A state file that stays unreadable is said once, not again at
        // every event that would write it.
        if (text == ini.standingReadFailure()) {
            if (text == saidReadFailure_) return;
            saidReadFailure_ = text;
        }
        services.reportError(text);
    };
    try {
        handler();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("Unbekannter Fehler");
    }
    --depth_;
    try {
        ini.release();
        if (depth_ == 0 && std::exchange(flushRequested_, false)) ini.flush();
    } catch (const std::exception& e) {
        report(e.what());
    }
    // Said also when the event only read.
    if (const auto failure = ini.takeReadFailure()) report(*failure);
    // A replacement written behind an earlier event is said at the next one.
    if (const auto failure = ini.takeWriteFailure()) report(*failure);
    // Read whole again: a new failure is a new one to say.
    if (ini.standingReadFailure().empty()) saidReadFailure_.clear();
    notifyChanged();
}

void Controller::notifyChanged() {
    ++panel.revision;
    if (panel.onChanged) panel.onChanged();
}

bool Controller::press(Key key) {
    if (!keyIsHandled(key)) return false;
    run([&] {
        if (!panel.keyEnabledFor(key)) return;
        dispatchKey(*this, key);
        // A copy: a listener may remove itself.
        const auto listeners = keyListeners_;
        for (const auto& [id, listener] : listeners)
            listener(key);
    });
    return true;
}

int Controller::listenKeys(std::function<void(Key)> listener) {
    keyListeners_.emplace_back(nextKeyListener_, std::move(listener));
    return nextKeyListener_++;
}

void Controller::removeKeyListener(int id) {
    std::erase_if(keyListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Controller::click(PanelControl control) {
    run([&] {
        auto& p = panel;
        switch (control) {
        case PanelControl::Power:
            PSwitchChanged(*this);
            break;
        case PanelControl::Hotspot16:
            if (p.hotspotsEnabled) Hotspot1Click(*this);
            break;
        case PanelControl::Hotspot70:
            if (p.hotspotsEnabled) Hotspot2Click(*this);
            break;
        case PanelControl::ChannelUp:
            if (p.channelKeysEnabled) ChannelUp(*this);
            break;
        case PanelControl::ChannelDown:
            if (p.channelKeysEnabled) ChannelDown(*this);
            break;
        case PanelControl::PeerClr:
            if (p.peerClrEnabled) routines.Image4Click(*this);
            break;
        }
    });
}

void Controller::setTimerHandler(TimerId id, std::function<void(Controller&)> handler) {
    timerHandlers_[static_cast<std::size_t>(id)] = std::move(handler);
}

bool Controller::hasTimerHandler(TimerId id) const {
    return static_cast<bool>(timerHandlers_[static_cast<std::size_t>(id)]);
}

} // namespace brelvox
