#pragma once
// The call record: the protocol of the call being composed ("PROT"), the log
// of the last five sent calls ("CallWas"), the ten call memories ("CallV")
// and their scratch copy ("CallTmP"), all kept in the state file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brelvox {

class Controller;

// The thirteen fields of a stored call, in their stored order.
inline constexpr std::array<const char*, 13> kCallFields = {
    "MO", "MU", "Typ", "Tel", "MSI", "CH", "Pos", "Resp", "Prio", "SiD", "ToD", "TC", "SU"};

inline constexpr const char* kOwnMmsi = "211271430";
inline constexpr char kProtSeparator = '\xA7'; // "§"

// The n-th field (from 1) of text split at separator; the last runs to the end.
std::string FieldOf(std::string_view text, char separator, int n);

// The short form of a nature of distress ("fire, explosion" -> "fire, expl").
std::string abbreviatedNature(std::string_view nature);

// (W - length) / 2 + 1 blanks in front of a value of at most W characters.
std::string centred(std::string_view value, int width);

void RecordStep(Controller& c, std::uint8_t step);
void LogSentCall(Controller& c, std::uint8_t kind);
// Writes one step of the protocol as the composition would: its two lines.
void WriteProtocolStep(Controller& c, int step, std::string_view line1, std::string_view line2);
// The MMSI of the ship in distress of received alert LogIndex.
std::string ReceivedAlertShip(Controller& c);
// A received alert (LogIndex) relayed to all ships or, to the address in the
// working entries, to one station: logged as a distress relay of that
// alert, as a relay composed in the call menu is.
void LogReceivedAlertRelay(Controller& c, bool toAll);

void ShowMemorySlot(Controller& c, std::string_view section, int n);
void ClearMemorySlot(Controller& c, std::string_view section, int n);
void CopySlotToScratch(Controller& c, std::string_view section, int n);
void CopyScratchToSlot(Controller& c, std::string_view section, int n);

// Writes the composed call (protocol and working entries) into memory slot n
// of "CallV", as the save dialogue stores it.
void WritePreparedCall(Controller& c, int n);

// The two display lines of sent-call entry i (0..4).
std::array<std::string, 2> SentCallListLines(Controller& c, int i);
// Shows sent-call entry LogIndex - 1.
void ShowSentCallListLine(Controller& c);

// Pages of a detail view: the number of pages for a type code (0 for codes
// without a view), and one page of entry MemSlot of ViewSection.
int detailPageCount(int typeCode, int previous);
void ShowDetailPage(Controller& c);
// Leaves a detail view back to its list screen.
void EndDetailView(Controller& c);

} // namespace brelvox
