#pragma once
// What the program window asks of the controller, by name. The window runs
// each of them through the event runner (Controller::run, via its host), so
// the state file is written once per operation and the view repaints after
// it; the window itself never writes controller state.
#include <string>

namespace brelvox {

class Controller;

// "DSC - Controller" on the start screen: the workspace opens.
void OpenWorkspace(Controller& c);
// The start screen is shown again: a prepared alert is forgotten.
void StartScreenShown(Controller& c);
// "Inhalt": the controller is reset and its watch stops behind the start screen.
void LeaveToStartScreen(Controller& c);
// Before another module takes the screen: an open peer-station notice is
// accepted, the controller reset, the watch stopped.
void PrepareForModule(Controller& c);
// Back from a module: the watch runs again, or the device stays off.
void ReturnFromModule(Controller& c);
// The program closes: the watch stops, the position-time choice is forgotten.
void ProgramClosing(Controller& c);
// Bold display text, except at resolutions where it smears.
void SetDisplayBold(Controller& c, bool bold);

// OK in the position choice window: item 0 "no position entered yet" opens
// the entry without a stored position, item 1 "a GPS navigator is
// connected" shows the stored GPS position (or the navigator's default) for
// acceptance.
void ApplyPositionChoice(Controller& c, int item);

// The number of DSC exercise tasks as the controller keeps it, whatever a
// file or a caller says: the list of tasks drawn in a series holds no more.
int clampedMaxQuestions(int value);
// WRM3: the configured number of tasks goes into the exercise file too, when
// there is one.
void WRM3(Controller& c, int value);

// The configuration dialog's values, as item indices of its choices.
struct DeviceConfiguration {
    int deviceType = 1; // 0 steers the radio ("3817 R"), 1 does not
    int menus = 0;      // 0 new menus, 1 old menus
    int keyBeep = 0;    // 0 on, 1 off
    int sound = 1;      // 0 PC speaker, 1 sound card
    int printer = 1;    // 0 prints at the test, 1 does not
    int maxQuestions = 0;
};
// The stored configuration; a value that is empty, not a number or not one
// of the items reads as its default.
DeviceConfiguration LoadConfiguration(Controller& c);
// Stores the configuration and applies it to the running controller; the
// question count also goes into the exercise file when there is one.
void StoreConfiguration(Controller& c, const DeviceConfiguration& config);

} // namespace brelvox
