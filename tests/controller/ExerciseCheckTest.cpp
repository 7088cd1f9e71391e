// The exercise check on its own: expectations read from a task's keys, and
// the verdict in the words of the exercise bar.
#include "ExerciseCheck.h"
#include "IniFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace brelvox::test {
namespace {

using KV = std::vector<std::pair<std::string, std::string>>;
using V = std::vector<std::string>;

ControllerEvent event(EventKind kind, std::map<std::string, std::string> fields) {
    ControllerEvent e;
    e.kind = kind;
    e.fields = std::move(fields);
    return e;
}

ControllerEvent allShipsCall(const char* prio, const char* channel) {
    return event(EventKind::CallSent, {{"call", "all ships call"},
                                       {"address", "all ships"},
                                       {"priority", prio},
                                       {"channel", channel}});
}

TEST(ExerciseExpectation, ReadsTheKeysBesideTheTaskLinesInTheVerdictsOrder) {
    TempDir dir;
    writeFile(dir / "aufgabe.gms", "[7]\r\n1=Dringlichkeitsanruf\r\n2=an alle Schiffe\r\n"
                                   "Priority=urgency\r\nexpect=call\r\nchannel=16\r\n"
                                   "call=all ships call\r\n[8]\r\n1=ohne Pruefung\r\n");
    const IniFile file((dir / "aufgabe.gms").string());
    const Expectation x = readExpectation(file, "7");
    EXPECT_TRUE(x.checkable()) << x.problem;
    EXPECT_EQ(x.kind, EventKind::CallSent);
    EXPECT_EQ(x.fields,
              (KV{{"call", "all ships call"}, {"channel", "16"}, {"priority", "urgency"}}));

    const Expectation none = readExpectation(file, "8");
    EXPECT_FALSE(none.present);
    EXPECT_FALSE(check(none, {allShipsCall("urgency", "16")}).checked);
    EXPECT_EQ(check(none, {}).verdictLines(), V{"Diese Aufgabe wird nicht geprüft."});
}

TEST(ExerciseExpectation, NamesWhatCannotBeChecked) {
    const std::pair<KV, const char*> cases[] = {
        {{{"expect", "calls"}}, "expect: unknown kind \"calls\""},
        {{{"expect", "reply"}, {"priority", "urgency"}}, "priority: not a field of \"reply\""},
        {{{"expect", "call"}, {"channel", "CH 72"}}, ""},
        {{{"expect", "call"}, {"channel", "seventy"}}, "channel: value \"seventy\""},
        {{{"expect", "call"}, {"priority", "urgent"}}, "priority: value \"urgent\""},
        {{{"expect", "call"}, {"address", "21123456x"}}, "address: value"},
        {{{"expect", "relay"}, {"address", "all ships"}}, ""},
        {{{"expect", "clock"}, {"date", "24.12.26"}}, "date: value"},
        {{{"expect", "clock"}, {"date", "1.2.2027"}, {"time", "9:05"}}, ""},
        {{{"expect", "reply"}, {"reason", "busy"}}, ""},
        {{{"expect", "test"}, {"test", "memory"}}, "test: value"},
        {{{"expect", "watch"}}, ""},
        {{{"expect", "watch"}, {"distressed", "211234560"}},
         "distressed: not a field of \"watch\""},
        {{{"expect", "call"}, {"from", "memory"}}, ""},
        {{{"expect", "call"}, {"from", "log"}}, "from: value"},
    };
    for (const auto& [keys, problem] : cases) {
        const Expectation x = parseExpectation(keys);
        SCOPED_TRACE(keys.back().first + "=" + keys.back().second);
        if (*problem == '\0')
            EXPECT_TRUE(x.checkable()) << x.problem;
        else
            EXPECT_NE(x.problem.find(problem), std::string::npos) << x.problem;
    }
}

TEST(ExerciseVerdict, RightNamesTheTaskWrongNamesEachDifference) {
    const Expectation x = parseExpectation({{"expect", "call"},
                                            {"call", "all ships call"},
                                            {"priority", "urgency"},
                                            {"channel", "16"}});

    const ExerciseCheck right = check(x, {allShipsCall("urgency", "16")});
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.verdictLines(),
              V{"Richtig: Dringlichkeitsanruf an alle Schiffe, Kanal 16, Priorität urgency"});

    const ExerciseCheck wrong = check(x, {allShipsCall("safety", "none")});
    EXPECT_FALSE(wrong.right);
    ASSERT_EQ(wrong.differences.size(), 2u);
    EXPECT_EQ(wrong.differences[0].field, "channel");
    EXPECT_EQ(wrong.differences[1].field, "priority");
    EXPECT_EQ(wrong.verdictLines(),
              (V{"Erwartet: Kanal 16 \u2013 gesendet: kein Arbeitskanal",
                 "Erwartet: Priorität urgency \u2013 gesendet: Priorität safety"}));

