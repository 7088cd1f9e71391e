/*
 * Turns a key press into the controller's response. dispatchKey picks the handler for the key.
 * Each handler plays the key tone, stores the key's code in state.KeyCode, and may set or clear
 * menu flags. It then calls the menu routines in a fixed order, some of them only while their menu
 * flag is set. Because a routine can change flags that later calls test, the order of the calls is
 * part of what each key does.
 */
#include "KeyDispatch.h"

#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Power.h"

#include <initializer_list>

namespace brelvox {
namespace {

// Whether the controller is idle, that is all menu flags are clear, when
// the given flags are not counted. Each key ignores its own set of flags.
bool idleIgnoring(const ControllerState& s, std::initializer_list<MenuFlag> ignored) {
    // Any set flag makes the controller busy unless it is in the ignored list; with only
    // QuickSetMenu set and QuickSetMenu ignored, the result is true.
    for (const auto flag : kAllMenuFlags) {
        if (!(s.*flag)) continue;
        bool skip = false;
        for (const auto i : ignored)
            skip = skip || i == flag;
        if (!skip) return false;
    }
    return true;
}

// Like idleIgnoring, but the flags passed over are those of kRelayFlags, plus QuickSetMenu when
// alsoQuickSet is true.
bool idleIgnoringRelayFlags(const ControllerState& s, bool alsoQuickSet) {
    for (const auto flag : kAllMenuFlags) {
        if (!(s.*flag)) continue;
        bool skip = alsoQuickSet && flag == &MenuFlags::QuickSetMenu;
        for (const auto r : kRelayFlags)
            skip = skip || r == flag;
        if (!skip) return false;
    }
    return true;
}

// The tail that most keys share: from the settings menu to the group calls.
void settingsMemoryGroupTail(Controller& c) {
    auto& s = c.state;
    auto& r = c.routines;
    if (s.SelfTestMenu || s.DateTimeMenu) r.SettingsMenuKey(c);
    if (s.QuickSetMenu || s.CallListMenu) r.MemoryMenuKey(c);
    // Tested only after the call above returns, so MemoryMenuKey runs a second time for this key
    // when CallReviewMenu is still set by then.
    if (s.CallReviewMenu) r.MemoryMenuKey(c);
    if (s.GroupCallMenu || s.AreaCallMenu) r.GroupAreaKey(c);
}

// A press of the distress key that does not reset still ends the settings
// menu and any self test in it, with the timers that pace the tests: a test
// left running would write its screens into the distress alert.
void stopSelfTests(Controller& c) {
    auto& s = c.state;
    if (!(s.SettingsMenu || s.SelfTestMenu || s.DateTimeMenu)) return;
    s.SettingsMenu = s.SelfTestMenu = s.DateTimeMenu = false;
    // The quick-set mode is cleared along with the three menu flags.
    s.QuickSetMode = 0;
    c.timers.stop(TimerId::Timer11); // the modem test
    c.timers.stop(TimerId::Timer12); // the display test's pages
    // The interval goes back to 1000 after the stop, so the next start of Timer12 runs at that
    // interval whatever the test had set.
    c.timers.setInterval(TimerId::Timer12, 1000);
}

// The poll-position and MedNeut menus get a key before DOIT and the other routines in every
// handler that calls this.
void specialCallsFirst(Controller& c) {
    if (c.state.PollPosMenu) c.routines.PollPosKey(c);
    if (c.state.MedNeutMenu) c.routines.MedNeutralKey(c);
}

} // namespace

// Sos 1, Call 2, Clr 4, Next 5, Ent 6, Rst 0 and D0 100; any other key counts from D1, e.g. D3 is
// two past D1, giving 10 * (2 + 1) = 30.
std::uint8_t keyCodeOf(Key key) {
    switch (key) {
    case Key::Sos:
        return 1;
    case Key::Call:
        return 2;
    case Key::Clr:
        return 4;
    case Key::Next:
        return 5;
    case Key::Ent:
        return 6;
    case Key::D0:
        return 100;
    case Key::Rst:
        return 0;
    default:
        return static_cast<std::uint8_t>(10 *
                                         (static_cast<int>(key) - static_cast<int>(Key::D1) + 1));
    }
}

// The inverse for digit keys only: 100 gives 0 and 30 gives 3, while 5 (Next) or 45 give -1.
int digitOfKeyCode(std::uint8_t keyCode) {
    if (keyCode == 100) return 0;
    if (keyCode >= 10 && keyCode <= 90 && keyCode % 10 == 0) return keyCode / 10;
    return -1;
}

// Every key ordered before Key::Count counts as handled.
bool keyIsHandled(Key key) {
    return key < Key::Count;
}

void dispatchKey(Controller& c, Key key) {
    switch (key) {
    case Key::Sos:
        sosClick(c);
        break;
    case Key::Call:
        CallClick(c);
        break;
    case Key::Clr:
        CLRClick(c);
        break;
    case Key::Rst:
        RSTClick(c);
        break;
    case Key::Next:
        NextClick(c);
        break;
    case Key::Ent:
        EntClick(c);
        break;
    case Key::D0:
        TClick(c, 0);
        break;
    default:
        TClick(c, static_cast<int>(key) - static_cast<int>(Key::D1) + 1);
        break;
    }
}

void TClick(Controller& c, int digit) {
    auto& s = c.state;
    auto& r = c.routines;
    KeyTone(c);
    // Set before any routine runs, so each routine below sees this digit's code.
    s.KeyCode = keyCodeOf(digitKey(digit));

    // A digit opens its menu only when the controller is otherwise idle; digits 1, 3, 5 and 6 all
    // open the quick-set menu.
    switch (digit) {
    case 1:
    case 3:
    case 5:
    case 6:
        if (idleIgnoringRelayFlags(s, false)) s.QuickSetMenu = true;
        break;
    case 2:
        if (idleIgnoring(s, {&MenuFlags::QuickSetMenu})) {
            s.SettingsMenu = true;
            ClockOff(c);
            r.AutoAcknShow(c);
            // A press that has just opened the settings menu ends here, so none of the routines
            // below see it.
            return;
        }
        break;
    case 4:
        if (idleIgnoringRelayFlags(s, true)) s.OwnPosTime = true;
        break;
    case 7:
        if (idleIgnoringRelayFlags(s, true)) {
            s.ReceivedAlertsMenu = true;
            s.SimState = 70;
        }
        break;
    case 8:
        if (idleIgnoringRelayFlags(s, true)) s.OwnIdMenu = true;
        break;
    case 9:
        if (idleIgnoringRelayFlags(s, true)) s.MmsiMemMenu = true;
        break;
    case 0:
        if (idleIgnoringRelayFlags(s, true)) {
            s.CallListMenu = true;
            s.MemMenuOpened = true;
        }
        break;
    default:
        break;
    }

    // Digit 9 calls NumberMemoryKey before DOIT, and digit 0 calls the memory routine first; every
    // other digit uses the order at the end.
    if (digit == 9) {
        specialCallsFirst(c);
        r.NumberMemoryKey(c);
        r.DOIT(c);
        r.CallMenuKey(c);
        settingsMemoryGroupTail(c);
        return;
    }
    if (digit == 0) {
        if (s.QuickSetMenu || s.CallListMenu) {
            // The memory menu state is set to 1 before MemoryMenuKey runs, so that routine starts
            // from it.
            s.MemMenuState = 1;
            r.MemoryMenuKey(c);
        }
        if (s.CallReviewMenu) r.MemoryMenuKey(c);
        specialCallsFirst(c);
        r.DOIT(c);
        r.NumberMemoryKey(c);
        r.CallMenuKey(c);
        if (s.SelfTestMenu || s.DateTimeMenu) r.SettingsMenuKey(c);
        if (s.GroupCallMenu || s.AreaCallMenu) r.GroupAreaKey(c);
        return;
    }
    specialCallsFirst(c);
    r.DOIT(c);
    r.NumberMemoryKey(c);
    r.CallMenuKey(c);
    // Only digit 7 reaches the received-alerts routine here, right after it opened that menu with
    // SimState 70.
    if (digit == 7) r.ReceivedAlertsKey(c);
    settingsMemoryGroupTail(c);
}

void T4Click(Controller& c) {
    TClick(c, 4);
}
void T4CLKClick(Controller& c) {
    T4Click(c);
}

void NextClick(Controller& c) {
    auto& s = c.state;
    auto& r = c.routines;
    KeyTone(c);
    s.KeyCode = KeyCodes::Next;
    // When idle apart from call review, Next opens call review; only the first press turns the
    // clock off and starts at slot 0, and later presses keep the slot.
    if (idleIgnoring(s, {&MenuFlags::CallReviewMenu})) {
        if (!s.CallReviewMenu) {
            ClockOff(c);
            s.MemSlot = 0;
        }
        s.CallReviewMenu = true;
    }

    // During a relay choice that was not reached from the alert list, Next closes the received
    // call and only the received-alerts routine sees it.
    if (s.RelayChoiceMenu && !s.FromAlertList) {
        s.ReceivedCallMenu = false;
        r.ReceivedAlertsKey(c);
        return;
    }

    if (s.GroupCallMenu || s.AreaCallMenu) r.GroupAreaKey(c);
    specialCallsFirst(c);
    r.NumberMemoryKey(c);
    r.DOIT(c);
    // On the all-ships priority screen Next does what Ent does.
    if (s.AllShipsMenu && c.panel.display[0] == "       priority" &&
        s.DialogStep == AllShipsSteps::TypePage)
        s.KeyCode = KeyCodes::Ent;
    // Runs after the swap above, so on that screen CallMenuKey takes the press as Ent.
    r.CallMenuKey(c);
    if (s.ReceivedAlertsMenu) r.ReceivedAlertsKey(c);
    if (s.SettingsMenu || s.SelfTestMenu || s.DateTimeMenu) r.SettingsMenuKey(c);
    if (s.QuickSetMenu || s.CallListMenu || s.CallReviewMenu) r.MemoryMenuKey(c);
    if (s.StoreCallMenu) r.StoreCallKey(c);
}

void NButtCClick(Controller& c) {
    NextClick(c);
}

void EntClick(Controller& c) {
    auto& s = c.state;
    auto& r = c.routines;
    KeyTone(c);
    s.KeyCode = KeyCodes::Ent;

    if (s.StoreCallMenu) r.StoreCallKey(c);
    specialCallsFirst(c);
    if ((s.GroupCallMenu || s.AreaCallMenu) && !s.GroupMemMenu) r.GroupAreaKey(c);

    // Ent while reviewing a selective call goes back to the address step; on the priority page at
    // Ready it moves on to the priority list.
    if (s.SimState == SelCallSteps::Sim::Reviewing && s.SelCallMenu) {
        s.DialogStep = SelCallSteps::AddressComplete;
        s.SimState = SelCallSteps::Sim::AddressAgain;
    }
    if (s.SimState == SelCallSteps::Sim::PriorityPage && s.SelCallMenu &&
        s.DialogStep == SelCallSteps::Ready)
        s.DialogStep = SelCallSteps::PriorityList;
    if (s.SimState == 0 && s.AllShipsMenu && s.DialogStep == AllShipsSteps::TypePage)
        s.DialogStep = AllShipsSteps::PriorityList;

    // Ent ends any position edit of a relay, clearing the mark, the relay details and the entry
    // together.
    if (s.PosEditMark) {
        s.PosEditMark = false;
        s.RelayDetails = false;
        s.PositionEntry = false;
    }
    if (s.RelayChoiceMenu) s.RelayChoiceMenu = false;

    r.NumberMemoryKey(c);
    r.DOIT(c);
    r.CallMenuKey(c);
    r.ReceivedAlertsKey(c);
    if (s.SettingsMenu || s.SelfTestMenu || s.DateTimeMenu) r.SettingsMenuKey(c);
    if (s.QuickSetMenu || s.CallListMenu || s.CallReviewMenu) r.MemoryMenuKey(c);

    // A received alert that digit 7 opened (SimState 70) is opened by Ent only after all routines
    // have run, and SimState returns to 0.
    if (s.SimState == 70 && s.ReceivedAlertsMenu) {
        s.ReceivedAlertsMenu = false;
        r.OpenReceivedAlert(c);
        s.SimState = 0;
    }
}

void CLRClick(Controller& c) {
    auto& s = c.state;
    auto& r = c.routines;
    s.KeyCode = KeyCodes::Clr;
    KeyTone(c);

    if (s.GroupCallMenu || s.AreaCallMenu) r.GroupAreaKey(c);
    if (s.CallListMenu) r.MemoryMenuKey(c);

    // CLR re-opens the position entry of a distress relay.
    if (s.RelayMode && !s.PosEditMark && s.DistressReady) {
        s.PositionEntry = true;
        s.DistressReady = false;
        s.PosEditMark = true;
    }

    if (s.StoreCallMenu) r.StoreCallKey(c);
    specialCallsFirst(c);
    r.DOIT(c);
    r.NumberMemoryKey(c);
    r.CallMenuKey(c);

    // With SimState -6 in the received-alerts menu, CLR opens the received alert; in every other
    // case the settings routine gets the key.
    if (s.ReceivedAlertsMenu && s.SimState == -6) {
        s.ReceivedAlertsMenu = false;
        r.OpenReceivedAlert(c);
    } else {
        r.SettingsMenuKey(c);
    }
}

void CallClick(Controller& c) {
    auto& s = c.state;
    auto& r = c.routines;
    KeyTone(c);
    s.KeyCode = KeyCodes::Call;

    if (s.GroupCallMenu || s.AreaCallMenu) {
        r.GroupAreaKey(c);
        return;
    }
    // The Call dialog restarts at its first screen unless one of these menus is open, which keep
    // their own step.
    if (!s.MedNeutMenu && !s.ReceivedCallMenu && !s.ReplyMenu && !s.PhoneMenu && !s.PollPosMenu)
        s.DialogStep = CallSteps::FirstScreen;

    r.DOIT(c);
    // The call menu opens after DOIT has run, when no flag other than the listed ones is set.
    if (idleIgnoring(s, {&MenuFlags::ReceivedAlertsMenu, &MenuFlags::RelayConfirm,
                         &MenuFlags::RelaySent, &MenuFlags::RelayConfirmShown,
                         &MenuFlags::RelayDetails, &MenuFlags::DateTimeMenu,
                         &MenuFlags::QuickSetMenu}))
        s.CallMenu = true;

    specialCallsFirst(c);
    r.CallMenuKey(c);
    r.NumberMemoryKey(c);
    r.ReceivedAlertsKey(c);
    if (s.SelfTestMenu) r.SettingsMenuKey(c);
    if (s.CallReviewMenu) r.MemoryMenuKey(c);
}

void sosClick(Controller& c) {
    auto& s = c.state;
    // The first press resets the controller; further presses (until the peer
    // station shows the alert) go straight on.
    if (!s.SosPressed) ButtClick(c);
    s.SosPressed = true;
    // Every SOS press ends a running self test, including presses that do not reset.
    stopSelfTests(c);

    ClockOff(c);
    BeepOFF(c);

    s.DistressMenu = true;
    s.DialogStep = 0;
    s.KeyCode = KeyCodes::Distress;
    c.panel.setKey(Key::Sos, false);
    c.panel.setKey(Key::Call, true);

    KeyTone(c);
    c.routines.DOIT(c);
}

void RSTClick(Controller& c) {
    ButtClick(c);
}

const char* keyName(Key key) {
    // Indexed by the Key value, so this order must follow the enum; any value past the end gives
    // "?".
    static constexpr const char* kNames[] = {"SOS", "CALL", "CLR", "RST", "NEXT", "ENT", "1", "2",
                                             "3",   "4",    "5",   "6",   "7",    "8",   "9", "0"};
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kNames) ? kNames[i] : "?";
}

// Names compare exactly, so "next" finds no key.
std::optional<Key> keyNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (name == keyName(static_cast<Key>(i))) return static_cast<Key>(i);
    return std::nullopt;
}

Key digitKey(int digit) {
    // Digits from 1 on count from D1: digitKey(4) is D1 plus 3.
    if (digit == 0) return Key::D0;
    return static_cast<Key>(static_cast<int>(Key::D1) + digit - 1);
}

} // namespace brelvox
