#pragma once
// The number memories opened with digit 9 on the watch screen (individual
// MMSIs, telephone numbers, group MMSIs, each entry with a name), the reply
// to a received routine call, and the composition of a telephone call. All
// of them are one key routine, NumberMemoryKey, guarded by seven menu flags.
//
// The group call takes its group MMSI from the group list in edit mode:
// openGroupMmsiEntry (DialogueKit.h) opens it, and the completed number
// comes back through GroupAreaKey with ENT at DialogStep 201.
namespace brelvox {
class Controller;

void installNumberMemoryTimers(Controller& c);
void NumberMemoryKey(Controller& c);

// The next entry of a list (1 again after the last) on the display.
void ShowGroupEntry(Controller& c);
void ShowMsiEntry(Controller& c);
void ShowTelEntry(Controller& c);
// One digit of an entry number typed in a list; ENT shows that entry.
void TypeEntryNumber(Controller& c, int digit);

// The reply's working channel 1 s after an accepted call was sent: "[RUF3]".
void Timer8Timer(Controller& c);
} // namespace brelvox
