/*
 * Handles the keys of the settings menu, its date and time entry and its self tests for a
 * Controller, with all progress kept in the shared c.state. SettingsMenuKey passes the current
 * KeyCode to the date-and-time, self-test and settings sections in that order, to each one whose
 * flag is set. A section that switches flags is therefore followed by the next section in the same
 * call. Each section consumes the key by setting KeyCode to None, or leaves 99 on the way back to
 * the list, so the later section finds nothing to act on. ListStep holds the position in a list
 * and QuickSetMode the stage of a running test or switch screen between key presses.
 */
#include "Settings.h"

#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "EventReports.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>

namespace brelvox {
namespace {

namespace Steps = SettingsSteps;
namespace Modes = SettingsModes;

constexpr const char* kEditAccept = " edit: CLR  accept: ENT";
// The underscores are the digit places; kDatePlaces lists their 1-based positions, so the line
// reads day, month, year, then hour:minute:second.
constexpr const char* kDateTemplate = " __ __  ____  __:__:__";
constexpr const char* kNoDetail = " keine Detailfunktion!";

// Listed in NEXT order; after item i is shown ListStep is i+1, which is the case settingsEnt acts
// on (1 date and time, 2 auto acknowledgement, 5 version).
constexpr std::array<const char*, 9> kSettingsItems = {
    " date and time",     " auto acknowledgement", " printer",
    " show radio config", " show version number",  " scanning config",
    " edit call channel", " distress config",      " selftest"};

// Listed in NEXT order; as in the settings list, ListStep is one past the index shown, so
// selfTestEnt case 1 is the display test and case 7 the modem test.
constexpr std::array<const char*, 7> kSelfTests = {
    " display test",       " keyboard test",    " printer test", " external alarm test",
    " radio control test", " radio input test", " modem test"};

// The version screen's two texts, each byte XOR 0x5A, so they are not found
// by a plain search of the program file.
constexpr unsigned char kScrambledTitle[] = {0x18, 0x28, 0x3F, 0x36, 0x2C, 0x35, 0x22, 0x7A,
                                             0x1E, 0x09, 0x19, 0x77, 0x09, 0x33, 0x37};
constexpr unsigned char kScrambledVersion[] = {0x6B, 0x74, 0x6A, 0x74, 0x6A};

// XORs each byte with 0x5A once more, which restores the text because XOR with the same value
// twice cancels.
template <std::size_t N> std::string unscramble(const unsigned char (&text)[N]) {
    std::string plain;
    for (const unsigned char b : text)
        plain += static_cast<char>(b ^ 0x5A);
    return plain;
}

// The places of the date template's digits, one per entry step.
constexpr std::array<std::size_t, 14> kDatePlaces = {2,  3,  5,  6,  9,  10, 11,
                                                     12, 15, 16, 18, 19, 21, 22};

// The device clock, moved by ClockOffsetMs once a date has been accepted (UseSetClock); before
// that the raw clock.
LocalTime clockInUse(const Controller& c) {
    auto t = c.clock.now();
    if (c.state.UseSetClock) t += std::chrono::milliseconds(c.state.ClockOffsetMs);
    return t;
}

// Zero-padded to two places, so 7 gives "07"; larger values keep all their digits.
std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// "dd mmm yyyy  hh:nn:ss" in lower case, as the date screens show it.
std::string dateScreenText(const DateTimeParts& p) {
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    // A month outside 1 to 12 shows as "jan" rather than indexing past the table.
    const int m = (p.month >= 1 && p.month <= 12) ? p.month - 1 : 0;
    return twoDigits(p.day) + " " + kMonths[m] + " " + std::to_string(p.year) + "  " +
           twoDigits(p.hour) + ":" + twoDigits(p.minute) + ":" + twoDigits(p.second);
}

// Line 1 of a date screen: the clock in use; its time of day is kept.
void showClockInUse(Controller& c) {
    const auto now = clockInUse(c);
    // acceptDateTime later overwrites this with its own reading of the clock.
    c.state.ClockTimeText = formatHhNnSs(now);
    setLine(c, 0, " " + dateScreenText(toParts(now)));
}

// year_month_day::ok checks the real calendar with leap years, so day 31 of month 04 fails and day
// 29 of month 02 passes only in a leap year.
bool validDate(int year, int month, int day) {
    using namespace std::chrono;
    return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

// A text that wholeNumber cannot read counts as 0, which validDate refuses as a day or month.
int number(const std::string& digits) {
    return wholeNumber(digits).value_or(0);
}

char charAt(const std::string& s, std::size_t pos) {
    // 1-based like the screen places; position 0 or one past the end gives a space, which no check
    // here takes for a digit or an underscore.
    return pos >= 1 && pos <= s.size() ? s[pos - 1] : ' ';
}

// Whether a digit may go to the given step of the date entry; prev is the
// digit typed at the step before.
bool dateDigitAccepted(int step, int d, char prev) {
    // Steps 1-2 are the day, 3-4 the month, 5-8 the year, 9-10 the hour, 11-12 the minute, 13-14
    // the second. First digits are capped so the pair can still be valid: after 3 a day takes only
    // 0 or 1, so 3 then 2 refuses the 2; a month 0 needs 1-9 next, a month 1 needs 0-2; a year
    // starting 1 must go on with 9; an hour starting 2 ends in 0-3. Days too large for their month
    // are left to validDate.
    switch (step) {
    case 1:
        return d <= 3;
    case 2:
        return prev == '0' ? d >= 1 : prev == '3' ? d <= 1 : true;
    case 3:
        return d <= 1;
    case 4:
        return prev == '0' ? d >= 1 : d <= 2;
    case 5:
        return d == 1 || d == 2;
    case 6:
        return prev == '1' ? d == 9 : true;
    case 9:
        return d <= 2;
    case 10:
        return prev == '2' ? d <= 3 : true;
    case 11:
    case 13:
        return d <= 5;
    case 7:
    case 8:
    case 12:
    case 14:
        return true;
    default:
        return false; // the entry is complete
    }
}

// Leaves " date and time" shown with ListStep 1, so ENT reopens the date screen. The code 99 stays
// in KeyCode, because dateTimeSection clears only other codes, and settingsSection, called next by
// SettingsMenuKey in the same call, does not act on it.
void backToSettingsList(Controller& c) {
    auto& s = c.state;
    setLine(c, 0, " selftest configuration");
    setLine(c, 1, " date and time");
    s.DateTimeMenu = false;
    s.SettingsMenu = true;
    s.KeyCode = 99; // nothing left for the settings list in this call
    s.ListStep = 1;
}

// --- date and time ------------------------------------------------------------------

void acceptDateTime(Controller& c) {
    auto& s = c.state;
    backToSettingsList(c);
    // Date and time of one reading of the clock, so they cannot straddle midnight.
    const auto now = clockInUse(c);
    const auto before = toParts(now);
    s.ClockTimeText = formatHhNnSs(now);
    std::string date =
        NormalizeDate(std::to_string(before.day) + "." + std::to_string(before.month) + "." +
                      std::to_string(before.year));
    for (auto& ch : date)
        if (ch == '.') ch = ' ';
    // The clock in use as it read before the new setting, as "dd mm yyyy  hh:nn:ss": NormalizeDate
    // pads day and month to two digits, then the dots become spaces.
    c.WriteI(cdu::SetDateTime, date + "  " + s.ClockTimeText);

    DateTimeParts entered;
    entered.year = number(s.EnteredYear);
    entered.month = number(s.EnteredMonth);
    entered.day = number(s.EnteredDay);
    entered.hour = number(s.EnteredHour);
    entered.minute = number(s.EnteredMinute);
    // The seconds of the entry are not used.
    const auto target = fromParts(entered);
    // The setting is kept as an offset from the raw device clock rather than as a change of it;
    // clockInUse adds it back, so the set time runs on with the device clock.
    s.ClockOffsetMs = (target - c.clock.now()).count();
    s.UseSetClock = true;
    ReportClockSet(c, s.EnteredDay + "." + s.EnteredMonth + "." + s.EnteredYear,
                   s.EnteredHour + ":" + s.EnteredMinute);
}

// Takes one digit at step ListStep, checks it against the digit shown at the previous step's
// place, and advances ListStep; the last digit triggers a read-back of the whole line and a
// calendar check.
void dateDigit(Controller& c, int d) {
    auto& s = c.state;
    const int step = s.ListStep;
    if (step < Steps::FirstDatePlace || step > Steps::LastDatePlace) return;
    // kDatePlaces is 0-based and steps count from 1, so index step - 2 is the place of the
    // previous step.
    const char prev = step > 1 ? charAt(s.DisplayLine2, kDatePlaces[step - 2]) : ' ';
    if (!dateDigitAccepted(step, d, prev)) return;
    WriteMemoLine2(c, static_cast<char>('0' + d), 0);
    ++s.ListStep;
    // Only the digit that completes the entry goes on to the check below.
    if (step < Steps::LastDatePlace) return;

    const std::string& l = s.DisplayLine2;
    // 1-based places as in kDatePlaces: day at 2, month at 5, year at 9 to 12, hour at 15, minute
    // at 18, second at 21.
    const auto at = [&](std::size_t pos, std::size_t n) { return l.substr(pos - 1, n); };
    const std::string day = at(2, 2), month = at(5, 2), year = at(9, 4);
    const std::string hour = at(15, 2), minute = at(18, 2), second = at(21, 2);
    // Digits stay off whether or not the date passes; only CLR can start a new entry.
    DisableDigits(c);
    if (!validDate(number(year), number(month), number(day))) {
        // A day the calendar does not have: refused, nothing is taken; CLR
        // starts a new entry, RST leaves.
        c.services.reportError("Das Datum " + day + "." + month + "." + year +
                               " gibt es nicht. Bitte geben Sie ein g\xFCltiges Datum ein.");
        c.panel.setKey(Key::Ent, false);
        c.panel.setKey(Key::Clr, true);
        return;
    }
    // Kept as "dd.mm.yyyy hh:nn:ss"; selfTestEnt reads it back at fixed offsets for the review.
    s.EnteredDateTime = day + "." + month + "." + year + " " + hour + ":" + minute + ":" + second;
    s.EnteredDay = day;
    s.EnteredMonth = month;
    s.EnteredYear = year;
    s.EnteredHour = hour;
    s.EnteredMinute = minute;
    c.panel.setKey(Key::Ent, true);
    // The review is done by selfTestEnt under DateEntryComplete; dateTimeSection clears KeyCode
    // before SettingsMenuKey reaches selfTestSection in this same call, so the digit is not
    // handled twice.
    s.SelfTestMenu = true;
    s.DateTimeMenu = false;
    s.ListStep = Steps::DateEntryComplete;
}

void dateTimeSection(Controller& c) {
    auto& s = c.state;
    if (s.KeyCode == KeyCodes::Clr) {
        // CLR starts or restarts an entry on a blank template with CLR and ENT off; dateDigit
        // turns ENT back on, or CLR for a refused date, once the last digit is in.
        showClockInUse(c);
        setWorkLine2(c, kDateTemplate);
        EnableDigits(c);
        s.ListStep = Steps::FirstDatePlace;
        c.panel.setKey(Key::Clr, false);
        c.panel.setKey(Key::Ent, false);
    } else if (const int d = digitOfKeyCode(s.KeyCode); d >= 0) {
        dateDigit(c, d);
    } else if (s.KeyCode == KeyCodes::Ent) {
        if (line(c, 1) == kEditAccept && s.ListStep == Steps::FirstDatePlace)
            backToSettingsList(c); // the date screen was opened, nothing entered
        else
            acceptDateTime(c);
    } else {
        return;
    }
    // The 99 from backToSettingsList is kept; every other handled key is consumed, while unhandled
    // keys left through the return above without clearing.
    if (s.KeyCode != 99) s.KeyCode = KeyCodes::None;
}

// --- self tests ---------------------------------------------------------------------

std::string storedTestChannel(Controller& c) {
    const std::string v = c.ReadI(cdu::RadioControlTestChannel);
    // Accepts exactly "CH  " followed by two digits; anything else, an empty read included, gives
    // the fallback.
    const bool ok = v.size() == 6 && v.compare(0, 4, "CH  ") == 0 &&
                    std::isdigit(static_cast<unsigned char>(v[4])) &&
                    std::isdigit(static_cast<unsigned char>(v[5]));
    return ok ? v : std::string(cdu::RadioControlTestChannel.fallback);
}

void takeChannelFromLine2(Controller& c) {
    auto& s = c.state;
    const std::string l = line(c, 1);
    // radioControlTest writes three spaces and then "CH  nn", which puts the two channel digits at
    // places 8 and 9.
    const std::string digits{charAt(l, 8), charAt(l, 9)};
    const auto ch = wholeNumber(digits);
    if (!ch) return; // nothing usable shown: the radio stays where it is
    s.Channel = *ch;
    ShowChannel(c, twoDigits(*ch).c_str());
}

void radioControlTest(Controller& c) {
    auto& s = c.state;
    if (s.QuickSetMode < 250) {
        LoadMemo(c, "[set24]");
        c.panel.setKey(Key::Next, false);
        c.panel.setKey(Key::Clr, true);
        s.QuickSetMode = Modes::RadioControlShown;
        setWorkLine2(c, "   " + storedTestChannel(c));
        return;
    }
    // Read before QuickSetMode is reset below.
    const bool entered = s.QuickSetMode == Modes::RadioChannelEntered;
    takeChannelFromLine2(c);
    if (entered) c.WriteI(cdu::RadioControlTestChannel, "CH  " + twoDigits(s.Channel));
    LoadMemo(c, "[set26]");
    ReportTestDone(c, "radio control");
    c.panel.setKey(Key::Next, true);
    c.panel.setKey(Key::Clr, false);
    if (entered) DisableDigits(c);
    s.QuickSetMode = Modes::None;
    // Keeps the radio control test as the current item, so NEXT goes on from there.
    s.ListStep = 5;
}

// ENT in the self test section, acting on the item ListStep points at. Most tests take two
// presses, the first starting and the second finishing with a report, and QuickSetMode tells them
// apart; on finishing, ListStep is set back to the test's own item so NEXT continues the list.
void selfTestEnt(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    switch (s.ListStep) {
    // Steps 0 and 7 both start the modem test: Timer11 runs with NEXT and ENT off, and ModemDone
    // takes the ENT that returns to [set2].
    case 0:
    case 7:
        setLine(c, 0, " modem test");
        setLine(c, 1, " ");
        p.setKey(Key::Next, false);
        p.setKey(Key::Ent, false);
        c.timers.start(TimerId::Timer11);
        s.ListStep = Steps::ModemDone;
        break;
    case Steps::ModemDone:
        s.ListStep = 0;
        LoadMemo(c, "[set2]");
        p.setKey(Key::Next, true);
        break;
    case 1: {
        static constexpr const char* kPages[] = {"[set13]", "[set14]", "[set15]", "[set17]"};
        // First ENT shows [set12] and starts Timer12 every 5 s; each further ENT shows the kPages
        // entry at QuickSetMode - DisplayPage1 and advances; reaching DisplayTestEnd stops Timer12
        // and leaves it at 1 s, and the ENT after that finishes the test.
        if (s.QuickSetMode == Modes::DisplayTestChosen) {
            LoadMemo(c, "[set12]");
            s.QuickSetMode = Modes::DisplayPage1;
            c.timers.setInterval(TimerId::Timer12, 5000);
            c.timers.start(TimerId::Timer12);
            p.setKey(Key::Next, false);
        } else if (s.QuickSetMode >= Modes::DisplayPage1 &&
                   s.QuickSetMode < Modes::DisplayTestEnd) {
            LoadMemo(c, kPages[s.QuickSetMode - Modes::DisplayPage1]);
            if (++s.QuickSetMode == Modes::DisplayTestEnd) {
                c.timers.stop(TimerId::Timer12);
                c.timers.setInterval(TimerId::Timer12, 1000);
            }
        } else if (s.QuickSetMode == Modes::DisplayTestEnd) {
            LoadMemo(c, "[set16]");
            ReportTestDone(c, "display");
            s.QuickSetMode = Modes::None;
            s.ListStep = 1;
            p.setKey(Key::Next, true);
        }
        break;
    }
    case 2:
        LoadMemo(c, "[set10]");
        s.ListStep = Steps::KeyboardTest;
        EnableDigits(c);
        setKeys(c, {Key::Call, Key::Clr}, true);
        break;
    case 3:
        // None or DisplayTestChosen starts the printer test; any other mode finishes it.
        if (s.QuickSetMode == Modes::None || s.QuickSetMode == Modes::DisplayTestChosen) {
            LoadMemo(c, "[set18]");
            s.QuickSetMode = Modes::PrinterTestShown;
            p.setKey(Key::Next, false);
            PrintTestPage(c);
        } else {
            LoadMemo(c, "[set19]");
            ReportTestDone(c, "printer");
            s.QuickSetMode = Modes::None;
            s.ListStep = 3;
            p.setKey(Key::Next, true);
        }
        break;
    case 4:
        // Any mode from AlarmPage1 up to 54 counts as an alarm test in progress, whose pages NEXT
        // turns in selfTestNext.
        if (s.QuickSetMode >= Modes::AlarmPage1 && s.QuickSetMode <= 54) {
            LoadMemo(c, "[set23]");
            ReportTestDone(c, "alarm");
            s.QuickSetMode = Modes::None;
            s.ListStep = 4;
        } else {
            LoadMemo(c, "[set20]");
            s.QuickSetMode = Modes::AlarmPage1;
        }
        break;
    case 5:
        radioControlTest(c);
        break;
    case 6:
        // EnteredMinute doubles as the marker between the two ENT presses: anything but "01"
        // starts the test, "01" finishes it and leaves "55".
        if (s.EnteredMinute != "01") {
            LoadMemo(c, "[set27]");
            p.setKey(Key::Next, false);
            s.EnteredMinute = "01";
        } else {
            s.EnteredMinute = "55";
            LoadMemo(c, "[set28]");
            ReportTestDone(c, "radio input");
            p.setKey(Key::Next, true);
            s.ListStep = 6;
            s.QuickSetMode = Modes::None;
        }
        break;
    case Steps::DateEntryComplete: {
        // The complete entry for review; the date screen takes the next key.
        const std::string& t = s.EnteredDateTime;
        DateTimeParts e;
        // Fixed offsets of "dd.mm.yyyy hh:nn:ss" as dateDigit stored it.
        e.day = number(t.substr(0, 2));
        e.month = number(t.substr(3, 2));
        e.year = number(t.substr(6, 4));
        e.hour = number(t.substr(11, 2));
        e.minute = number(t.substr(14, 2));
        e.second = number(t.substr(17, 2));
        setLine(c, 0, " " + dateScreenText(e));
        setLine(c, 1, kEditAccept);
        // Control goes back to the date screen, whose ENT or CLR decides what happens to the
        // entry.
        s.DateTimeMenu = true;
        s.SelfTestMenu = false;
        s.ListStep = 0;
        p.setKey(Key::Clr, true);
        break;
    }
    default:
        break;
    }
}

void selfTestNext(Controller& c) {
    auto& s = c.state;
    // The alarm test pages cycle 1, 2, 3 and back to 1 on NEXT.
    if (s.QuickSetMode == Modes::AlarmPage1 || s.QuickSetMode == Modes::AlarmPage2) {
        const bool first = s.QuickSetMode == Modes::AlarmPage1;
        LoadMemo(c, first ? "[set21]" : "[set22]");
        s.QuickSetMode = first ? Modes::AlarmPage2 : Modes::AlarmPage3;
        return;
    }
    if (s.QuickSetMode == Modes::AlarmPage3) {
        LoadMemo(c, "[set20]");
        s.QuickSetMode = Modes::AlarmPage1;
        return;
    }
    if ((s.QuickSetMode > 48 && s.QuickSetMode != Modes::DisplayTestChosen) || s.ListStep > 19)
        return;
    // Wraps after the seventh test, so the next NEXT shows the display test again.
    if (s.ListStep > 6) s.ListStep = 0;
    const int item = s.ListStep;
    setLine(c, 1, kSelfTests[static_cast<std::size_t>(item)]);
    ++s.ListStep;
    // Only the display test needs a mode before ENT; selfTestEnt case 1 starts from
    // DisplayTestChosen.
    s.QuickSetMode = item == 0 ? Modes::DisplayTestChosen : Modes::None;
    // CLR stays off while the radio control test is only listed; radioControlTest turns it on once
    // the test is shown.
    if (item == 4) c.panel.setKey(Key::Clr, false);
}

void keyboardTest(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    std::string l1 = line(c, 0), l2 = line(c, 1);
    // Each key pressed is underlined on screen and switched off, so it counts only once; every
    // press advances ListStep, and ENT finishes only once ListStep has reached KeyboardTestDone.
    const auto mark = [](std::string& l, std::size_t from, std::size_t to) {
        for (auto pos = from; pos <= to; ++pos)
            l = replaceAt(l, pos, '_', kDisplayLineMax);
    };
    Key key{};
    if (const int d = digitOfKeyCode(s.KeyCode); d >= 0) {
        mark(l1, 13 + static_cast<std::size_t>(d), 13 + static_cast<std::size_t>(d));
        key = digitKey(d);
    } else if (s.KeyCode == KeyCodes::Clr) {
        mark(l2, 2, 4);
        key = Key::Clr;
    } else if (s.KeyCode == KeyCodes::Call) {
        mark(l2, 7, 10);
        key = Key::Call;
    } else if (s.KeyCode == KeyCodes::Next) {
        mark(l2, 13, 16);
        key = Key::Next;
    } else if (s.KeyCode == KeyCodes::Ent) {
        if (s.ListStep < Steps::KeyboardTestDone) return; // not every key yet
        LoadMemo(c, "[set11]");
        ReportTestDone(c, "keyboard");
        p.setKey(Key::Next, true);
        s.ListStep = 2;
        return;
    } else {
        return;
    }
    setLine(c, 0, l1);
    setLine(c, 1, l2);
    p.setKey(key, false);
    ++s.ListStep;
}

void selfTestSection(Controller& c) {
    auto& s = c.state;
    // From KeyboardTest on every key goes to keyboardTest and is consumed, even the ones it
    // ignores.
    if (s.ListStep >= Steps::KeyboardTest) {
        keyboardTest(c);
        s.KeyCode = KeyCodes::None;
        return;
    }
    if (s.KeyCode == KeyCodes::Next) {
        selfTestNext(c);
    } else if (s.KeyCode == KeyCodes::Clr) {
        // CLR acts only with the radio control test shown (ListStep 5): it opens channel entry
        // with ENT off until both places are typed.
        if (s.ListStep != 5) return;
        LoadMemo(c, "[set25]");
        c.panel.setKey(Key::Ent, false);
        EnableDigits(c);
    } else if (const int d = digitOfKeyCode(s.KeyCode); d >= 0) {
        WriteMemoL(c, static_cast<char>('0' + d), 0);
        // A channel is complete once both of its places are typed.
        const std::string l = line(c, 1);
        // charAt gives a space past the end, which is not '_', so the size check is what stops a
        // short line from counting as complete.
        if (charAt(l, 8) != '_' && charAt(l, 9) != '_' && l.size() >= 9) {
            c.panel.setKey(Key::Ent, true);
            s.QuickSetMode = Modes::RadioChannelEntered;
        }
    } else if (s.KeyCode == KeyCodes::Ent) {
        selfTestEnt(c);
    } else {
        return;
    }
    s.KeyCode = KeyCodes::None;
}

// --- settings list and automatic acknowledgement ------------------------------------

constexpr std::size_t kSelcallFlag = 5, kPollingFlag = 13, kPositionFlag = 21;

// The stored flags; a text too short to hold all three reads as all off.
std::string storedAutoAckn(Controller& c) {
    const std::string v = c.ReadI(cdu::AutoAcknowledgement);
    // The flags sit at 1-based places 5, 13 and 21, so a text shorter than 21 characters is
    // replaced whole by the fallback.
    if (v.size() < kPositionFlag) return std::string(cdu::AutoAcknowledgement.fallback);
    return v;
}

void showAutoAcknList(Controller& c) {
    auto& s = c.state;
    LoadMemo(c, "[aakt1]");
    s.AutoAcknText = storedAutoAckn(c);
    setLine(c, 0, s.AutoAcknText);
    c.panel.setKey(Key::Next, false);
    // NEXT stays off here until ENT returns to the list through the AutoAcknShown case of
    // settingsEnt.
    s.ListStep = Steps::AutoAcknShown;
}

const char* onOff(char flag) {
    // Any character other than '0' reads as ON.
    return flag != '0' ? " auto ackn ON" : " auto ackn OFF";
}

void autoAcknSection(Controller& c) {
    auto& s = c.state;
    if (s.AutoAcknText.size() < kPositionFlag) s.AutoAcknText = storedAutoAckn(c);
    // Modes up to 84 are taken as the list of the three kinds, 85 and above as the switch screen
    // of one kind.
    if (s.KeyCode == KeyCodes::Next && s.QuickSetMode <= 84) {
        static constexpr const char* kKinds[] = {" polling call", " position request", " selcall"};
        static constexpr int kModes[] = {Modes::AutoAcknPolling, Modes::AutoAcknPosition,
                                         Modes::AutoAcknSelcall};
        // NEXT cycles polling, position, selcall, leaving ListStep at 1, 2 or 3 for the kind
        // shown, which ENT matches below.
        if (s.ListStep > 2) s.ListStep = 0;
        setLine(c, 1, kKinds[s.ListStep]);
        s.QuickSetMode = kModes[s.ListStep];
        ++s.ListStep;
    } else if (s.KeyCode == KeyCodes::Ent && s.QuickSetMode <= 84) {
        struct Switch {
            const char* screen;
            int mode;
            std::size_t flag;
        };
        const Switch* open = nullptr;
        static constexpr Switch kSel{"[aakt4]", Modes::SwitchSelcall, kSelcallFlag};
        static constexpr Switch kPol{"[aakt5]", Modes::SwitchPolling, kPollingFlag};
        static constexpr Switch kPos{"[aakt6]", Modes::SwitchPosition, kPositionFlag};
        // ListStep 0 with AutoAcknList, the state that CLR leaves, opens the selcall switch just
        // as ListStep 3 does.
        if ((s.ListStep == 0 || s.ListStep == 3) &&
            (s.QuickSetMode == Modes::AutoAcknList || s.QuickSetMode == Modes::AutoAcknSelcall))
            open = &kSel;
        else if (s.ListStep == 1 && s.QuickSetMode == Modes::AutoAcknPolling)
            open = &kPol;
        else if (s.ListStep == 2 && s.QuickSetMode == Modes::AutoAcknPosition)
            open = &kPos;
        // An ENT whose step and mode do not match leaves KeyCode unconsumed.
        if (!open) return;
        LoadMemo(c, open->screen);
        s.QuickSetMode = open->mode;
        setLine(c, 1, onOff(s.AutoAcknText[open->flag - 1]));
    } else if (s.KeyCode == KeyCodes::Next && s.QuickSetMode >= Modes::SwitchSelcall &&
               s.QuickSetMode <= Modes::SwitchPosition) {
        static constexpr std::size_t kFlags[] = {kSelcallFlag, kPollingFlag, kPositionFlag};
        // Indexed by the mode's distance from SwitchSelcall, so the three switch modes must follow
        // the selcall, polling, position order of kFlags.
        char& flag = s.AutoAcknText[kFlags[s.QuickSetMode - Modes::SwitchSelcall] - 1];
        // Any flag other than '0' becomes '0'; the change is written to storage at once, with no
        // ENT needed.
        flag = flag == '0' ? '1' : '0';
        setLine(c, 1, onOff(flag));
        c.WriteI(cdu::AutoAcknowledgement, s.AutoAcknText);
    } else if (s.KeyCode == KeyCodes::Ent && s.QuickSetMode >= 85) {
        // Back to the list, with the flag text read again from storage.
        s.QuickSetMode = Modes::AutoAcknBack;
        showAutoAcknList(c);
    } else {
        return;
    }
    s.KeyCode = KeyCodes::None;
}

void settingsEnt(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    switch (s.ListStep) {
    case 0:
    case Steps::SelfTestItem:
        LoadMemo(c, "[set2]");
        s.SettingsMenu = false;
        s.SelfTestMenu = true;
        s.ListStep = 0;
        break;
    case 1: {
        LoadMemo(c, "[set3]");
        s.SettingsMenu = false;
        s.DateTimeMenu = true;
        showClockInUse(c);
        // Keeps the clock line just shown in DisplayLine1.
        s.DisplayLine1 = line(c, 0);
        break;
    }
    case 2:
        showAutoAcknList(c);
        break;
    case Steps::AutoAcknShown:
        // ENT on the shown flag text returns to the auto acknowledgement item (ListStep 2) with
        // NEXT back on.
        LoadMemo(c, "[aakt2]");
        s.ListStep = 2;
        p.setKey(Key::Next, true);
        break;
    case 5:
        // ENT toggles between the version screen and [set6]; NEXT is off while the version is
        // shown.
        if (s.QuickSetMode == Modes::VersionShown) {
            LoadMemo(c, "[set6]");
            s.QuickSetMode = Modes::None;
            s.ListStep = 5;
            p.setKey(Key::Next, true);
        } else {
            setLine(c, 0, " " + unscramble(kScrambledTitle));
            setLine(c, 1, "      Version " + unscramble(kScrambledVersion));
            s.QuickSetMode = Modes::VersionShown;
            p.setKey(Key::Next, false);
        }
        break;
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
        ShowNoDetail(c);
        break;
    default:
        break;
    }
}

void settingsSection(Controller& c) {
    auto& s = c.state;
    // While QuickSetMode is at or above AutoAcknList, every key goes to autoAcknSection.
    if (s.QuickSetMode >= Modes::AutoAcknList) {
        autoAcknSection(c);
        return;
    }
    if (s.KeyCode == KeyCodes::Next) {
        // Wraps after the ninth item back to date and time.
        if (s.ListStep > 8) s.ListStep = 0;
        setLine(c, 1, kSettingsItems[s.ListStep]);
        ++s.ListStep;
        s.QuickSetMode = Modes::None;
    } else if (s.KeyCode == KeyCodes::Ent) {
        settingsEnt(c);
    } else if (s.KeyCode == KeyCodes::Clr && s.ListStep == Steps::AutoAcknShown) {
        LoadMemo(c, "[aakt3]");
        s.QuickSetMode = Modes::AutoAcknList;
        s.ListStep = 0;
        c.panel.setKey(Key::Next, true);
    } else {
        return;
    }
    s.KeyCode = KeyCodes::None;
}

} // namespace

// Reformats "d.m.y" as "dd.mm.yyyy": a one-digit day or month gets a leading zero, a day of 32 or
// more becomes 31, a month above 12 becomes 12, and a two-digit year gets a century, 21 to 99 with
// 19 and 00 to 20 with 20, so 99 becomes 1999 and 07 becomes 2007. Text without two dots comes
// back unchanged.
std::string NormalizeDate(const std::string& text) {
    const auto dot1 = text.find('.');
    const auto dot2 = dot1 == std::string::npos ? dot1 : text.find('.', dot1 + 1);
    if (dot2 == std::string::npos) return text;
    std::string day = text.substr(0, dot1);
    std::string month = text.substr(dot1 + 1, dot2 - dot1 - 1);
    std::string year = text.substr(dot2 + 1);
    if (day.size() == 1) day = "0" + day;
    if (month.size() == 1) month = "0" + month;
    if (wholeNumber(day).value_or(0) >= 32) day = "31";
    if (wholeNumber(month).value_or(0) > 12) month = "12";
    if (year.size() == 2) {
        const int y = wholeNumber(year).value_or(0);
        year = (y > 20 && y < 100 ? "19" : "20") + year;
    }
    return day + "." + month + "." + year;
}

void ShowNoDetail(Controller& c) {
    setLine(c, 1, kNoDetail);
}

void PrintTestPage(Controller& c) {
    if (c.ReadI(cdu::PrinterChoice) == "1") return; // the printer is left out of the test
    // An empty text from printTestPage means the page was printed; any other text is reported as
    // the reason for the failure.
    const std::string failure = c.services.printTestPage();
    if (!failure.empty()) c.services.reportError("Der Testdruck ist fehlgeschlagen: " + failure);
}

void SettingsMenuKey(Controller& c) {
    auto& s = c.state;
    if (s.DateTimeMenu) dateTimeSection(c);
    if (s.SelfTestMenu) selfTestSection(c);
    if (s.SettingsMenu) settingsSection(c);
}

void AutoAcknShow(Controller& c) {
    auto& s = c.state;
    // Acts only on digit key 2 while the settings list is active, putting [set1] back with digits
    // and CALL off and the list position and mode reset.
    if (!s.SettingsMenu || s.KeyCode != KeyCodes::digit(2)) return;
    LoadMemo(c, "[set1]");
    DisableDigits(c);
    c.panel.setKey(Key::Call, false);
    s.ListStep = 0;
    s.QuickSetMode = Modes::None;
}

} // namespace brelvox
