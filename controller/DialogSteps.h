#pragma once
// The steps of the dialogues (ControllerState::DialogStep) and the SimState
// values they use, by name, one namespace per menu family. The kernel's
// pre-dispatch rules name a few of them too, which is why they live here.
#include <cstdint>

namespace brelvox {

// The call menu: first screen, the two call-type lists, the working channel.
namespace CallSteps {
enum : std::uint8_t {
    FirstScreen = 10, // "[DRSI1]" after CALL on the watch screen
    TypeList1 = 20,   // selective / all ships / special / dialphone
    TypeList2 = 21,   // the special calls and the relays
    ChannelEntry = 30,
    PhoneHandover = 81,      // the telephone menu takes over
    GroupOrArea = 200,       // handed to the group and area calls
    PositionOrMedical = 230, // handed to the special calls
    PollingOrNeutral = 240,  // handed to the special calls
};
} // namespace CallSteps

// An all ships call from "ready to transmit" through its review pages.
namespace AllShipsSteps {
enum : std::uint8_t {
    Ready = 50,         // "[DRSI4]": CALL sends, NEXT reviews
    TypePage = 51,      // type of call; NEXT on the priority screen acts as ENT
    PriorityList = 60,  // paging the priorities
    PriorityShown = 61, // the stored priority is shown
    Transmit = 66,      // sent, waiting for ENT (or sent at once with radio control)
    CommTypePage = 70,
    Transmitting = 77,
    TelecommandPage = 80,
    ChannelPage = 90,
    LastTypePage = 100, // the type once more; ENT goes back to Ready
};
} // namespace AllShipsSteps

// A selective call: address, review pages, priority, received-alert pages.
namespace SelCallSteps {
enum : std::uint8_t {
    RelayAlertPages = 33, // the received alert a selective relay refers to
    Ready = 60,           // "[DRSI4]"
    PriorityList = 61,
    PagesAfterPriority = 62, // NEXT toggles telecommand and communication type
    TransmitWait = 64,       // sent, waiting for ENT after tuning
    AddressEntry = 100,      // the address typed into the MMSI template
    AddressComplete = 101,   // every place of the address typed
};
// SimState while the selective call is reviewed.
namespace Sim {
inline constexpr std::int8_t None = 0;
inline constexpr std::int8_t AddressAgain = 3; // ENT on a review page: take the address as it is
inline constexpr std::int8_t Reviewing = 5;
inline constexpr std::int8_t PriorityPage = 105;
} // namespace Sim
} // namespace SelCallSteps

// The working channel of a selective call.
namespace SelChannelSteps {
enum : std::uint8_t {
    Ready = 60,
    PriorityShown = 61,
    ChannelEntry = 80,    // "[SHIP1]"
    ChannelAccepted = 81, // "[SHIP2]"
    TransmitWait = 88,    // sent, waiting for ENT after tuning
};
} // namespace SelChannelSteps

// A distress relay composed in the call menu.
namespace RelaySteps {
enum : std::uint8_t {
    ShipEntry = 0,       // MMSI of the ship in distress
    TransmitWait = 106,  // sent, waiting for ENT after tuning
    Review = 107,        // details complete, review pages
    SentWait = 110,      // transmitted, waiting for ENT
    RadioTransmit = 128, // sent at once with radio control
    Transmitting = 200,  // transmission with details under way
};
} // namespace RelaySteps

// The reply to a received routine call.
namespace ReplySteps {
enum : std::uint8_t {
    CallShown = 14,     // the received call on the display; CALL answers
    Answering = 16,     // "[RUF1]" and the ready screen; CALL sends the reply
    ReadyToSend = 18,   // review page 4, or "[SOS2]" waiting for ENT after tuning
    ChannelShown = 20,  // "[RUF3]": ENT ends the dialogue
    ReviewPages = 30,   // review pages 1-3 of a refusal
    ReasonList = 40,    // "unable to comply" with its reasons
    WorkingChannel = 45 // the working channel page after a reason
};
// SimState of the reply.
namespace Sim {
inline constexpr std::int8_t NoChannelGiven = 100; // the caller named no working channel
inline constexpr std::int8_t ChannelEntry = 101;   // the working channel is being typed
} // namespace Sim
} // namespace ReplySteps

// A telephone call (dialphone).
namespace PhoneSteps {
enum : std::uint8_t {
    Start = 81,        // handed over by the call menu
    CoastStation = 82, // MMSI of the coast station
    DialNumber = 83,   // "[TEL1]"
    Ready = 84,        // ready to transmit, NEXT reviews, a digit stores the call
    Done = 20,
};
} // namespace PhoneSteps

// The group list as the group call uses it to take a group MMSI.
namespace GroupListSteps {
enum : std::uint8_t {
    NumberEntry = 203, // "[Group1]": the group MMSI is typed
    NumberTaken = 201, // handed back to the group call with the number on line 2
};
} // namespace GroupListSteps

// Polling, position request, medical transport and neutral craft calls. Each
// menu serves two calls on parallel steps: the first of the pair (position
// request, medical transport) on 230-233, the second (polling, neutral craft)
// on 240-243.
namespace SpecialSteps {
enum : std::uint8_t {
    PriorityList = 11, // the priority being chosen
    FirstChosen = 230, // chosen in list 2, waiting for ENT
    FirstEntry = 231,  // address or working channel typed
    FirstReady = 232,  // "[DRSI4]": CALL sends, NEXT reviews
    FirstAnswer = 233, // waiting for the answer
    SecondChosen = 240,
    SecondEntry = 241,
    SecondReady = 242,
    SecondAnswer = 243,
};
// SubState while these calls (and the group and area calls) are composed.
namespace Sub {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t GroupAreaReady = 5; // a digit stores the group or area call
inline constexpr std::uint8_t ChannelAgain = 77;  // the working channel typed anew
inline constexpr std::uint8_t ReviewFirst = 88;
inline constexpr std::uint8_t ReviewSecond = 99;
inline constexpr std::uint8_t TransmitWait = 100; // sent, waiting for ENT after tuning
} // namespace Sub
} // namespace SpecialSteps

// Group and geographic area calls.
namespace GroupAreaSteps {
enum : std::uint8_t {
    Chosen = 200,       // chosen in list 2, waiting for ENT
    Ready = 201,        // ready to transmit, review pages
    TransmitWait = 202, // sent, waiting for ENT after tuning
    Entry = 203,        // group number (group list) or corner position
    Answer = 205,       // transmitted, waiting for the answer
    Extent = 210,       // extent of the area
    Summary = 220,      // the area as one line
};
// SimState on the review pages that hand over to the selective-call menus.
namespace Sim {
inline constexpr std::int8_t PriorityPage = SelCallSteps::Sim::PriorityPage;
inline constexpr std::int8_t ChannelPage = SelCallSteps::Sim::Reviewing;
} // namespace Sim
} // namespace GroupAreaSteps
// A received distress alert: shown, replied to, acknowledged or relayed.
namespace ReceivedSteps {
enum : std::uint8_t {
    AlertShown = 71,      // " show: ENT  ackn: CALL"
    ReplyMenu = 51,       // "[MAY1]" after the first CALL
    TypePage = 72,        // the type-of-call page, or a reply chosen
    AcknConfirm = 73,     // the acknowledgement waits for ENT after tuning ("[SOS2]")
    AcknSent = 74,        // sent; the next ENT resets
    RelayAllSending = 77, // a relay to all ships under way with radio control
};
// ListStep once the acknowledgement was chosen with digit 4.
inline constexpr std::uint8_t AcknChosen = 99;
namespace Sim {
inline constexpr std::int8_t AcknArmed = -56; // "[MAY4]" shown: the next CALL sends
inline constexpr std::int8_t AlertList = 70;  // the received-alerts list is open
} // namespace Sim
} // namespace ReceivedSteps
// The device settings, the self tests and the date entry (ListStep values).
namespace SettingsSteps {
enum : std::uint8_t {
    SelfTestItem = 9,       // ENT on " selftest" (or 0, before any NEXT)
    AutoAcknShown = 100,    // "[aakt1]" with the stored flags
    ModemDone = 20,         // " modem ok" waiting for ENT
    DateEntryComplete = 99, // all fourteen digits typed, ENT reviews them
    KeyboardTest = 150,     // the first key of the keyboard test
    KeyboardTestDone = 163, // all thirteen keys pressed
    FirstDatePlace = 1,     // the date entry counts its digits 1..14
    LastDatePlace = 14,
};
} // namespace SettingsSteps

// QuickSetMode while a settings or self-test screen is shown.
namespace SettingsModes {
inline constexpr int None = 0;
inline constexpr int VersionShown = 21;
inline constexpr int AlarmPage1 = 51, AlarmPage2 = 52, AlarmPage3 = 53;
inline constexpr int AutoAcknBack = 79; // back on "[aakt1]" from a switch
inline constexpr int AutoAcknList = 80; // the kinds, paged with NEXT
inline constexpr int AutoAcknPolling = 81, AutoAcknPosition = 82, AutoAcknSelcall = 83;
inline constexpr int SwitchSelcall = 86, SwitchPolling = 87, SwitchPosition = 88;
inline constexpr int DisplayTestChosen = 100;
inline constexpr int DisplayPage1 = 110, DisplayTestEnd = 114;
inline constexpr int PrinterTestShown = 200;
inline constexpr int RadioControlShown = 251, RadioChannelEntered = 253;
} // namespace SettingsModes

// The save dialogue and the re-send of a stored call.
namespace SaveSteps {
enum : std::uint8_t {
    FromComposition = 0, // the call just composed is stored
    FromDetailView = 255 // the scratch copy of the detail view is stored
};
} // namespace SaveSteps
// ControllerState::MemMenuState in the two detail views.
namespace MemMenuStates {
inline constexpr int SentCallDetail = 4; // an entry of the sent-call log
inline constexpr int MemoryDetail = 6;   // a call memory (prepared call)
} // namespace MemMenuStates

} // namespace brelvox
