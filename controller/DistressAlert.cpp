/*
 * Runs the distress alert dialogue: choosing the nature of distress, entering or confirming the
 * position and its time, arming the alert and transmitting it, with relay and own-position
 * variants. DOIT hands the current KeyCode to a series of blocks, each guarded by one state flag.
 * A block that uses the key sets KeyCode to None, so the blocks after it see nothing. A block that
 * only changes flags lets the same key reach the next block in that pass. Positions and times move
 * between the screens and the stored values through ReadI and WriteI, and Timer3 and Timer4 finish
 * the transmission and the arming after a delay.
 */
#include "DistressAlert.h"
#include "StateKeys.h"
#include "WindowOperations.h"

#include "CallRecord.h"
#include "Controller.h"
#include "DialogueKit.h"
#include "Display.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

namespace brelvox {
namespace {

constexpr const char* kEditAccept = "edit: CLR  accept: ENT";

// The natures of distress in list order, as line 2 shows them.
constexpr const char* kNatures[] = {
    "    fire, explosion",   "       flooding",      "       collision",      "       grounding",
    "  danger of capsizing", "        sinking",      "  disabled and adrift", "    abandoning ship",
    "     piracy attack",    "   person over board", "     undesignated"};

// Characters from..to (1-based, inclusive) of a text, as far as it reaches.
std::string chars(const std::string& text, std::size_t from, std::size_t to) {
    // Both ends are 1-based, and a range past the end is cut there: chars("53:12N", 3, 10) is
    // ":12N". A start beyond the text gives an empty string.
    if (from > text.size()) return {};
    return text.substr(from - 1, to - from + 1);
}

char charAt(const std::string& text, std::size_t pos) {
    // The place is 1-based; a place past the end yields '\0'.
    return pos <= text.size() ? text[pos - 1] : '\0';
}

// A position line with an unfinished template says so in its first 15 characters.
std::string withNoPosition(std::string text, const char* replacement) {
    // Both replacement texts given to this are 15 characters long, so the line keeps its length.
    // For example, " 53:12N  ___:___  12:30" has a "_" in its missing longitude, so it becomes "
    // no position " followed by the rest from place 16 on.
    if (text.find('_') != std::string::npos)
        text.replace(0, std::min<std::size_t>(15, text.size()), replacement);
    if (text.size() > kDisplayLineMax) text.resize(kDisplayLineMax);
    return text;
}

// Clock time as hh:nn, shifted by ClockOffsetMs when UseSetClock is on.
std::string nowHhNn(Controller& c) {
    auto t = c.clock.now();
    if (c.state.UseSetClock) t += std::chrono::milliseconds(c.state.ClockOffsetMs);
    return formatHhNn(t);
}

// Puts "_" back at a place of a template line, in the working copy and on
// the display, so the next digit goes there again.
void clearPlace(Controller& c, int lineIndex, std::size_t pos) {
    std::string& work = lineIndex == 0 ? c.state.DisplayLine1 : c.state.DisplayLine2;
    work = replaceAt(work, pos, '_', kDisplayLineMax);
    setLine(c, lineIndex, work);
}

// These are exactly the seven flags DOIT tests, so after this call DOIT ignores keys until one of
// them is set again.
void clearAlertFlags(ControllerState& s) {
    s.DistressMenu = s.NatureMenu = s.PositionEntry = s.TimeConfirm = s.DistressReady =
        s.OwnPosTime = s.PositionConfirm = false;
}

void startAnimationAndPeer(Controller& c) {
    c.panel.showAnimation(true);
    c.timers.setInterval(TimerId::Timer5, 3500);
    c.timers.start(TimerId::Timer5);
}

// The alert is armed: the distress key (new menus) or Call (old menus) sends it.
void arm(Controller& c) {
    // Old menus show [SOS10] and wait for Call. New menus show [SOSXX100] and set AlertSent, so
    // the next distress key takes the transmission branch of distressMenuBlock.
    auto& s = c.state;
    RecordStep(c, 8);
    if (s.OldMenuMode) {
        LoadMemo(c, "[SOS10]");
        c.panel.setKey(Key::Call, true);
    } else {
        LoadMemo(c, "[SOSXX100]");
        s.AlertSent = true;
        c.panel.setKey(Key::Sos, true);
    }
}

void afterArming(Controller& c) {
    auto& s = c.state;
    // 69 is the value distressMenuBlock tests to hand a digit to the save dialogue. Leaving only
    // DistressMenu set routes every later key there, and AlertPrepared makes the ENT after the
    // transmission show the "transmitting" screen.
    s.AlertArmed = 69;
    clearAlertFlags(s);
    s.DistressMenu = true;
    s.AlertPrepared = true;
    c.panel.setKey(Key::Ent, false);
    EnableDigits(c);
}

// --- block 1: the distress key, the distress menu, the transmission ----------

void transmitWithAlarm(Controller& c) {
    auto& s = c.state;
    // DialogStep 1 makes the next ENT count as the transmission's ENT in distressMenuBlock.
    s.DialogStep = 1;
    if (!s.RadioControl) LoadMemo(c, "[SOS2]");
    BeepON(c);
}

void distressMenuBlock(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    // Negative for a key that is not a digit, which the default branch uses to ignore such keys.
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Distress:
        // Once the alert is armed, this key transmits it. In old menus Call does that instead, so
        // the distress key is ignored here.
        if (s.AlertSent) {
            if (s.OldMenuMode) break;
            s.DialogStep = 1;
            if (!s.RadioControl) LoadMemo(c, "[SOS2]");
            LogSentCall(c, 6);
            p.setKey(Key::Call, false);
            p.setKey(Key::Next, false);
            p.setKey(Key::Ent, true);
            s.PageFlag = false;
            // With radio control the alarm continues at once as Ent; the keys
            // are set first so that the transmission finds them as it would.
            BeepON(c);
        } else {
            // A new distress alert: whatever was logged before is another call.
            s.LoggedKind = 0;
            p.setKey(Key::Next, false);
            if (s.OldMenuMode) {
                LoadMemo(c, "[SOS1A]");
                RecordStep(c, 55);
            } else {
                LoadMemo(c, "[SOS1]");
            }
            DisableDigits(c);
            p.setKey(Key::Clr, false);
            // New menus turn the distress key off and start Timer4. After 2 s, Timer4Timer sounds
            // the alarm, shows [SOS100] and sets AlertSent, so only a press after that delay
            // transmits. An ENT with DialogStep 0 stops the timer and opens the nature list
            // instead.
            if (!s.OldMenuMode) {
                p.setKey(Key::Sos, false);
                p.setKey(Key::Call, false);
                c.timers.setInterval(TimerId::Timer4, 2000);
                c.timers.start(TimerId::Timer4);
            }
        }
        break;
    case KeyCodes::Call:
        // Only the old menus send with Call; in new menus this key is ignored here.
        if (!s.OldMenuMode) break;
        p.setKey(Key::Ent, false);
        LogSentCall(c, 6);
        p.setKey(Key::Call, false);
        p.setKey(Key::Next, false);
        p.setKey(Key::Ent, true);
        // Sent from the review pages: their ENT would otherwise take the
        // transmission's ENT (sent at once with radio control) as "back".
        s.PageFlag = false;
        transmitWithAlarm(c);
        break;
    case KeyCodes::Next: {
        // Pages 0 to 4 are shown in turn, and a ListStep beyond 4 starts over at 0. PageFlag makes
        // the next ENT leave the pages.
        if (s.ListStep > 4) s.ListStep = 0;
        const int entry = s.ListStep++;
        s.PageFlag = true;
        if (entry == 0) {
            LoadMemo(c, "[SOS200]");
            p.setKey(Key::Ent, true);
            p.setKey(Key::Call, false);
            DisableDigits(c);
        } else if (entry == 1) {
            const std::string nature = c.ReadI(cdu::DistressNature);
            setLine(c, 0, "   nature of distress");
            setLine(c, 1, "     " + (nature.empty() ? std::string("undesignate") : nature));
        } else if (entry == 2) {
            setLine(c, 0, "   distress position");
            s.TimeText = c.ReadI(cdu::PositionTime);
            s.PosLine = c.ReadI(cdu::GpsLatitude);
            if (s.PosLine.empty()) {
                setLine(c, 1, "      no position");
            } else {
                std::string lon = c.ReadI(cdu::GpsLongitude);
                // A missing longitude becomes the template "___:___". Its "_" makes withNoPosition
                // replace the start of the line with "no position".
                if (lon.empty()) lon = "___:___";
                setLine(c, 1,
                        withNoPosition(" " + s.PosLine + "  " + lon + "  " + s.TimeText,
                                       "   no position "));
            }
        } else if (entry == 3) {
            LoadMemo(c, "[DRSI6]");
        } else {
            // The last page returns to the ready screen and turns the send keys and digits on
            // again.
            if (s.OldMenuMode) {
                LoadMemo(c, "[SOS1A]");
            } else {
                LoadMemo(c, "[SOS201]");
                p.setKey(Key::Sos, true);
            }
            for (const auto k : {Key::Call, Key::Ent})
                p.setKey(k, true);
            EnableDigits(c);
        }
        break;
    }
    case KeyCodes::Ent:
        // While paging, ENT goes back to the ready screen and resets ListStep, so the next NEXT
        // starts again on page 0.
        if (s.PageFlag) {
            LoadMemo(c, s.OldMenuMode ? "[SOS1A]" : "[SOSXX100]");
            s.PageFlag = false;
            p.setKey(Key::Ent, false);
            s.ListStep = 0;
        } else if (s.DialogStep == 1) {
            p.setKey(Key::Ent, false);
            // Without a prepared alert: show [SOS3] and log the call; Timer3 shows the closing
            // screen after 3 s.
            if (!s.AlertPrepared) {
                LoadMemo(c, "[SOS3]");
                BeepOFF(c);
                c.timers.setInterval(TimerId::Timer3, 3000);
                c.timers.start(TimerId::Timer3);
                LogSentCall(c, 6);
                startAnimationAndPeer(c);
            } else {
                setLine(c, 0, "      transmitting");
                c.ReadI(cdu::DistressNature);
                if (s.IniValue.size() <= 12)
                    TrimmString(c);
                else
                    TrimmString2(c);
                setLine(c, 1, "distress " + s.IniValue);
                startAnimationAndPeer(c);
                BeepOFF(c);
                c.timers.setInterval(TimerId::Timer3, 3000);
                c.timers.start(TimerId::Timer3);
            }
        } else if (s.DialogStep == 0) {
            // ENT on the first distress screen opens the nature list. Stopping Timer4 keeps the
            // new-menu alarm from arming the alert meanwhile.
            LoadMemo(c, "[SOS5]");
            p.setKey(Key::Call, false);
            p.setKey(Key::Next, true);
            s.DistressMenu = false;
            s.NatureMenu = true;
            s.ListStep = 0;
            if (!s.OldMenuMode) {
                c.timers.stop(TimerId::Timer4);
                p.setKey(Key::Sos, false);
            }
        }
        break;
    default:
        // Keys that are not digits and are not handled above are ignored.
        if (digit < 0) break;
        if (s.AlertArmed == 69) {
            // An armed alert is stored as a prepared call: the save dialogue
            // takes this very key.
            handOverToSave(c);
            // Returning here skips the KeyCode reset at the end of the block.
            return;
        }
        {
            // Otherwise the digit stores the current nature, position and time in a section named
            // after it; digit 3, for example, writes section "Distress3".
            const std::string section = "Distress" + std::to_string(digit);
            c.WriteI(section, "TYP", c.ReadI(cdu::DistressNature));
            c.WriteI(section, "PosN", c.ReadI(cdu::PositionLatitude));
            c.WriteI(section, "PosE", c.ReadI(cdu::PositionLongitude));
            c.WriteI(section, "Time", c.ReadI(cdu::PositionTime));
        }
        break;
    }
    // Every path except the hand-over ends here, so no later block in DOIT acts on the same key.
    s.KeyCode = KeyCodes::None;
}

// --- block 2: the nature list --------------------------------------------------

void natureBlock(Controller& c) {
    auto& s = c.state;
    if (s.KeyCode == KeyCodes::Next) {
        // ListStep is the index of the next nature, and past the last one (10) it wraps to 0. In
        // old menus, index 7 shows "abandoning ship" and the step then jumps to 10, so 8 and 9 are
        // never shown; after "undesignated", 11 wraps to 0.
        if (s.ListStep > 10) s.ListStep = 0;
        setLine(c, 1, kNatures[s.ListStep]);
        // The older menus do not offer piracy and person over board.
        if (s.OldMenuMode && s.ListStep == 7)
            s.ListStep = 10;
        else
            ++s.ListStep;
    } else if (s.KeyCode == KeyCodes::Ent) {
        RecordStep(c, 7);
        s.DistressMenu = false;
        s.NatureMenu = false;
        s.PositionEntry = true;
        // The nature is stored without its leading blanks, which is the form TrimmString2 compares
        // against.
        c.WriteI(cdu::DistressNature, StripLeft(line(c, 1)));
        c.panel.setKey(Key::Clr, true);
        const std::string gps = c.ReadI(cdu::GpsLatitude);
        // A stored GPS position is shown at once with edit/accept. The marker string in
        // CallWorkText leads straight to DistressReady; without it the next step is
        // PositionConfirm. The line shown is also stored as the relay position.
        if (!gps.empty()) {
            if (s.CallWorkText.find("\xA7\xA7\xA7\xA7\xA7") != std::string::npos)
                s.DistressReady = true;
            else
                s.PositionConfirm = true;
            s.PosLine =
                " " + gps + " " + c.ReadI(cdu::GpsLongitude) + " " + c.ReadI(cdu::PositionTime);
            setLine(c, 0, withNoPosition(s.PosLine, "   no position "));
            c.WriteI(cdu::RelayPosition, line(c, 0));
            s.PosEditMark = true;
            s.PositionEntry = true;
            setLine(c, 1, kEditAccept);
        } else {
            // PositionEntry is already set, so after [SOS6] the next keys reach the position
            // entry.
            LoadMemo(c, "[SOS6]");
        }
        s.ListStep = 0;
    } else {
        return;
    }
    s.KeyCode = KeyCodes::None;
}

// --- block 3: a stored position shown for confirmation -------------------------------

void positionConfirmBlock(Controller& c) {
    auto& s = c.state;
    // The CLR is not consumed, so positionEntryBlock handles it next in this pass: it reloads
    // [SOS7] and, when TimeEntered is 199, refills the stored position.
    if (s.KeyCode == KeyCodes::Clr) {
        s.PositionEntry = true;
        s.PositionConfirm = false;
        EnableDigits(c);
        LoadMemo(c, "[SOS7]");
        s.EntryCount = 1;
    } else if (s.KeyCode == KeyCodes::Ent) {
        // Arms the alert in the same steps as arm and afterArming, and in old menus also turns the
        // distress key off. clearAlertFlags leaves only DistressMenu set, and DOIT has already
        // passed that block, so this ENT reaches no further block.
        RecordStep(c, 8);
        if (s.OldMenuMode) {
            LoadMemo(c, "[SOS10]");
            c.panel.setKey(Key::Call, true);
            c.panel.setKey(Key::Sos, false);
        } else {
            LoadMemo(c, "[SOSXX100]");
            s.AlertSent = true;
            c.panel.setKey(Key::Sos, true);
        }
        s.AlertArmed = 69;
        s.PositionConfirm = false;
        clearAlertFlags(s);
        s.DistressMenu = true;
        s.AlertPrepared = true;
        c.panel.setKey(Key::Ent, false);
        EnableDigits(c);
    }
    // The key goes on to the position entry.
}

// --- block 4: latitude and longitude templates -------------------------------------

bool refusedAt(Controller& c, int count, int digit) {
    switch (count) {
    case 1:
        return digit == 9;
    case 3:
    case 9:
        return digit >= 6;
    case 6:
        return digit >= 2;
    case 7:
        return charAt(line(c, 1), 6) == '1' && digit >= 8;
    default:
        return false;
    }
}

// The time to show for the position: the stored one when a position is
// stored, else now.
void showTimeStep(Controller& c) {
    auto& s = c.state;
    const std::string stored = c.ReadI(cdu::PositionTime);
    // A stored time counts only together with a stored latitude.
    const bool haveStored = !c.ReadI(cdu::PositionLatitude).empty() && !stored.empty();
    LoadMemo(c, "[SOS8]");
    const std::string time = "   time:  " + (haveStored ? stored : nowHhNn(c)) + " UTC";
    // The working copy is set as well, because WriteMemoL fills the time's "_" places 11, 12, 14
    // and 15 in DisplayLine1.
    s.DisplayLine1 = time;
    setLine(c, 0, time);
    s.DistressMenu = s.NatureMenu = s.PositionEntry = false;
    s.TimeConfirm = true;
    DisableDigits(c);
    // EntryCount 0 marks an untouched time, so the first CLR in timeBlock loads the empty template
    // [SOS9] instead of reopening a place.
    s.EntryCount = 0;
}

void positionEntryBlock(Controller& c) {
    auto& s = c.state;
    // The count is clamped to 12, the count after the last longitude place, so the place tables
    // below are never read past their end.
    if (s.EntryCount > 12) s.EntryCount = 12;
    const int digit = digitOfKeyCode(s.KeyCode);
    if (s.KeyCode == KeyCodes::Clr) {
        EnableDigits(c);
        // With at most the first place done, CLR starts over on an empty template.
        if (s.EntryCount < 2) {
            LoadMemo(c, "[SOS7]");
            s.PosEditMark = false;
            s.EntryCount = 1;
            if (s.TimeEntered == 199) {
                // The stored position comes back into the templates.
                s.TimeEntered = 0;
                const auto withSemicolon = [](std::string v) {
                    // The ';' goes before the hemisphere letter, so "53:12N" shows as "53:12;N".
                    if (!v.empty()) v.insert(v.size() - 1, ";");
                    return v;
                };
                const std::string lat = c.ReadI(cdu::PositionLatitude, "__:___");
                const std::string lon = c.ReadI(cdu::PositionLongitude, "___:___");
                if (!lat.empty()) s.DisplayLine1 = "lat:  " + withSemicolon(lat) + ": N=2 S=8";
                if (!lon.empty()) s.DisplayLine2 = "lon: " + withSemicolon(lon) + ": W=4 E=6";
                setLine(c, 0, s.DisplayLine1);
                setLine(c, 1, s.DisplayLine2);
                // All eleven places are filled, so the next CLR reopens the longitude hemisphere.
                s.EntryCount = 12;
            }
        } else if (s.EntryCount <= 6) {
            static constexpr std::size_t kLat[] = {7, 8, 10, 11, 13};
            clearPlace(c, 0, kLat[s.EntryCount - 2]);
            --s.EntryCount;
        } else {
            static constexpr std::size_t kLon[] = {6, 7, 8, 10, 11, 13};
            clearPlace(c, 1, kLon[s.EntryCount - 7]);
            --s.EntryCount;
        }
        s.KeyCode = KeyCodes::None;
        return;
    }
    if (digit >= 0) {
        if (!refusedAt(c, s.EntryCount, digit)) {
            WriteMemoL(c, static_cast<char>('0' + digit), 0);
            // At the latitude hemisphere (count 5), only 2 and 8 move the count on; these are the
            // digits WriteMemoL turns into N and S.
            if (s.EntryCount != 5 || digit == 2 || digit == 8) ++s.EntryCount;
        }
        s.KeyCode = KeyCodes::None;
        return;
    }
    if (s.KeyCode != KeyCodes::Ent) return;

    const std::string l1 = line(c, 0), l2 = line(c, 1);
    // SimState 50 is set by ownPosTimeBlock.
    if (s.SimState == 50 &&
        (l1.find('_') != std::string::npos || l2.find('_') != std::string::npos)) {
        // The own position must be complete.
        s.KeyCode = KeyCodes::None;
        return;
    }
    // The latitude is taken from places 6-11 plus the hemisphere at 13, and the longitude from
    // places 5-11 plus 13, each without leading blanks.
    const std::string lat = StripLeft(chars(l1, 6, 11) + charAt(l1, 13));
    const std::string lon = StripLeft(chars(l2, 5, 11) + charAt(l2, 13));
    if (s.RelayMode) {
        c.WriteI(cdu::RelayLatitude, lat);
        c.WriteI(cdu::RelayLongitude, lon);
        s.PosEditMark = true;
    } else {
        if (c.ReadI(cdu::GpsTime) == "true" && s.EntryCount == 0) {
            // The position shown was accepted as it stands.
            ButtClick(c);
            s.KeyCode = KeyCodes::None;
            return;
        }
        // A line reading "no position" stores the empty templates instead of numbers, and the
        // own-position branch then keeps the old time.
        const bool noPosition = chars(l1, 6, 16) == "no position";
        const std::string storeLat = noPosition ? "__:___" : lat;
        const std::string storeLon = noPosition ? "__:___" : lon;
        // An own position updates only the GPS values. Otherwise the entry is stored both as the
        // distress position and as the GPS position.
        if (s.OwnPosMode) {
            c.WriteI(cdu::GpsLatitude, storeLat);
            c.WriteI(cdu::GpsLongitude, storeLon);
            if (!noPosition) c.WriteI(cdu::PositionTime, nowHhNn(c));
        } else {
            c.WriteI(cdu::PositionLatitude, storeLat);
            c.WriteI(cdu::PositionLongitude, storeLon);
            c.WriteI(cdu::GpsLatitude, storeLat);
            c.WriteI(cdu::GpsLongitude, storeLon);
        }
        // With this set, a later ENT with an untouched entry (EntryCount 0) takes the ButtClick
        // branch above.
        c.WriteI(cdu::GpsTime, "true");
    }
    showTimeStep(c);
    s.KeyCode = KeyCodes::None;
}

// --- block 5: the time of the position -------------------------------------------------

void timeBlock(Controller& c) {
    auto& s = c.state;
    const int digit = digitOfKeyCode(s.KeyCode);
    if (s.KeyCode == KeyCodes::Clr) {
        // With nothing typed, CLR swaps the shown time for the empty template [SOS9]. Otherwise
        // the place of the digit typed last is reopened; EntryCount 2, for example, reopens place
        // 12.
        if (s.EntryCount == 0) {
            LoadMemo(c, "[SOS9]");
            EnableDigits(c);
        } else {
            static constexpr std::size_t kPlaces[] = {11, 12, 14, 15};
            clearPlace(c, 0, kPlaces[std::min<int>(s.EntryCount, 4) - 1]);
            --s.EntryCount;
        }
    } else if (digit >= 0) {
        // WriteMemoL checks the hour and minute ranges and raises EntryCount only for an accepted
        // digit.
        WriteMemoL(c, static_cast<char>('0' + digit), 1);
    } else if (s.KeyCode == KeyCodes::Ent) {
        const std::string l1 = line(c, 0);
        if (s.RelayMode) {
            c.WriteI(cdu::RelayTime, chars(l1, 11, 15));
            s.DistressReady = true;
            s.DistressMenu = s.NatureMenu = s.PositionEntry = s.TimeConfirm = s.OwnPosTime = false;
            const std::string p1 = c.ReadI(cdu::RelayLatitude);
            const std::string t = c.ReadI(cdu::RelayTime);
            if (p1 == "no post")
                setLine(c, 0, " no position     " + t);
            else
                setLine(c, 0, " " + p1 + " " + c.ReadI(cdu::RelayLongitude) + " " + t);
            setLine(c, 1, kEditAccept);
        } else {
            // An own time must be complete before it is stored.
            if (s.OwnPosMode && l1.find('_') != std::string::npos) {
                s.KeyCode = KeyCodes::None;
                return;
            }
            c.WriteI(cdu::PositionTime, chars(l1, 11, 15));
            s.DistressMenu = s.NatureMenu = s.PositionEntry = s.TimeConfirm = false;
            // TimeEntered 199 lets a later CLR reopen the position entry filled with the stored
            // values.
            s.TimeEntered = 199;
            if (s.OwnPosMode) {
                s.DistressReady = s.OwnPosTime = s.OwnPosMode = false;
                // The own position and time are shown again, as digit 4 shows them.
                ButtClick(c);
                T4CLKClick(c);
                s.KeyCode = KeyCodes::None;
                return;
            }
            // Position and time now wait for CLR or ENT in distressReadyBlock. KeyCode is cleared
            // below, so that block does not act on this ENT.
            s.DistressReady = true;
            const std::string pos = " " + c.ReadI(cdu::PositionLatitude) + " " +
                                    c.ReadI(cdu::PositionLongitude) + " " +
                                    c.ReadI(cdu::PositionTime);
            setLine(c, 0, withNoPosition(pos, "no position    "));
            setLine(c, 1, kEditAccept);
        }
    } else {
        return;
    }
    s.KeyCode = KeyCodes::None;
}

// --- block 6: position and time accepted ---------------------------------------------

void distressReadyBlock(Controller& c) {
    auto& s = c.state;
    if (s.KeyCode == KeyCodes::Clr) {
        // DOIT is entered again with the CLR still set, PositionEntry on, DistressReady off and
        // EntryCount 0. positionEntryBlock then loads [SOS7], refills the stored position, sets
        // EntryCount 12 and clears KeyCode. The recursion goes only one level deep because
        // DistressReady is already off.
        if (!s.PositionEntry && s.TimeEntered == 199) {
            // The position entry opens again, filled with the stored position.
            s.PositionEntry = true;
            s.EntryCount = 0;
            s.PosEditMark = false;
            s.DistressReady = false;
            DOIT(c);
        }
        s.KeyCode = KeyCodes::None;
        return;
    }
    if (s.KeyCode != KeyCodes::Ent) return;
    // A relay alert moves on to the relay call menu ([MAY8], DialogStep 107), with the position
    // line stored as the relay position.
    if (s.RelayMode) {
        RecordStep(c, 8);
        c.WriteI(cdu::RelayPosition, line(c, 0));
        LoadMemo(c, "[MAY8]");
        s.DistressReady = false;
        s.RelayCallMenu = true;
        s.DialogStep = 107;
        s.CallWorkText = "lookmaysel";
        s.ListStep = 0;
        c.panel.setKey(Key::Clr, false);
        c.panel.setKey(Key::Ent, false);
        c.panel.setKey(Key::Call, true);
        EnableDigits(c);
    } else {
        arm(c);
        // TimeEntered is reset, so a later CLR in the position entry no longer refills the stored
        // position.
        s.TimeEntered = 0;
        afterArming(c);
    }
    s.KeyCode = KeyCodes::None;
}

// --- block 7: the own position and time (digit 4 on the watch screen) -----------------

void ownPosTimeBlock(Controller& c) {
    auto& s = c.state;
    if (s.KeyCode != KeyCodes::digit(4)) return;
    ClockOff(c);
    // SimState 50 makes positionEntryBlock refuse ENT while any "_" is left.
    s.SimState = 50;
    DisableDigits(c);
    c.panel.setKey(Key::Clr, true);
    c.panel.setKey(Key::Ent, true);
    const std::string lat = c.ReadI(cdu::GpsLatitude);
    if (!lat.empty()) {
        const std::string lon = c.ReadI(cdu::GpsLongitude);
        // The position is shown as "no position" only when both stored values still hold a "_".
        const bool none = lat.find('_') != std::string::npos && lon.find('_') != std::string::npos;
        setLine(c, 0,
                " " + (none ? std::string("no position") : lat) + "  " +
                    (none ? std::string() : lon) + "  " + c.ReadI(cdu::PositionTime));
        setLine(c, 1, kEditAccept);
    } else {
        // Without a stored position the learner says how it is obtained; the
        // position can still be typed after CLR either way.
        ApplyPositionChoice(c, c.services.choosePosition());
    }
    // OwnPosMode sends later ENTs to the own-position storage. Only PositionEntry stays on, so the
    // next keys go to the position entry.
    s.OwnPosMode = true;
    clearAlertFlags(s);
    s.PositionEntry = true;
    s.KeyCode = KeyCodes::None;
}

} // namespace

