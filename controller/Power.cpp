#include "Power.h"
#include "StateKeys.h"

#include "Controller.h"
#include "DialogueKit.h"
#include "Display.h"
#include "Errors.h"
#include "Startup.h"

#include <charconv>
#include <cstdio>

namespace brelvox {
namespace {

constexpr int kLowestFrequency = 37;
constexpr const char* kPowerOffPeer1 = "         DSC-Controller";
constexpr const char* kPowerOffPeer2 = "           POWER OFF";

void setDigits(Controller& c, bool enabled) {
    for (int d = 0; d <= 9; ++d)
        c.panel.setKey(digitKey(d), enabled);
}

} // namespace

void installPowerTimers(Controller& c) {
    c.installTimer(TimerId::Timer1, 1000, Timer1Timer);
    c.installTimer(TimerId::Timer2, 1000, Timer2Timer);
    c.installTimer(TimerId::Timer15, 3000, Timer15Timer);
}

// --- watch clock ---------------------------------------------------------

void ClockON(Controller& c) {
    c.timers.start(TimerId::Timer1);
}
void ClockOff(Controller& c) {
    c.timers.stop(TimerId::Timer1);
}

void Timer1Timer(Controller& c) {
    auto t = c.clock.now();
    if (c.state.UseSetClock) t += std::chrono::milliseconds(c.state.ClockOffsetMs);
    const std::string hms = formatHhNnSs(t);
    setMemoLine(c, 1, "     " + hms + " UTC");
    // While an acknowledgement is kept on the peer display, its clock stands.
    if (c.state.EntryCount != 254) c.panel.peer[1] = "       " + hms + "  UTC";
}

// --- alarm and tones -------------------------------------------------------

void BeepON(Controller& c) {
    auto& s = c.state;
    if (s.RadioControl) {
        // A controller that steers the radio tunes channel 70 itself and
        // sends at once, as if the learner had pressed Ent.
        s.Channel = 70;
        ShowChannel(c, "70");
        s.KeyCode = KeyCodes::Ent;
        c.routines.DOIT(c);
        return;
    }
    c.timers.start(TimerId::Timer2);
    s.BlinkPhase = true;
}

void Timer2Timer(Controller& c) {
    auto& s = c.state;
    const bool phase = s.BlinkPhase;
    c.panel.led = phase;
    s.BlinkPhase = !phase;
    if (s.BlinkText) c.panel.displayColor = phase ? TextColor::Silver : TextColor::Black;
    if (s.SimState != -6) AlarmTone(c);
}

void BeepOFF(Controller& c) {
    c.timers.stop(TimerId::Timer2);
    c.panel.led = false;
    c.panel.displayColor = TextColor::Black;
    c.state.BlinkText = false;
}

void AlarmTone(Controller& c) {
    if (c.state.SoundCard) {
        c.services.playWave(c.file("P1.wav"));
    } else {
        Sound(c, 1500, 70);
        NoSound(c);
    }
}

void KeyTone(Controller& c) {
    if (c.state.KeyBeep) AlarmTone(c);
}

void Sound(Controller& c, int frequencyHz, int durationMs) {
    if (durationMs < -1) throw RangeError("Bleeper: MSecs < -1");
    if (frequencyHz < kLowestFrequency)
        throw RangeError("Bleeper: Freq < " + std::to_string(kLowestFrequency));
    if (frequencyHz > 20000) throw RangeError("Bleeper: Freq > 20000");
    c.services.sound(frequencyHz, durationMs);
}

void NoSound(Controller& c) {
    c.services.noSound();
}

// --- reset -------------------------------------------------------------------

void ButtClick(Controller& c) {
    if (c.panel.peerNoticeVisible) c.routines.Image4Click(c);
    c.state.EntryActive = false;
    c.state.QuickSetMode = 0;
    ControllerReset(c);
}

void ControllerReset(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    auto& t = c.timers;

    BeepOFF(c);
    NoSound(c);
    t.stop(TimerId::Timer15);
    // Every working value of every dialogue, in one go.
    s.ClearDialogueValues();

    ClockON(c);
    p.setKey(Key::Rst, true);

    p.resetHintVisible = false;
    t.stop(TimerId::Timer13);
    // An answer still waiting for the peer's CLR ends with the call: a later
    // click there would otherwise confirm a distress alert nobody sent. The
    // peer station's notice is different: it stays until it is confirmed, so
    // its CLR must stay live (a power cycle resets without confirming it).
    p.peerClrEnabled = p.peerNoticeVisible;

    p.displayColor = TextColor::Black;
    p.peerColor = TextColor::Black;
    p.peerPanelSilver = true;

    LoadMemo(c, "[SCREEN1]");
    p.peer[0] = "       DSC on watch";

    s.ClearMenuFlags();

    for (const auto id :
         {TimerId::Timer3, TimerId::Timer2, TimerId::Timer4, TimerId::Timer6, TimerId::Timer7,
          TimerId::Timer8, TimerId::Timer9, TimerId::Timer10, TimerId::Timer11, TimerId::Timer12})
        t.stop(id);
    t.setInterval(TimerId::Timer12, 1000);
    t.setInterval(TimerId::Timer10, 2000);
    t.start(TimerId::Timer1);
    p.setKey(Key::Ent, true);

    c.WriteI(cdu::DistressNature, "");

    ReadMenuSettings(c);

    p.showAnimation(false);
    t.stop(TimerId::Animation);
    t.stop(TimerId::Timer5);

    if (s.RadioControl) {
        s.Channel = 16;
        ShowChannel(c, "16");
    }

    for (const char* key : {"CH", "typ", "msi", "prio"})
        c.WriteI(cdu::section::Safety, key, "");
    c.WriteI(cdu::WorkChannel, "");
    c.WriteI(cdu::ReplyChannel, "");
    p.exerciseBarVisible = true;
    for (int i = 1; i <= 10; ++i)
        c.WriteI(cdu::section::PROT, std::to_string(i), "");
    c.WriteI(cdu::ProtocolTypeCode, "");

    for (const auto k : {Key::Sos, Key::Clr, Key::Call, Key::Next})
        p.setKey(k, true);
    EnableDigits(c);
}

// --- power switch --------------------------------------------------------

void PSwitchChanged(Controller& c) {
    c.panel.powerOn = !c.panel.powerOn;
    if (c.panel.powerOn)
        PSwitchOn(c);
    else
        PSwitchOff(c);
}

void PSwitchOff(Controller& c) {
    c.flushWhenDone();
    c.panel.powerOn = false;
    ControllerReset(c);
    ApplyPowerOffState(c);
}

void ApplyPowerOffState(Controller& c) {
    auto& p = c.panel;
    ClockOff(c);
    setMemoLine(c, 0, "");
    LockKeypad(c);
    p.resetHintVisible = false;
    p.setKey(Key::Rst, false);
    p.solutionsEnabled = false;
    p.configEnabled = false;
    p.channelKeysEnabled = false;
    p.hotspotsEnabled = false;
    p.peer = {kPowerOffPeer1, kPowerOffPeer2};
    // A notice still waiting is confirmed once the device is on again.
    p.peerClrEnabled = false;
    c.state.ChannelText = "--";
    p.channelText = "--";
    p.powerOffHintVisible = true;
}

void PSwitchOn(Controller& c) {
    c.panel.powerOn = true;
    c.state.Channel = 105; // the power-on test counts its steps here
    setMemoLine(c, 0, "  modem test");
    c.timers.setInterval(TimerId::Timer15, 3000);
    c.timers.start(TimerId::Timer15);
}

void Timer15Timer(Controller& c) {
    auto& s = c.state;
    // The same timer paces the answers of the special calls; while no answer
    // is pending, its ticks belong to the power-on test.
    if (!(s.AcknKind == 0 || s.DialogStep == 0)) {
        c.routines.SpecialAnswerTick(c);
        return;
    }
    ++s.Channel;
    setMemoLine(c, 1, "  modem OK");
    if (s.Channel < 107) return;
    c.timers.stop(TimerId::Timer15);
    s.Channel = 0;
    auto& p = c.panel;
    p.solutionsEnabled = true;
    p.configEnabled = true;
    ControllerReset(c);
    p.channelKeysEnabled = true;
    p.hotspotsEnabled = true;
    ShowChannel(c, "16");
    p.powerOffHintVisible = false;
}

// --- radio channel ---------------------------------------------------------

void ShowChannel(Controller& c, const char* text) {
    c.state.ChannelText = text;
    c.panel.channelText = text;
}

namespace {

// The channel the digits show now, unless they show "Er".
void takeShownChannel(Controller& c) {
    auto& s = c.state;
    s.ChannelText = c.panel.channelText;
    if (s.ChannelText == "Er") return;
    int value = 0;
    const auto* end = s.ChannelText.data() + s.ChannelText.size();
    const auto [ptr, ec] = std::from_chars(s.ChannelText.data(), end, value);
    if (ec == std::errc() && ptr == end) s.Channel = value;
}

void showTwoDigits(Controller& c, int channel) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", channel);
    ShowChannel(c, text);
}

} // namespace

