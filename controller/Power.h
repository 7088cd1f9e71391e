#pragma once
// Power, reset, the watch clock, the alarm, the key tone, the tone
// generator, the radio's channel display and the key groups.
namespace brelvox {

class Controller;

void installPowerTimers(Controller& c);

void ClockON(Controller& c);
void ClockOff(Controller& c);
void Timer1Timer(Controller& c);

void BeepON(Controller& c);
void BeepOFF(Controller& c);
void Timer2Timer(Controller& c);

void KeyTone(Controller& c);
// One alarm or key tone, whatever the key-beep setting says.
void AlarmTone(Controller& c);
void Sound(Controller& c, int frequencyHz, int durationMs);
void NoSound(Controller& c);

// The invisible reset button: accepts an open received-call notice first.
void ButtClick(Controller& c);
void ControllerReset(Controller& c);

void PSwitchChanged(Controller& c);
void PSwitchOff(Controller& c);
// What a switched-off controller shows: keys locked, radio dark, peer "POWER OFF".
void ApplyPowerOffState(Controller& c);
void PSwitchOn(Controller& c);
void Timer15Timer(Controller& c);

void ChannelUp(Controller& c);
void ChannelDown(Controller& c);
void Hotspot1Click(Controller& c);
void Hotspot2Click(Controller& c);
// Shows a two-character channel text on LCD1/LCD2.
void ShowChannel(Controller& c, const char* text);

void EnableDigits(Controller& c);
void DisableDigits(Controller& c);
void LockKeypad(Controller& c);
void AllKeysOff(Controller& c);

} // namespace brelvox
