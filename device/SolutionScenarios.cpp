/*
 * Builds the solution and device menus as constant item tables and carries out the scenarios their
 * items run. Each scenario item starts with ButtClick, then puts the controller's state, panel
 * keys and stored alert details into a situation, and ends with OpenGuidance for its topic. The
 * SetUp functions do the same without the guidance, and SetUpSituation picks one of them by name.
 * Menu lookup walks the tables depth first through their submenus. The open topic is kept in
 * panel.guidanceTopic, where 0 means none.
 */
#include "SolutionScenarios.h"

#include "Clock.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "ReceivedCalls.h"
#include "StateKeys.h"

#include <array>
#include <cctype>
#include <string>

namespace brelvox {

namespace {

// "dd mmm yyyy  hh:nn:ss", as the controller stamps a received call.
std::string receptionStamp(LocalTime t) {
    // Indexed by month minus one, so toParts must give months 1 to 12.
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    const auto d = toParts(t);
    std::string day = std::to_string(d.day);
    // Pads a one-digit day, so day 5 is written "05"; the year and the time are not padded here.
    if (day.size() < 2) day.insert(0, "0");
    return day + " " + kMonths[d.month - 1] + " " + std::to_string(d.year) + "  " + formatHhNnSs(t);
}

// The time the watch screen shows: the controller clock, moved by ClockOffsetMs only while
// UseSetClock is on.
LocalTime watchNow(const Controller& c) {
    auto t = c.clock.now();
    if (c.state.UseSetClock) t += std::chrono::milliseconds(c.state.ClockOffsetMs);
    return t;
}

// One function per topic number, so each plain item can be a function pointer in the constant
// tables.
template <int Topic> void resetAndGuide(Controller& c) {
    ButtClick(c);
    OpenGuidance(c, Topic);
}

// The topic follows the menu mode: 11 with OldMenuMode, 1 otherwise; the variant with details uses
// 22 and 2 the same way.
void distressWithoutDetails(Controller& c) {
    ButtClick(c);
    OpenGuidance(c, c.state.OldMenuMode ? 11 : 1);
}

void distressWithDetails(Controller& c) {
    ButtClick(c);
    OpenGuidance(c, c.state.OldMenuMode ? 22 : 2);
}

// The state shared by the three routine calls: reply menu at its first step, the listed keys
// switched off, list step 0, no reply reason, no choice yet, and line1 as the memo's first line
// with the call type below it.
void routineCall(Controller& c, const char* line1) {
    auto& s = c.state;
    ButtClick(c);
    ClockOff(c);
    s.ReplyMenu = true;
    s.DialogStep = ReplySteps::CallShown;
    setKeys(c, {Key::Next, Key::Clr, Key::D4, Key::D3, Key::D0, Key::D1, Key::Ent}, false);
    s.ListStep = 0;
    c.WriteI(cdu::ReplyReason, "");
    s.ChoiceMade = false;
    setMemoLines(c, line1, " selcall      routine ");
}

// The device menu and its submenus, captions in Windows-1252.
constexpr std::array<SolutionItem, 7> kDeviceTests = {{
    {"Modem testen", resetAndGuide<31>},
    {"Drucker testen", resetAndGuide<32>},
    {"Anzeige testen", resetAndGuide<33>},
    {"Tastatur testen", resetAndGuide<34>},
    {"Ext. Alarm testen", resetAndGuide<35>},
    {"radio control test", resetAndGuide<36>},
    {"radio input test", resetAndGuide<37>},
}};

constexpr std::array<SolutionItem, 4> kDeviceSettings = {{
    {"Anzeigekontrast", resetAndGuide<50>},
    {"Alarmsummer einstellen", resetAndGuide<51>},
    {"Alarmsummer w\xE4hlen", resetAndGuide<52>},
    {"Eigene MMSI#", resetAndGuide<53>},
}};

constexpr std::array<SolutionItem, 4> kPreparedCalls = {{
    {"editieren", resetAndGuide<61>},
    {"neu eingeben", resetAndGuide<63>},
    {"senden", resetAndGuide<64>},
    {"l\xF6schen", resetAndGuide<62>},
}};

constexpr std::array<SolutionItem, 7> kDeviceMemories = {{
    {"MMSI # Speicher", resetAndGuide<54>},
    {"Group MMSI # Speicher", resetAndGuide<55>},
    {"Telefon # Speicher", resetAndGuide<56>},
    {"vorbereiteten Ruf...", nullptr, kPreparedCalls},
    {"zuletzt gesendete Rufe", resetAndGuide<65>},
    {"empfangene Funkrufe", resetAndGuide<60>},
    {"empfangene Notrufe", resetAndGuide<57>},
}};

// An item that opens a submenu has no run function and carries the table it opens instead.
constexpr std::array<SolutionItem, 11> kDeviceItems = {{
    {"Datum und Uhrzeit einstellen", resetAndGuide<30>},
    {"Ger\xE4t testen...", nullptr, kDeviceTests},
    {"Ger\xE4t Einstellungen...", nullptr, kDeviceSettings},
    {"Ger\xE4te Speicher...", nullptr, kDeviceMemories},
    {"Position und Zeit einstellen", resetAndGuide<58>},
    {"Group Call", resetAndGuide<66>},
    {"Geographic Area Call", resetAndGuide<67>},
    {"Polling Call", resetAndGuide<68>},
    {"Position Request", resetAndGuide<69>},
    {"Medical Transport", resetAndGuide<70>},
    {"Neutral Craft", resetAndGuide<71>},
}};

// Captions in Windows-1252, as the menu shows them.
constexpr std::array<SolutionItem, 14> kItems = {{
    {"Weitere L\xF6sungen...", nullptr, kDeviceItems},
    {"DSC-Notruf ohne genau Angaben", distressWithoutDetails},
    {"DSC-Notruf mit genauen Angaben", distressWithDetails},
    {"Dringlichkeitsanruf \"alle Schiffe\"", resetAndGuide<3>},
    {"Sicherheitsruf", resetAndGuide<4>},
    {"Selektivruf Schiff -> Schiff (Routine) mit Angabe eines Kanals", resetAndGuide<5>},
    {"Empfang eines Notalarms", StartDistressReception},
    {"Notalarm-Weiter\xFC"
     "bermittlung   \"selektiv\"",
     StartSelectiveRelay},
    {"Notalarm-Weiter\xFC"
     "bermittlung    \"all ships\"",
     StartRelayFromList},
    {"Beobachtete Notlage -> Notalarm \"all ships\"", resetAndGuide<9>},
    {"Ablehnung eines Gespr\xE4"
     "chswunsches",
     StartRefusedRoutineCall},
    {"Best\xE4tigung eines Gespr\xE4"
     "chswunsches (Arbeitskanal nicht vorgegeben)",
     StartRoutineCallWithoutChannel},
    {"Best\xE4tigung eines Gespr\xE4"
     "chswunsches (Arbeitskanal vorgegeben)",
     StartRoutineCallWithChannel},
    {"Direktw\xE4hlverfahren (Telefongespr\xE4"
     "ch)",
     resetAndGuide<13>},
}};

// Strips blanks at both ends; the cast keeps isspace defined for bytes above 127, such as the
// Windows-1252 letters in the captions.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::span<const SolutionItem> solutionMenuItems() {
    return kItems;
}

std::span<const SolutionItem> deviceMenuItems() {
    return kDeviceItems;
}

namespace {

// Depth first in menu order: an item's own caption is compared before its submenu, so with a
// repeated caption the first one met wins. Only the item's caption is trimmed; any "&" in it
// stays.
const SolutionItem* findIn(std::span<const SolutionItem> items, std::string_view wanted) {
    for (const auto& item : items) {
        if (trimmed(item.caption) == wanted) return &item;
        if (const auto* inner = findIn(item.submenu, wanted)) return inner;
    }
    return nullptr;
}

} // namespace

// Removes every "&" after trimming, so " &Sicherheitsruf " finds the "Sicherheitsruf" item;
// otherwise the comparison is exact and case-sensitive. Returns null when no item matches.
const SolutionItem* findSolutionItem(std::string_view caption) {
    std::string wanted;
    for (const char ch : trimmed(caption))
        if (ch != '&') wanted += ch;
    return findIn(kItems, wanted);
}

// Records the topic in the panel, then asks the services to show it; CloseGuidance only clears
// that record back to 0.
void OpenGuidance(Controller& c, int topic) {
    c.panel.guidanceTopic = topic;
    c.services.showGuidance(topic);
}

void CloseGuidance(Controller& c) {
    c.panel.guidanceTopic = 0;
}

namespace {

// The details of the scenario's alert, entry 0 of the received alerts, which
// its pages, its acknowledgement and its relay read: whatever list entry was
// browsed before, and whichever scenario alert came before it.
void writeScenarioAlert(Controller& c, const std::string& stamp, const char* ship,
                        const std::string& position) {
    c.WriteI(cdu::section::NotDetail, "tim0", stamp);
    c.WriteI(cdu::section::NotDetail, "msi0", ship);
    c.WriteI(cdu::section::NotDetail, "nat0", "undesignated");
    c.WriteI(cdu::section::NotDetail, "pos0", position);
    c.state.LogIndex = 0;
}

} // namespace

void SetUpDistressReception(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    ButtClick(c);
    ClockOff(c);
    // The alarm of a received alert: LED, blinking text and tone. It does not
    // go through BeepON, which with radio control would act as the own
    // alert's ENT and tune the radio instead of sounding.
    s.BlinkText = true;
    s.BlinkPhase = true;
    c.timers.start(TimerId::Timer2);
    // The received-call menu with only Next usable: the digits, ENT and CALL are switched off.
    s.ReceivedCallMenu = true;
    p.setKey(Key::Next, true);
    DisableDigits(c);
    setKeys(c, {Key::Ent, Key::Call}, false);

    // One reading of the watch time feeds both the reception stamp and the hh:nn in the position,
    // so the two cannot disagree.
    const auto now = watchNow(c);
    const std::string stamp = receptionStamp(now);
    c.WriteI(cdu::ReceivedAlertTime, stamp);
    writeScenarioAlert(c, stamp, "211234560", "57:35N 007:50E  " + formatHhNn(now));

    setMemoLines(c, "D00: 211234560; CH16; S", " distress undesignate");
    // A selective relay of this alert is answered as a relay.
    s.RelayAddrSet = true;
}

void SetUpSelectiveRelay(Controller& c) {
    ButtClick(c);
    // Unlike the distress reception it sets no alarm and no keys itself, and leaves the display to
    // ShowAlertForReply with the alert's memo line.
    writeScenarioAlert(c, receptionStamp(watchNow(c)), "211222330", "no position");
    ShowAlertForReply(c, "D00: 211222330; CH16; S");
}

// Two simulated presses, RSTClick and then TClick with 7; no alert details are written here.
void SetUpRelayFromList(Controller& c) {
    RSTClick(c);
    TClick(c, 7);
}

void SetUpRefusedRoutineCall(Controller& c) {
    routineCall(c, "R00: 211222440; CH72; S");
}

void SetUpRoutineCallWithChannel(Controller& c) {
    routineCall(c, "R00: 211222330; CH72; S");
}

// SimState is set after routineCall, which does not touch it; the "CH__" line stands for the
// channel the caller left open.
void SetUpRoutineCallWithoutChannel(Controller& c) {
    routineCall(c, "R00: 211222330; CH__; S");
    c.state.SimState = ReplySteps::Sim::NoChannelGiven;
}

// Each Start function runs its SetUp and only then opens its topic, so the situation is in place
// when the guidance appears.
void StartDistressReception(Controller& c) {
    SetUpDistressReception(c);
    OpenGuidance(c, 6);
}

void StartSelectiveRelay(Controller& c) {
    SetUpSelectiveRelay(c);
    OpenGuidance(c, 7);
}

void StartRelayFromList(Controller& c) {
    SetUpRelayFromList(c);
    OpenGuidance(c, 8);
}

void StartRefusedRoutineCall(Controller& c) {
    SetUpRefusedRoutineCall(c);
    OpenGuidance(c, 10);
}

void StartRoutineCallWithChannel(Controller& c) {
    SetUpRoutineCallWithChannel(c);
    OpenGuidance(c, 12);
}

void StartRoutineCallWithoutChannel(Controller& c) {
    SetUpRoutineCallWithoutChannel(c);
    OpenGuidance(c, 59);
}

// Exact, case-sensitive match against the fixed names; on an unknown name nothing is set up and
// the controller is left as it was.
bool SetUpSituation(Controller& c, std::string_view name) {
    static constexpr std::pair<std::string_view, void (*)(Controller&)> kSituations[] = {
        {"distress alert", SetUpDistressReception},
        {"selective relay", SetUpSelectiveRelay},
        {"relay from list", SetUpRelayFromList},
        {"refused call", SetUpRefusedRoutineCall},
        {"call with channel", SetUpRoutineCallWithChannel},
        {"call without channel", SetUpRoutineCallWithoutChannel}};
    for (const auto& [n, setUp] : kSituations) {
        if (n == name) {
            setUp(c);
            return true;
        }
    }
    return false;
}

} // namespace brelvox
