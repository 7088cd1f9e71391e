// A guidance topic is followed to the letter: its red lines are pressed as
// written, its waits are waited, and every pair of blue lines must be what
// the display then shows. A topic that names a disabled key, a screen that
// does not come, or a call that is not sent fails here, so the guidance
// cannot drift away from the controller.
#include "ControllerFixture.h"
#include "Guidance.h"
#include "SolutionScenarios.h"

#include <optional>
#include <regex>
#include <sstream>

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;

struct Walk {
    int topic;
    // The item of the solution menu or the device menu that opens the topic.
    const char* item;
    bool oldMenus = false;
    // What the sent-call log then holds for the call the topic sends.
    const char* loggedAs = nullptr;
    const char* priority = nullptr;
    // A topic that works on a stored or sent call follows the topic that
    // makes one.
    int after = 0;
};

void PrintTo(const Walk& w, std::ostream* os) {
    *os << "topic " << w.topic;
}

// Captions as the menu shows them, in Windows-1252.
const Walk kWalks[] = {
    {1, "DSC-Notruf ohne genau Angaben", false, "6"},
    {11, "DSC-Notruf ohne genau Angaben", true, "6"},
    {2, "DSC-Notruf mit genauen Angaben", false, "6"},
    {22, "DSC-Notruf mit genauen Angaben", true, "6"},
    {3, "Dringlichkeitsanruf \"alle Schiffe\"", false, "3", "urgency"},
    {4, "Sicherheitsruf", false, "3", "safety"},
    {5, "Selektivruf Schiff -> Schiff (Routine) mit Angabe eines Kanals", false, "2", "routine"},
    {6, "Empfang eines Notalarms"},
    {7, "Notalarm-Weiter\xFC"
        "bermittlung   \"selektiv\""},
    {8, "Notalarm-Weiter\xFC"
        "bermittlung    \"all ships\""},
    {9, "Beobachtete Notlage -> Notalarm \"all ships\"", false, "4"},
    {10, "Ablehnung eines Gespr\xE4"
         "chswunsches"},
    {12, "Best\xE4tigung eines Gespr\xE4"
         "chswunsches (Arbeitskanal vorgegeben)"},
    {13,
     "Direktw\xE4hlverfahren (Telefongespr\xE4"
     "ch)",
     false, "1"},
    {59, "Best\xE4tigung eines Gespr\xE4"
         "chswunsches (Arbeitskanal nicht vorgegeben)"},
    {30, "Datum und Uhrzeit einstellen"},
    {31, "Modem testen"},
    {32, "Drucker testen"},
    {33, "Anzeige testen"},
    {34, "Tastatur testen"},
    {35, "Ext. Alarm testen"},
    {36, "radio control test"},
    {37, "radio input test"},
    {50, "Anzeigekontrast"},
    {51, "Alarmsummer einstellen"},
    {52, "Alarmsummer w\xE4hlen"},
    {53, "Eigene MMSI#"},
    {54, "MMSI # Speicher"},
    {55, "Group MMSI # Speicher"},
    {56, "Telefon # Speicher"},
    {57, "empfangene Notrufe"},
    {58, "Position und Zeit einstellen"},
    {61, "editieren", false, nullptr, nullptr, 63},
    {62, "l\xF6schen", false, nullptr, nullptr, 63},
    {63, "neu eingeben"},
    {64, "senden", false, nullptr, nullptr, 63},
    {65, "zuletzt gesendete Rufe", false, "3", "urgency", 3},
    {66, "Group Call", false, "7", "routine"},
    // The safety area call, its priority and working channel set on the
    // review pages: it stays an area call and goes out with its priority.
    {67, "Geographic Area Call", false, "8", "safety"},
    {68, "Polling Call", false, "9"},
    {69, "Position Request", false, "9"},
    {70, "Medical Transport", false, "7", "urgency"},
    {71, "Neutral Craft", false, "7", "safety"},
};

// One thing the learner does on a red line.
struct Action {
    std::optional<Key> key;
    std::optional<PanelControl> control;
};

