#pragma once
// The shared state of the controller: every variable and menu flag that the
// menu routines look at, by the names the behaviour gives them. The routines
// exchange nothing else (besides the display and the state file), so one
// struct, passed by reference, is the whole of it.
#include <array>
#include <cstdint>
#include <string>

namespace brelvox {

// The 40 menu flags. Each says that one menu or one dialogue step is active;
// the watch screen is shown when none is set.
struct MenuFlags {
    // distress alert
    bool DistressMenu = false, NatureMenu = false, PositionEntry = false, TimeConfirm = false,
         DistressReady = false, OwnPosTime = false, PositionConfirm = false;
    // memories and quick settings
    bool QuickSetMenu = false, CallListMenu = false, CallReviewMenu = false;
    // call menu
    bool CallMenu = false, OwnIdMenu = false, AllShipsMenu = false, TransmitMenu = false,
         SelCallMenu = false, RelayCallMenu = false, SelChannelMenu = false;
    // special calls
    bool PollPosMenu = false, MedNeutMenu = false, GroupCallMenu = false, AreaCallMenu = false;
    // received calls, then the six relay flags in their order
    bool ReceivedCallMenu = false, ReceivedAlertsMenu = false;
    bool RelayChoiceMenu = false, RelayAllMenu = false, RelayConfirm = false, RelaySent = false,
         RelayConfirmShown = false, RelayDetails = false;
    // number memories and replies
    bool MmsiMemMenu = false, MsiMemMenu = false, TelMemMenu = false, NameEntryMenu = false,
         GroupMemMenu = false, ReplyMenu = false, PhoneMenu = false;
    // save-call dialogue
    bool StoreCallMenu = false;
    // device settings
    bool SettingsMenu = false, SelfTestMenu = false, DateTimeMenu = false;
};

using MenuFlag = bool MenuFlags::*;

inline constexpr std::array<MenuFlag, 40> kAllMenuFlags = {
    &MenuFlags::DistressMenu,      &MenuFlags::NatureMenu,         &MenuFlags::PositionEntry,
    &MenuFlags::TimeConfirm,       &MenuFlags::DistressReady,      &MenuFlags::OwnPosTime,
    &MenuFlags::PositionConfirm,   &MenuFlags::QuickSetMenu,       &MenuFlags::CallListMenu,
    &MenuFlags::CallReviewMenu,    &MenuFlags::CallMenu,           &MenuFlags::OwnIdMenu,
    &MenuFlags::AllShipsMenu,      &MenuFlags::TransmitMenu,       &MenuFlags::SelCallMenu,
    &MenuFlags::RelayCallMenu,     &MenuFlags::SelChannelMenu,     &MenuFlags::PollPosMenu,
    &MenuFlags::MedNeutMenu,       &MenuFlags::GroupCallMenu,      &MenuFlags::AreaCallMenu,
    &MenuFlags::ReceivedCallMenu,  &MenuFlags::ReceivedAlertsMenu, &MenuFlags::RelayChoiceMenu,
    &MenuFlags::RelayAllMenu,      &MenuFlags::RelayConfirm,       &MenuFlags::RelaySent,
    &MenuFlags::RelayConfirmShown, &MenuFlags::RelayDetails,       &MenuFlags::MmsiMemMenu,
    &MenuFlags::MsiMemMenu,        &MenuFlags::TelMemMenu,         &MenuFlags::NameEntryMenu,
    &MenuFlags::GroupMemMenu,      &MenuFlags::ReplyMenu,          &MenuFlags::PhoneMenu,
    &MenuFlags::StoreCallMenu,     &MenuFlags::SettingsMenu,       &MenuFlags::SelfTestMenu,
    &MenuFlags::DateTimeMenu};

inline constexpr std::array<MenuFlag, 6> kRelayFlags = {
    &MenuFlags::RelayChoiceMenu, &MenuFlags::RelayAllMenu,      &MenuFlags::RelayConfirm,
    &MenuFlags::RelaySent,       &MenuFlags::RelayConfirmShown, &MenuFlags::RelayDetails};

// The working values of the dialogues. The controller reset clears all of
// them in one statement, so a value added here cannot be forgotten there;
// values that must survive the reset belong in ControllerState instead.
struct DialogueValues {
    // Key dispatch
    std::uint8_t KeyCode = 0; // distress 1, Call 2, CLR 4, Next 5, Ent 6, digits 10..90, 0 = 100
    std::uint8_t DialogStep = 0;
    std::uint8_t ListStep = 0;
    std::int8_t SimState = 0;
    bool RelayMode = false;
    bool PosEditMark = false;
    bool FromAlertList = false;
    std::uint8_t EntryCount = 0; // characters typed into a template; 254 holds the peer display

