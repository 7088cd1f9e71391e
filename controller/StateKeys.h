#pragma once
// The values of the state file "cdu.ini" the controller reads and writes,
// each named once with its section, key and the value a read falls back to.
// Menus name these instead of repeating section and key literals, so a typo
// cannot silently create a second value.
#include <string_view>

namespace brelvox {

struct IniEntry {
    std::string_view section;
    std::string_view key;
    std::string_view fallback{};
};

namespace cdu {

inline constexpr IniEntry ReplyChannel{"CHAbeComp", "KK"};
inline constexpr IniEntry AreaAll{"GArea", "ALL"};
inline constexpr IniEntry AlarmMode{"IntExtOff", "OnOff", "0"};
inline constexpr IniEntry ConfigMenus{"Konfig", "B"};
inline constexpr IniEntry ConfigSoundCard{"Konfig", "SD"};
inline constexpr IniEntry ConfigKeyBeep{"Konfig", "TBeep"};
inline constexpr IniEntry ConfigDeviceType{"Konfig", "TYP"};
inline constexpr IniEntry MaxQuestions{"MaxFrage", "F", "5"};
inline constexpr IniEntry DistressNature{"Notfall", "TYP"};
inline constexpr IniEntry OwnMmsi{"ownMSI", "MSI"};
inline constexpr IniEntry PositionTimeChoice{"PosTime", "P"};
inline constexpr IniEntry PrinterChoice{"PrinterV", "DO", "1"};
inline constexpr IniEntry PositionLatitude{"Position", "1"};
inline constexpr IniEntry PositionLongitude{"Position", "2"};
inline constexpr IniEntry GpsLatitude{"PositionGPS", "1"};
inline constexpr IniEntry GpsLongitude{"PositionGPS", "2"};
inline constexpr IniEntry GpsTime{"PositionGPS", "3"};
inline constexpr IniEntry ProtocolLine3{"PROT", "3"};
inline constexpr IniEntry ProtocolLine7{"PROT", "7"};
inline constexpr IniEntry ProtocolLine8{"PROT", "8"};
inline constexpr IniEntry ProtocolTypeCode{"PROT", "TC"};
inline constexpr IniEntry RelayLatitude{"RelPos", "1"};
inline constexpr IniEntry RelayLongitude{"RelPos", "2"};
inline constexpr IniEntry RelayTime{"RelPos", "T"};
inline constexpr IniEntry SafetyChannel{"Safety", "CH"};
inline constexpr IniEntry SafetyAddress{"Safety", "msi"};
inline constexpr IniEntry SafetyPriority{"Safety", "prio"};
inline constexpr IniEntry SafetyType{"Safety", "typ"};
inline constexpr IniEntry ReceivedAlertMmsi{"SimNot", "msi"};
inline constexpr IniEntry ReceivedAlertTime{"SimNot", "time"};
inline constexpr IniEntry PhoneSituation{"TelRandom", "Sit", "0"};
inline constexpr IniEntry PositionTime{"Time", "UTC"};
inline constexpr IniEntry RelayPosition{"TMPNotSave", "POS"};
inline constexpr IniEntry RelayStationMmsi{"TMPNotSave", "RMSI"};
inline constexpr IniEntry RelayShipMmsi{"TMPNotSave", "SMSI"};
inline constexpr IniEntry WorkChannel{"WorkCH", "CH"};

// The geographic area of an area call: corner and extent as typed.
inline constexpr IniEntry AreaLatitude{"GArea", "N", "___"};
inline constexpr IniEntry AreaLongitude{"GArea", "E", "___"};
inline constexpr IniEntry AreaExtentNorthSouth{"GArea", "V"};
inline constexpr IniEntry AreaExtentEastWest{"GArea", "H"};
// Device settings
inline constexpr IniEntry AutoAcknowledgement{"AKN", "auto", "sel:0   pol:0   pos:0"};
inline constexpr IniEntry RadioControlTestChannel{"RCTest", "Z2", "CH  70"};
inline constexpr IniEntry SetDateTime{"AktTimeDate", "Wert"};

// Sections whose keys are built at run time (numbered slots and lines).
namespace section {
inline constexpr std::string_view NotDetail = "NotDetail";
// The received-alerts list: "EZ" + n and "ZZ" + n, its two display lines.
inline constexpr std::string_view SimNot = "SimNot";
inline constexpr std::string_view PROT = "PROT";
inline constexpr std::string_view Safety = "Safety"; // and "Safety1".."Safety10"
// The call memories (slots 0-9) and the log of the last sent calls.
inline constexpr std::string_view CallV = "CallV";
inline constexpr std::string_view CallWas = "CallWas";
} // namespace section

// Number memories, replies to routine calls and telephone calls.
inline constexpr IniEntry ReplyReason{"SimNot", "art"};     // "unable", "busy", ...
inline constexpr IniEntry PhoneCoastMmsi{"Telefon", "msi"}; // without blanks
inline constexpr IniEntry PhoneNumber{"Telefon", "NR"};     // as typed, with its "_" places
namespace section {
inline constexpr std::string_view MSIMEM = "MSIMEM"; // group and individual MMSIs
inline constexpr std::string_view TMEM = "TMEM";     // telephone numbers
} // namespace section

} // namespace cdu
} // namespace brelvox
