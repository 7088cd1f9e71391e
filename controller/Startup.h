#pragma once
// What the main window does for the controller when the program starts and
// when the learner opens the controller workspace.
namespace brelvox {

class Controller;

// Reads [Konfig] TYP, B, SD, TBeep and [MaxFrage] F into the settings and
// sets the device caption.
void ReadSettings(Controller& c);
// Only TYP and B: what the controller reset re-reads.
void ReadMenuSettings(Controller& c);
const char* deviceCaptionFor(bool radioControl);

// The controller's part of the main window's creation: the initial state of
// the simulation, written into the state file.
void FormCreate(Controller& c);

// The controller's part of switching from the start screen to the workspace.
void TBtn1Click(Controller& c);

} // namespace brelvox
