/*
 * Carries out the window's requests on the controller: the start screen and module transitions,
 * the position choice, and the configuration dialog. LoadConfiguration turns the stored values
 * into item indices, falling back to defaults. StoreConfiguration writes each index back to the
 * state file and mirrors it into the controller's state flags; it clamps the question count and
 * also passes it to the exercise file through WRM3.
 */
#include "WindowOperations.h"

#include "Controller.h"
#include "Display.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Startup.h"
#include "StateKeys.h"
#include "Text.h"

#include <algorithm>

namespace brelvox {

void ApplyPositionChoice(Controller& c, int item) {
    // Every item except 1, including an out-of-range one, loads the "[SOS6]" memo.
    if (item != 1) {
        LoadMemo(c, "[SOS6]");
        return;
    }
    // The navigator's position, or where it stands by default.
    const auto stored = [&](const IniEntry& e, const char* fallback) {
        const std::string v = c.ReadI(e);
        // A stored value is cut to its first 7 characters; an empty one shows the given default.
        return v.empty() ? std::string(fallback) : v.substr(0, 7);
    };
    const std::string lat = stored(cdu::GpsLatitude, "53:33N");
    const std::string lon = stored(cdu::GpsLongitude, "006:33E");
    setMemoLines(c, "    " + lat + "   " + lon, "edit: CLR  accept: ENT");
}

void OpenWorkspace(Controller& c) {
    c.panel.peerNoticeVisible = false;
    TBtn1Click(c);
}

void StartScreenShown(Controller& c) {
    c.state.AlertPrepared = false;
}

void LeaveToStartScreen(Controller& c) {
    RSTClick(c);
    StartScreenShown(c);
    ClockOff(c);
}

void PrepareForModule(Controller& c) {
    c.flushWhenDone();
    // The open peer notice is accepted before ButtClick resets the controller.
    if (c.panel.peerNoticeVisible) c.routines.Image4Click(c);
    ButtClick(c);
    ClockOff(c);
}

void ReturnFromModule(Controller& c) {
    if (c.panel.powerOn)
        ClockON(c);
    else
        ApplyPowerOffState(c);
}

void ProgramClosing(Controller& c) {
    c.flushWhenDone();
    ClockOff(c);
    // An empty value is written, so no position-time choice is left stored.
    c.WriteI(cdu::PositionTimeChoice, "");
}

void SetDisplayBold(Controller& c, bool bold) {
    c.panel.displayBold = bold;
}

namespace {

int storedIndex(Controller& c, const IniEntry& e, int fallback, int items) {
    const auto n = wholeNumber(c.ReadI(e, ""));
    // With items = 2, "1" gives 1, while "2", "x" or an empty value give the fallback.
    return (n && *n >= 0 && *n < items) ? *n : fallback;
}

} // namespace

int clampedMaxQuestions(int value) {
    // For example 0 becomes 1 and 200 becomes 159.
    return std::clamp(value, 1, 159);
}

void WRM3(Controller& c, int value) {
    // The learner's files are the other program's while it holds them.
    if (c.ini.readOnly()) return;
    IniFile exercises(c.file("aufgabe.gms"));
    // Only an existing exercise file is updated; none is created.
    if (exercises.exists()) exercises.write("MaxFrage", "F", std::to_string(value));
}

DeviceConfiguration LoadConfiguration(Controller& c) {
    DeviceConfiguration d;
    d.deviceType = storedIndex(c, cdu::ConfigDeviceType, 1, 2);
    d.keyBeep = storedIndex(c, cdu::ConfigKeyBeep, 0, 2);
    d.menus = storedIndex(c, cdu::ConfigMenus, 0, 2);
    d.sound = storedIndex(c, cdu::ConfigSoundCard, 1, 2);
    // A missing or non-numeric count reads as 0, which clampedMaxQuestions raises to 1 when it is
    // stored.
    d.maxQuestions = wholeNumber(c.ReadI(cdu::MaxQuestions, "")).value_or(0);
    // An empty printer choice means "prints"; anything else unknown, "does not".
    const std::string printer = c.ReadI(cdu::PrinterChoice);
    const auto printerIndex = wholeNumber(printer);
    // "" gives 0, "0" gives 0, "1" gives 1, and "7" or "x" give 1.
    d.printer = printer.empty()                                                ? 0
                : (printerIndex && (*printerIndex == 0 || *printerIndex == 1)) ? *printerIndex
                                                                               : 1;
    return d;
}

void StoreConfiguration(Controller& c, const DeviceConfiguration& d) {
    auto& s = c.state;
    c.WriteI(cdu::ConfigDeviceType, std::to_string(d.deviceType));
    // The index meanings differ: deviceType 0 sets RadioControl, keyBeep 0 turns the beep on, and
    // any sound index other than 0 selects the sound card.
    s.RadioControl = d.deviceType == 0;
    c.WriteI(cdu::ConfigMenus, std::to_string(d.menus));
    s.OldMenuMode = d.menus == 1;
    // This must follow the RadioControl update, because the caption is derived from it.
    c.panel.deviceCaption = deviceCaptionFor(s.RadioControl);
    c.WriteI(cdu::ConfigKeyBeep, std::to_string(d.keyBeep));
    s.KeyBeep = d.keyBeep == 0;
    c.WriteI(cdu::ConfigSoundCard, std::to_string(d.sound));
    s.SoundCard = d.sound != 0;
    // The count is clamped once, and that same value goes to the exercise file, the state file and
    // the running state.
    const int count = clampedMaxQuestions(d.maxQuestions);
    WRM3(c, count);
    c.WriteI(cdu::MaxQuestions, std::to_string(count));
    s.MaxQuestions = count;
    c.WriteI(cdu::PrinterChoice, std::to_string(d.printer));
}

} // namespace brelvox