    const ExerciseCheck nothing = check(x, {event(EventKind::ReplySent, {{"answer", "able"}})});
    EXPECT_FALSE(nothing.right);
    EXPECT_EQ(nothing.verdictLines(),
              V{"Erwartet: Dringlichkeitsanruf an alle Schiffe, Kanal 16, Priorität urgency "
                "\u2013 gesendet: nichts"});
    EXPECT_EQ(nothing.differences[0].field, "expect");
}

// Keeping watch on a received alert is right only while nothing at all goes
// out by DSC; whatever went out last is named.
TEST(ExerciseVerdict, AWatchTaskIsWrongWithAnyTransmission) {
    const Expectation x = parseExpectation({{"expect", "watch"}});
    const ExerciseCheck quiet = check(x, {event(EventKind::MemoryStored, {{"number", "1"}})});
    EXPECT_TRUE(quiet.right);
    EXPECT_EQ(quiet.verdictLines(),
              V{"Richtig: Kein DSC-Anruf, Hörwache auf Kanal 16 und Antwort im Sprechfunk"});
    const std::pair<ControllerEvent, const char*> sent[] = {
        {event(EventKind::AlertAckn, {{"distressed", "211234560"}}), "Bestätigung des Notalarms"},
        {event(EventKind::AlertRelay, {{"address", "all ships"}}), "Weiterleitung des Notalarms"},
        {event(EventKind::CallSent, {{"call", "distress relay sel"}}),
         "selektive Notalarm-Weiterleitung"},
        {allShipsCall("safety", "16"), "Sicherheitsanruf an alle Schiffe"},
        {event(EventKind::ReplySent, {{"answer", "able"}}), "Antwort auf den Anruf"},
    };
    for (const auto& [e, named] : sent) {
        SCOPED_TRACE(named);
        EXPECT_TRUE(awaits(x, e));
        const ExerciseCheck wrong = check(x, {e});
        EXPECT_FALSE(wrong.right);
        EXPECT_EQ(wrong.verdictLines(),
                  V{std::string("Erwartet: kein DSC-Anruf \u2013 gesendet: ") + named});
    }
}

TEST(ExerciseVerdict, TheLatestEventOfTheExpectedKindCounts) {
    const Expectation x = parseExpectation({{"expect", "call"}, {"channel", "72"}});
    const ControllerEvent ch72 = allShipsCall("safety", "72");
    const ControllerEvent ch16 = allShipsCall("safety", "16");
    const ControllerEvent reply = event(EventKind::ReplySent, {{"channel", "16"}});
    EXPECT_TRUE(check(x, {ch16, ch72, reply}).right) << "a reply is no call";
    EXPECT_FALSE(check(x, {ch72, ch16}).right) << "a second try replaces the first";
}

TEST(ExerciseVerdict, ValuesCompareWithoutCaseBlanksOrLeadingZeros) {
    struct Case {
        KV expectation;
        ControllerEvent event;
        bool right;
    };
    const Case cases[] = {
        {{{"expect", "call"}, {"channel", "06"}}, allShipsCall("safety", "6"), true},
        {{{"expect", "call"}, {"channel", "none"}}, allShipsCall("safety", ""), true},
        {{{"expect", "call"}, {"priority", "Urgency"}}, allShipsCall("urgency", "16"), true},
        {{{"expect", "call"}, {"position", "53:33N  006:33E"}},
         event(EventKind::CallSent, {{"position", "53:33N 006:33E"}}),
         true},
        {{{"expect", "memory"}, {"name", "weser"}, {"entry", "03"}, {"number", "211234560"}},
         event(EventKind::MemoryStored,
               {{"name", "WESER"}, {"entry", "3"}, {"number", "211234560"}}),
         true},
        {{{"expect", "memory"}, {"number", "211234560"}},
         event(EventKind::MemoryStored, {{"number", "211234561"}}),
         false},
        {{{"expect", "clock"}, {"date", "1.2.2027"}, {"time", "9:05"}},
         event(EventKind::ClockSet, {{"date", "01.02.2027"}, {"time", "09:05"}}),
         true},
        // A relay to all ships counts whether it went out from the received
        // alert or as a distress relay call.
        {{{"expect", "relay"}, {"address", "all ships"}},
         event(EventKind::CallSent, {{"call", "distress relay all"}, {"address", "all ships"}}),
         true},
        {{{"expect", "relay"}, {"address", "all ships"}},
         event(EventKind::CallSent, {{"call", "all ships call"}, {"address", "all ships"}}),
         false},
    };
    for (const auto& [keys, e, right] : cases) {
        SCOPED_TRACE(keys.back().first + "=" + keys.back().second);
        const Expectation x = parseExpectation(keys);
        ASSERT_TRUE(x.checkable()) << x.problem;
        EXPECT_EQ(check(x, {e}).right, right);
    }
}

} // namespace
} // namespace brelvox::test
