#pragma once
// The pieces every menu dialogue of the controller is built from: the key
// codes by name, display line access, key groups, lists paged with NEXT, the
// priority lists, the MMSI and channel entry, the hand-over of a digit to the
// save dialogue, and review pages written as data. A new menu takes these
// instead of writing its own, so that one rule (say, how "7" becomes "07")
// lives in one place.
#include "PanelModel.h"
#include "StateKeys.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace brelvox {

class Controller;

// The values of ControllerState::KeyCode: what the key being handled is. A
// routine that has used the key sets it to None.
namespace KeyCodes {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Distress = 1;
inline constexpr std::uint8_t Call = 2;
inline constexpr std::uint8_t Clr = 4;
inline constexpr std::uint8_t Next = 5;
inline constexpr std::uint8_t Ent = 6;
// Digits 1..9 are 10..90, the digit 0 is 100 (see digitOfKeyCode).
constexpr std::uint8_t digit(int d) {
    return static_cast<std::uint8_t>(d == 0 ? 100 : d * 10);
}
} // namespace KeyCodes

// --- display ---------------------------------------------------------------------

// Display line i (0 or 1) as shown.
std::string line(const Controller& c, int i);
void setLine(Controller& c, int i, const std::string& text);
// Line 2 on the display and as the working copy the digit entry writes into.
void setWorkLine2(Controller& c, const std::string& text);

// --- keys ------------------------------------------------------------------------

void setKeys(Controller& c, std::initializer_list<Key> keys, bool on);

// A set of keys as bits, for tables of pages and steps.
using KeyMask = std::uint32_t;
constexpr KeyMask keyMask(std::initializer_list<Key> keys) {
    KeyMask m = 0;
    for (const auto k : keys)
        m |= KeyMask{1} << static_cast<unsigned>(k);
    return m;
}
void setKeys(Controller& c, KeyMask keys, bool on);
// Radio control tunes the radio to the DSC channel before a transmission.
void tuneChannel70(Controller& c);

// --- lists -----------------------------------------------------------------------

// Pages a list with NEXT: ListStep runs 1..n, then 1 again (also from any
// value out of range), and the item is returned.
const char* nextInList(Controller& c, std::span<const char* const> list);

// The priorities offered when a call's priority is edited, in paging order.
inline constexpr const char* kAllShipsPriorities[] = {"       shipmaster", "        urgency",
                                                      "        distress", "        routine",
                                                      "        safety"};
inline constexpr const char* kSelCallPriorities[] = {"       shipmaster", "        safety",
                                                     "        urgency", "        distress",
                                                     "        routine"};

// --- entry -----------------------------------------------------------------------

inline constexpr const char* kChannelTemplate = "       CH __";
inline constexpr int kFirstMmsiPlace = 4; // the first "_" of an MMSI template

// Loads a screen whose line 2 is an MMSI template and puts the entry cursor
// on its first place.
void loadMmsiTemplate(Controller& c, const char* section);
// A single channel digit means channel 0d; none at all leaves the template.
// Done before a channel is recorded, so the protocol, the log and a re-send
// never carry a half-typed "7_".
void completeChannelLine(Controller& c);
// CLR in an MMSI template: the digit typed last is open again.
void stepBackInEntry(Controller& c);

// --- saving ----------------------------------------------------------------------

// A digit in a ready or review state stores the call: every menu is closed
// and the save dialogue takes this very key. A detail view hands over with
// SaveSteps::FromDetailView, so that its scratch copy is stored.
void handOverToSave(Controller& c, std::uint8_t step = 0);

// --- review pages ----------------------------------------------------------------

// One page of a call's review, paged with NEXT. Either a screen of the script
// or two lines: line 1 as given, line 2 a fixed text or a stored value with a
// prefix (or centred in a width), with a fallback when the value is empty.
struct ReviewPage {
    const char* line1 = nullptr;
    const char* screen = nullptr; // a screen of the script instead of the two lines
    const char* fixed = nullptr;  // a fixed line 2
    IniEntry value{};             // the stored value line 2 shows
    const char* prefix = "";
    int centreIn = 0;          // centre the value in this many characters instead of the prefix
    const char* fallback = ""; // shown in place of an empty value
    KeyMask enable = 0;
    KeyMask disable = 0;
    bool digitsOff = false;
};

// Line 2 of a page as it would be shown.
std::string reviewLine2(Controller& c, const ReviewPage& page);
// Shows a page and sets its keys.
void showReviewPage(Controller& c, const ReviewPage& page);

// --- the group list as the group call's number entry -------------------------------

// Opens the group list in edit mode on "[Group1]" (DialogStep 203) for the
// group call. The number memories take the digits, CLR steps back, and ENT
// with nine digits clears GroupMemMenu, sets DialogStep 201 and calls
// GroupAreaKey with ENT; the group MMSI is then characters 4-12 of
// DisplayLine2. Nothing is written to the memory.
void openGroupMmsiEntry(Controller& c);

} // namespace brelvox