// A red line begins with what is pressed: key names as printed on the keys
// (digits may run together, "5410"), or a click on the radio ("Kanal 16
// einstellen") or on the receiving station's CLR ("Empfaenger: CLR"). The
// explanation after the first other word is for the learner.
std::vector<Action> actionsOf(const std::string& text) {
    if (text.starts_with("Empf\xE4nger: CLR")) return {{std::nullopt, PanelControl::PeerClr}};
    static const std::pair<const char*, Key> kNames[] = {
        {"DISTRESS", Key::Sos}, {"CALL", Key::Call}, {"CLR", Key::Clr},
        {"RST", Key::Rst},      {"NEXT", Key::Next}, {"ENT", Key::Ent}};
    std::vector<Action> out;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        const auto named = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](const auto& n) { return w == n.first; });
        if (named != std::end(kNames)) {
            out.push_back({named->second, std::nullopt});
        } else if (w.find_first_not_of("0123456789") == std::string::npos) {
            for (const char d : w)
                out.push_back(
                    {d == '0' ? Key::D0 : static_cast<Key>(static_cast<int>(Key::D1) + d - '1'),
                     std::nullopt});
        } else {
            break;
        }
    }
    // The radio is set after the keys of the line ("CALL  senden, Kanal 70
    // einstellen") or on a line of its own.
    static const std::regex radio(R"(Kanal (16|70) einstellen)");
    std::smatch m;
    if (std::regex_search(text, m, radio))
        out.push_back(
            {std::nullopt, m[1] == "16" ? PanelControl::Hotspot16 : PanelControl::Hotspot70});
    return out;
}