void installDistressTimers(Controller& c) {
    c.installTimer(TimerId::Timer3, 3000, Timer3Timer);
    c.installTimer(TimerId::Timer4, 2000, Timer4Timer);
}

void DOIT(Controller& c) {
    auto& s = c.state;
    // Returns at once when no block of the dialogue is active.
    if (!(s.DistressMenu || s.NatureMenu || s.PositionEntry || s.TimeConfirm || s.DistressReady ||
          s.OwnPosTime || s.PositionConfirm))
        return;
    // The order matters: a block may set the flag of a later one, which then sees the same key
    // unless the earlier block cleared KeyCode.
    if (s.DistressMenu) {
        distressMenuBlock(c);
        if (s.StoreCallMenu) return; // the save dialogue took the key
    }
    if (s.NatureMenu) natureBlock(c);
    if (s.PositionConfirm) positionConfirmBlock(c); // hands the key on
    if (s.PositionEntry) positionEntryBlock(c);
    if (s.TimeConfirm) timeBlock(c);
    if (s.DistressReady) distressReadyBlock(c);
    if (s.OwnPosTime) ownPosTimeBlock(c);
}

// Runs after the distress key was pressed in new menus. It stops its own timer, marks the alert
// sent and enables the distress key, so the next press transmits.
void Timer4Timer(Controller& c) {
    auto& s = c.state;
    AlarmTone(c);
    LoadMemo(c, "[SOS100]");
    c.timers.stop(TimerId::Timer4);
    s.AlertSent = true;
    c.panel.setKey(Key::Sos, true);
    RecordStep(c, 55);
    c.panel.setKey(Key::Next, false);
}

// Three seconds after the transmission's ENT, shows the closing screen and stops its own timer.
void Timer3Timer(Controller& c) {
    LoadMemo(c, c.state.OldMenuMode ? "[SOS4A]" : "[SOS4]");
    c.timers.stop(TimerId::Timer3);
    c.panel.setKey(Key::Ent, false);
    if (!c.state.OldMenuMode) c.panel.setKey(Key::Sos, true);
}

} // namespace brelvox
