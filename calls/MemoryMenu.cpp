/*
 * Routes each pending key of the memory menu to one of three handlers, picked by the menu flags in
 * the controller state: the quick settings, browsing the call memories and sent calls, or the
 * detail view of one call. MemMenuState records what the display holds: 1 waits for a new call, 2
 * shows a memory slot, 3 shows a sent-call line, 4 views a sent call, 6 views a stored call. A
 * handler sets KeyCode to None once it has used a key; a key it leaves alone stays pending for
 * other handlers.
 */
#include "MemoryMenu.h"
#include "StateKeys.h"

#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

namespace brelvox {
namespace {

// Reads the entry "TC" followed by the slot number; a missing or non-numeric value gives 0, which
// the ENT branch of browse treats as a call that CALL cannot send.
int storedTypeCode(Controller& c, std::string_view section, int i) {
    return wholeNumber(c.ReadI(section, "TC" + std::to_string(i), "")).value_or(0);
}

void showSlot(Controller& c, int n) {
    auto& s = c.state;
    ShowMemorySlot(c, cdu::section::CallV, n);
    s.MemSlotShown = true;
    s.MemSlot = n;
    // State 2 plus an enabled CLR lets the next CLR clear exactly the slot recorded in MemSlot.
    s.MemMenuState = 2;
    c.panel.setKey(Key::Clr, true);
}

void nextSentCall(Controller& c) {
    auto& s = c.state;
    s.MemMenuState = 3;
    DisableDigits(c);
    // LogIndex cycles through 1 to 5: 5 becomes 1, 3 becomes 4, and 0 or any value above 5 also
    // becomes 1.
    s.LogIndex = static_cast<std::uint8_t>(s.LogIndex >= 5 ? 1 : s.LogIndex + 1);
    ShowSentCallListLine(c);
}

void openView(Controller& c, std::string_view section, int slot) {
    auto& s = c.state;
    s.ViewTypeCode = storedTypeCode(c, section, slot);
    s.ViewPageCount = detailPageCount(s.ViewTypeCode, s.ViewPageCount);
    // Each new view starts again at page 0, whatever page the previous view reached.
    s.ViewPage = 0;
}

void browse(Controller& c) {
    auto& s = c.state;
    const int digit = digitOfKeyCode(s.KeyCode);

    if (s.MemMenuOpened) {
        // The key 0 that opened the menu: it waits with no slot chosen, unless
        // a memory other than 0 was chosen when saving since the last reset.
        s.MemMenuOpened = false;
        if (s.StoreSlot != 0) {
            showSlot(c, 0);
        } else {
            ClockOff(c);
        }
        s.KeyCode = KeyCodes::None;
        return;
    }
    // Digits 0 to 9 jump straight to that memory slot.
    if (digit >= 0) {
        showSlot(c, digit);
        s.KeyCode = KeyCodes::None;
        return;
    }
    switch (s.KeyCode) {
    case KeyCodes::Clr: // CLR
        if (s.MemSlotShown) {
            ClearMemorySlot(c, cdu::section::CallV, s.MemSlot);
            // The key is used only when a slot is shown; otherwise CLR stays pending.
            s.KeyCode = KeyCodes::None;
        }
        break;
    case KeyCodes::Next: // NEXT
        if (s.MemSlotShown) {
            // The slots wrap from 9 back to 0.
            s.MemSlot = s.MemSlot >= 9 ? 0 : s.MemSlot + 1;
            ShowMemorySlot(c, cdu::section::CallV, s.MemSlot);
            s.MemMenuState = 2;
        } else {
            nextSentCall(c);
        }
        s.KeyCode = KeyCodes::None;
        break;
    case KeyCodes::Ent: // ENT
        if (s.MemMenuState == 1) {
            // A new call from the memory menu: the call menu takes this Ent.
            s.DialogStep = 10;
            s.CallListMenu = false;
            s.CallMenu = true;
            DisableDigits(c);
            c.panel.setKey(Key::Clr, false);
            c.panel.setKey(Key::Call, false);
            for (const auto k : {Key::Ent, Key::Next, Key::Rst})
                c.panel.setKey(k, true);
            s.CallFromMemMenu = true;
            c.routines.CallMenuKey(c);
        } else if (s.MemMenuState == 3) {
            s.MemMenuState = 4;
            s.CallListMenu = false;
            s.CallReviewMenu = true;
            LoadMemo(c, "[DRSI4]");
            s.KeyCode = KeyCodes::None;
            c.panel.setKey(Key::Ent, false);
            // The sent-call list counts from 1 and the CallWas entries from 0, so LogIndex 3 opens
            // entry 2.
            openView(c, cdu::section::CallWas, s.LogIndex - 1);
        } else if (s.MemMenuState == 2) {
            LoadMemo(c, "[callCC]");
            c.panel.setKey(Key::Clr, false);
            CopySlotToScratch(c, cdu::section::CallV, s.MemSlot);
            openView(c, cdu::section::CallV, s.MemSlot);
            // A prepared call is there to be sent: CALL sends it from its view.
            c.panel.setKey(Key::Call, s.ViewTypeCode != 0);
            s.MemMenuState = 6;
            s.CallListMenu = false;
            s.CallReviewMenu = true;
            s.KeyCode = KeyCodes::None;
        }
        break;
    default:
        break;
    }
}

void detailView(Controller& c) {
    auto& s = c.state;
    const int digit = digitOfKeyCode(s.KeyCode);
    if (s.MemMenuState == 0 && s.KeyCode == KeyCodes::Next) {
        // Next on the watch screen: the last sent calls, newest first.
        s.CallReviewMenu = false;
        s.CallListMenu = true;
        nextSentCall(c);
        s.KeyCode = KeyCodes::None;
        return;
    }
    // In the detail view a digit saves the shown call instead of choosing a slot.
    if (digit >= 0) {
        StoreFromView(c);
        return;
    }
    switch (s.KeyCode) {
    case KeyCodes::Next:
        if (s.MemMenuState == 4) {
            s.ViewSection = cdu::section::CallWas;
            s.MemSlot = s.LogIndex - 1;
        } else if (s.MemMenuState == 6) {
            s.ViewSection = cdu::section::CallV;
        }
        // In any other state NEXT only disables the digits.
        if (s.MemMenuState == 4 || s.MemMenuState == 6)
            ShowDetailPage(c);
        else
            DisableDigits(c);
        s.KeyCode = KeyCodes::None;
        break;
    case KeyCodes::Ent:
        EndDetailView(c);
        s.KeyCode = KeyCodes::None;
        break;
    case KeyCodes::Call:
        s.KeyCode = KeyCodes::None;
        c.routines.ResendLoggedCall(c);
        break;
    default:
        break; // CLR does nothing here
    }
}

void quickSettings(Controller& c) {
    auto& s = c.state;
    auto showMode = [&] { LoadMemo(c, "[AlmIEx" + std::to_string(s.QuickSetMode) + "]"); };
    auto settingScreen = [&](const char* section) {
        LoadMemo(c, section);
        ClockOff(c);
        DisableDigits(c);
        for (const auto k : {Key::Clr, Key::Call, Key::Next})
            c.panel.setKey(k, false);
    };
    switch (s.KeyCode) {
    // Code 10 opens the alarm mode setting. The stored mode counts only if it is a single
    // character from 0 to 3; anything else starts at 0. ListStep 12 marks that the mode was
    // loaded, and ENT writes it back only while ListStep is above 11.
    case 10: {
        ClockOff(c);
        DisableDigits(c);
        c.panel.setKey(Key::Clr, false);
        c.panel.setKey(Key::Call, false);
        c.panel.setKey(Key::Next, true);
        s.ListStep = 12;
        const std::string stored = c.ReadI(cdu::AlarmMode);
        const int mode =
            (stored.size() == 1 && stored[0] >= '0' && stored[0] <= '3') ? stored[0] - '0' : 0;
        s.QuickSetMode = mode;
        showMode();
        break;
    }
    case KeyCodes::Next:
        // The mode cycles through 0, 1, 2, 3 and back to 0.
        s.QuickSetMode = s.QuickSetMode >= 3 ? 0 : s.QuickSetMode + 1;
        showMode();
        break;
    case KeyCodes::Ent:
        if (s.ListStep > 11) c.WriteI(cdu::AlarmMode, std::to_string(s.QuickSetMode));
        ButtClick(c);
        break;
    case 30:
        settingScreen("[dspdim]");
        break;
    case 50:
        settingScreen("[LCDSU]");
        break;
    case 60:
        settingScreen("[SoundSU]");
        break;
    default:
        // Codes with no case here return without clearing KeyCode, so they stay pending.
        return;
    }
    s.KeyCode = KeyCodes::None;
}

} // namespace

void MemoryMenuKey(Controller& c) {
    const auto& s = c.state;
    // The checks run in a fixed order: quick settings win over the call list, and the call list
    // wins over the review.
    if (s.KeyCode == KeyCodes::None) return;
    if (s.QuickSetMenu) {
        quickSettings(c);
        return;
    }
    if (s.CallListMenu) {
        browse(c);
        return;
    }
    if (s.CallReviewMenu) detailView(c);
}

void StoreFromView(Controller& c) {
    // The save step is told the call comes from a detail view, not from the ready screen of a call
    // menu.
    handOverToSave(c, SaveSteps::FromDetailView);
}

} // namespace brelvox