// A blue line is a display line as shown, without its outer blanks; the
// placeholders "dd mmm yyyy", "hh:mm:ss" and "hh:mm" stand for the date and
// time of the moment, and a line in parentheses describes rather than quotes.
// The guidance has no trailing blanks; some display lines do.
std::string withoutBlanksAround(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool showsAs(const std::string& guideLine, const std::string& display) {
    const std::string guide = withoutBlanksAround(guideLine);
    if (guide.starts_with("(")) return true;
    std::string pattern = std::regex_replace(guide, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    pattern = std::regex_replace(pattern, std::regex("dd mmm yyyy"), R"(\d\d [a-z]{3} \d{4})");
    pattern = std::regex_replace(pattern, std::regex("hh:mm:ss"), R"(\d\d:\d\d:\d\d)");
    pattern = std::regex_replace(pattern, std::regex("hh:mm"), R"(\d\d:\d\d)");
    return std::regex_match(withoutBlanksAround(display), std::regex(pattern));
}

class GuidanceWalk : public ControllerFixture, public ::testing::WithParamInterface<Walk> {
protected:
    // A learner takes a moment for every key.
    static constexpr auto kBetweenKeys = 300ms;

    void follow(const std::vector<GuideLine>& lines) {
        static const std::regex wait(R"((\d+) Sekunden? warten)");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& text = lines[i].text;
            SCOPED_TRACE("list line " + std::to_string(i + 1) + " \"" + text + "\"");
            switch (lines[i].colour) {
            case GuideRed: {
                const auto actions = actionsOf(text);
                ASSERT_FALSE(actions.empty()) << "a red line that names nothing to press";
                for (const auto& a : actions) {
                    if (a.key) {
                        ASSERT_TRUE(panel().keyEnabledFor(*a.key))
                            << keyName(*a.key) << " is disabled on \"" << panel().display[0]
                            << "\" / \"" << panel().display[1] << "\"";
                        c->press(*a.key);
                    } else {
                        c->click(*a.control);
                    }
                    advance(kBetweenKeys);
                }
                break;
            }
            case GuideBlack: {
                std::smatch m;
                if (std::regex_search(text, m, wait))
                    advance(std::chrono::seconds(std::stoi(m[1])));
                break;
            }
            case GuideBlue: {
                std::vector<std::string> block;
                for (; i < lines.size() && lines[i].colour == GuideBlue; ++i)
                    block.push_back(lines[i].text);
                --i;
                // A single line may describe what the display shows.
                if (block.size() == 1 && withoutBlanksAround(block[0]).starts_with("(")) break;
                ASSERT_EQ(block.size(), 2u) << "blue lines come in pairs, one per display line";
                for (int k = 0; k < 2; ++k)
                    EXPECT_TRUE(showsAs(block[k], panel().display[k]))
                        << "display line " << k + 1 << " is \"" << panel().display[k]
                        << "\", the guidance says \"" << block[k] << "\"";
                break;
            }
            default:
                break;
            }
        }
    }

    // Opens the topic from its menu item and does what it says.
    void walk(const Walk& w) {
        const SolutionItem* item = findSolutionItem(w.item);
        ASSERT_TRUE(item && item->run) << w.item;
        c->run([&] { item->run(*c); });
        ASSERT_EQ(panel().guidanceTopic, w.topic) << "the menu item opens another topic";
        advance(kBetweenKeys);
        // The list as the guidance window reads it.
        const GuideList list = loadGuideTopic(*c, w.topic, 1000);
        ASSERT_TRUE(list.error.empty()) << list.error;
        ASSERT_FALSE(list.lines.empty());
        follow(list.lines);
        // Whatever the topic left running ends before the next one.
        advance(5s);
    }
};

TEST_P(GuidanceWalk, PressingWhatTheTopicSaysShowsWhatItPromises) {
    const Walk& w = GetParam();
    if (w.oldMenus) {
        c->WriteI("Konfig", "B", "1");
        press(Key::Rst);
    }
    if (w.after) {
        const auto first = std::find_if(std::begin(kWalks), std::end(kWalks),
                                        [&](const Walk& x) { return x.topic == w.after; });
        ASSERT_NE(first, std::end(kWalks));
        SCOPED_TRACE("first topic " + std::to_string(w.after));
        walk(*first);
        if (HasFatalFailure()) return;
    }
    walk(w);
    if (HasFatalFailure()) return;
    if (w.loggedAs) {
        EXPECT_EQ(log("Resp"), w.loggedAs) << "the call was not sent as its kind";
    }
    if (w.priority) {
        EXPECT_EQ(log("Prio"), w.priority);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWalkableTopic, GuidanceWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& p) {
                             return "T" + std::to_string(p.param.topic);
                         });

TEST(GuidanceWalkReading, RedLinesNameKeysUntilTheFirstWord) {
    const struct {
        const char* text;
        std::size_t count;
    } cases[] = {
        {"DISTRESS  dr\xFC"
         "cken",
         1},
        {"NEXT NEXT  bis urgency", 2},
        {"5410 2 00752 6  Breite N, L\xE4"
         "nge E",
         11},
        {"05 ENT  Platz 05 direkt w\xE4"
         "hlen",
         3},
        {"Kanal 70 einstellen, dann", 1},
        {"CALL  senden, Kanal 70 einstellen", 2},
        {"Empf\xE4nger: CLR  anklicken", 1},
        {"Funkger\xE4t auf Kanal 72", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(actionsOf(c.text).size(), c.count) << c.text;
    EXPECT_EQ(actionsOf("Kanal 16 einstellen").front().control, PanelControl::Hotspot16);
    EXPECT_EQ(actionsOf("CALL  senden, Kanal 70 einstellen").back().control,
              PanelControl::Hotspot70);
    EXPECT_EQ(actionsOf("0 3").front().key, Key::D0);
    EXPECT_EQ(actionsOf("0 3").back().key, Key::D3);
    EXPECT_TRUE(showsAs("  time:  hh:mm UTC", "   time:  10:45 UTC"));
    EXPECT_FALSE(showsAs("time:  hh:mm UTC", "   time:  __:__ UTC"));
    EXPECT_TRUE(showsAs("(gespeicherte Position)", " 53:33N 006:33E 12:00"));
}

} // namespace
} // namespace brelvox::test