    bool CallReady = false;
    // Where a distress relay stands: "corr" while an MMSI is typed, "\xA7\xA7\xA7\xA7\xA7"
    // while the distress alert's nature and position entry works for it,
    // "lookmaysel" when it is ready for review.
    std::string CallWorkText;
    std::string CallIndexText; // emptied with it when a relay is sent
    int PhonePage = 0;
    bool RelayAddrSet = false;
    int MemSlot = 0;
    int Timer9Mode = 0;
    int StoreSlot = 0;
    int OverwriteArmed = 0; // 10 once the learner confirmed overwriting an occupied slot
    int AlertArmed = 0;
    int MemMenuState = 0;
    int ViewTypeCode = 0;
    int ViewPage = 0;
    int ViewPageCount = 0;
    bool CallFromMemMenu = false;
    bool ResendCall = false;
    bool MemSlotShown = false;
    std::uint8_t LoggedKind = 0; // the kind of the last log entry of this transmission
    // The group call (51) or area call (52) whose priority or working channel
    // the selective-call menus are editing for it; 0 when they edit their own.
    std::uint8_t HandedOverCall = 0;
    int AcknKind = 0;
    bool OwnPosMode = false;
    bool AlertPrepared = false;
    bool RelayReceived = false;
    bool MemEditMode = false;
    bool AlertSent = false;
    bool PageFlag = false;
    bool BlinkText = false;
    bool ChoiceMade = false;
    bool PeerBlinkPhase = false;
    bool ReplyKeyOne = false;

    // Number memories, replies to routine calls and telephone calls
    std::uint8_t MemIndex = 0; // menu screen 0..3, or the entry shown (1..25, group 1..5)
    bool IndexTyped = false;   // an entry number was typed into MemIndex; ENT shows it
    int TypedDigit1 = 0, TypedDigit2 = 0;
    std::uint8_t LetterStep = 0;    // 0..4 in a letter cycle, 100 before the first NEXT
    std::uint8_t LastLetterKey = 0; // key code of the letter key typed last, 0 for none
    bool ReasonListActive = false;
    // A sub-step shared by the telephone call (10 on its first review page)
    // and the special, group and area calls (SpecialSteps::Sub).
    int SubState = 0;
    // Received distress alerts
    std::uint8_t RelayChoiceStep = 0; // 1 relay to all ships, 2 selective relay
    // Device settings: the last complete date and time entry (digits as
    // typed), the time of day of the clock in use when a date screen was
    // built, and the working copy of the automatic-acknowledgement flags.
    // EnteredMinute also marks the radio input test's two screens.
    std::string EnteredDay, EnteredMonth, EnteredYear, EnteredHour, EnteredMinute;
    std::string EnteredDateTime; // "dd.mm.yyyy hh:mm:ss"
    std::string ClockTimeText;
    std::string AutoAcknText;

    bool operator==(const DialogueValues&) const = default;
};

struct ControllerState : MenuFlags, DialogueValues {
    // Key dispatch (the dialogue's own values are in DialogueValues)
    bool SosPressed = false;

    // Display and template entry
    std::string DisplayLine1, DisplayLine2; // at most 35 characters
    std::uint8_t TemplatePos = 0;

    // The result of the last read of the state file (at most 80 characters).
    std::string IniValue;

    // Settings
    bool RadioControl = false;
    bool OldMenuMode = false;
    bool KeyBeep = false;
    bool SoundCard = true;
    int MaxQuestions = 5;

    // Power, clock, alarm, radio
    int Channel = 16;
    std::string ChannelText = "16";
    bool UseSetClock = false;
    std::int64_t ClockOffsetMs = 0; // the set clock minus the computer's clock
    bool BlinkPhase = false;

    // Working values kept across the reset: only the reset button clears them.
    bool EntryActive = false;
    // The alarm mode being chosen in the quick settings (0..3), or the
    // sub-state of a settings or self-test screen (SettingsModes).
    int QuickSetMode = 0;

    // Call record and memory menu
    std::uint8_t ProtTypeCode = 0; // type code of the call being composed; survives the reset
    std::uint8_t LogIndex =
        0; // sent-call list position, 1..5 (entry LogIndex - 1); survives the reset
    std::string ViewSection;    // "CallWas" or "CallV" in a detail view
    bool MemMenuOpened = false; // the key 0 that is being handled opened the memory menu

    // Distress alert
    std::uint8_t TimeEntered = 0; // 199 once a position time was accepted; survives the reset
    std::string PosLine, TimeText;

    // Entry check of MMSI and number templates
    int EntryCursor = 0;
    bool EntryOpen = false;

    // Call menu and acknowledgements
    bool RelayToAll = false;  // the relay chosen in list 2 goes to all ships
    std::string CallTypeText; // the type of call as the transmit line shows it
    // The peer display kept across the reset that ends a distress relay;
    // the reset must not clear them, the answer shows them again after it.
    std::array<std::string, 2> SavedPeerLines{};

    void ClearMenuFlags() { static_cast<MenuFlags&>(*this) = MenuFlags{}; }
    void ClearDialogueValues() { static_cast<DialogueValues&>(*this) = DialogueValues{}; }
};

} // namespace brelvox