void ChannelUp(Controller& c) {
    auto& s = c.state;
    takeShownChannel(c);
    if (s.Channel > 87) s.Channel = 88;
    const int old = s.Channel;
    ++s.Channel;
    if (old < 28 || (s.Channel >= 60 && s.Channel <= 88)) {
        showTwoDigits(c, s.Channel);
    } else {
        ShowChannel(c, "Er");
        // Park just before the next valid channel, so the next Up shows it.
        s.Channel = s.Channel > 88 ? 89 : 59;
    }
}

void ChannelDown(Controller& c) {
    auto& s = c.state;
    takeShownChannel(c);
    if (s.Channel < 1) s.Channel = 1;
    const int old = s.Channel;
    --s.Channel;
    if ((old >= 2 && old <= 29) || (old >= 61 && old <= 89)) {
        showTwoDigits(c, s.Channel);
    } else {
        ShowChannel(c, "Er");
        if (s.Channel <= 0)
            s.Channel = 0;
        else if (s.Channel > 58)
            s.Channel = 29;
    }
}

void Hotspot1Click(Controller& c) {
    c.state.Channel = 16;
    ShowChannel(c, "16");
}

void Hotspot2Click(Controller& c) {
    c.state.Channel = 70;
    ShowChannel(c, "70");
}

// --- key groups --------------------------------------------------------------

void EnableDigits(Controller& c) {
    setDigits(c, true);
}
void DisableDigits(Controller& c) {
    setDigits(c, false);
}

void LockKeypad(Controller& c) {
    auto& p = c.panel;
    p.resetHintVisible = true;
    DisableDigits(c);
    for (const auto k : {Key::Clr, Key::Ent, Key::Next, Key::Call, Key::Sos})
        p.setKey(k, false);
    p.setKey(Key::Rst, true);
}

void AllKeysOff(Controller& c) {
    c.panel.resetHintVisible = false;
    c.panel.keyEnabled.fill(false);
}

} // namespace brelvox
