// Exercise tasks solved on the controller, right and with one thing wrong:
// the controller reports what the learner did, and the check judges it.
#include "ControllerFixture.h"
#include "ExerciseCheck.h"
#include "SolutionScenarios.h"

#include <sstream>

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;
using V = std::vector<std::string>;
using KV = std::vector<std::pair<std::string, std::string>>;

// One exercise task, given as a field list for parseExpectation, with two key walks: one that
// solves it and one that differs by a single step or digit, so exactly one field comes out wrong.
struct Walk {
    const char* name;
    KV expectation;
    // Keys as ControllerFixture::walk takes them.
    const char* right;
    const char* wrong;
    // Compared line for line with the wrong walk's verdictLines(), so it must hold the whole
    // verdict text, not just the field name.
    V wrongLines; // the verdict of the wrong walk
};

// Googletest finds this overload by argument lookup, so failure messages show the task's name
// instead of the struct's raw bytes.
void PrintTo(const Walk& w, std::ostream* os) {
    *os << w.name;
}

// A controller whose events are recorded as the exercise records them.
class ExerciseWalk : public ControllerFixture {
protected:
    // The recorder is built only after the base SetUp, because it is constructed from *c, the
    // controller that SetUp provides.
    void SetUp() override {
        ControllerFixture::SetUp();
        recorder = std::make_unique<ExerciseRecorder>(*c);
    }
    void TearDown() override { recorder.reset(); }

    std::unique_ptr<ExerciseRecorder> recorder;
};

class ExerciseScenario : public ExerciseWalk, public ::testing::WithParamInterface<Walk> {
protected:
    // An ASSERT in SetUp stops the test before its body runs, so a malformed expectation is
    // reported with its problem text instead of being checked against the walks.
    void SetUp() override {
        ExerciseWalk::SetUp();
        expectation = parseExpectation(GetParam().expectation);
        ASSERT_TRUE(expectation.checkable()) << expectation.problem;
    }
    // The task is shown: the recorder starts empty, as on a fresh task.
    ExerciseCheck solve(const std::string& keys) {
        // RST first, then clear: any events the reset itself causes, and those from an earlier
        // walk in the same test, are dropped, so the wrong walk is judged on its own keys only.
        press("RST");
        recorder->clear();
        walk(keys);
        return check(expectation, recorder->events());
    }

    Expectation expectation;
};

TEST_P(ExerciseScenario, RightWalkIsRightAndOneWrongFieldIsNamed) {
    const Walk& w = GetParam();
    const ExerciseCheck right = solve(w.right);
    EXPECT_TRUE(right.right) << ::testing::PrintToString(right.verdictLines());
    // rfind with start position 0 can only match at the front, so this checks that the first
    // verdict line starts with "Richtig: ".
    EXPECT_EQ(right.verdictLines().front().rfind("Richtig: ", 0), 0u);
    EXPECT_TRUE(services.errors.empty()) << services.errors.front();

    // The same fixture is reused without a new SetUp; solve's reset and clear are what keep the
    // right walk's events out of this verdict.
    const ExerciseCheck wrong = solve(w.wrong);
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.verdictLines(), w.wrongLines);
}

// In each entry the wrong walk differs by one step, and wrongLines holds its verdict. In
// DistressAlertWithDetails, for example, one NEXT fewer gives nature "fire, explosion" where
// "flooding" was expected.
const Walk kWalks[] = {
    {"DistressAlertWithDetails",
     {{"expect", "call"},
      {"call", "distress alert"},
      {"nature", "flooding"},
      {"position", "53:33N 006:33E"},
      {"time", "12:00"}},
     "SOS ENT NEXT NEXT ENT ENT SOS ENT +4 peer",
     "SOS ENT NEXT ENT ENT SOS ENT +4 peer",
     {"Erwartet: Notfallart flooding \u2013 gesendet: Notfallart fire, explosion"}},
    {"SelectiveCallWithChannel",
     {{"expect", "call"},
      {"call", "selective call"},
      {"address", "211222330"},
      {"priority", "routine"},
      {"channel", "72"}},
     "CALL ENT NEXT ENT 211222330 ENT NEXT NEXT NEXT NEXT NEXT NEXT CLR 72 ENT ENT CALL ENT",
     "CALL ENT NEXT ENT 211222330 ENT NEXT NEXT NEXT NEXT NEXT NEXT ENT CALL ENT",
     {"Erwartet: Kanal 72 \u2013 gesendet: kein Arbeitskanal"}},
    {"GroupCall",
     {{"expect", "call"}, {"call", "group call"}, {"address", "021112223"}},
     "CALL ENT NEXT NEXT NEXT ENT NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT ENT ENT 021112223 "
     "ENT CALL ENT",
     "CALL ENT NEXT NEXT NEXT ENT NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT ENT ENT 021112224 "
     "ENT CALL ENT",
     {"Erwartet: MMSI 021112223 \u2013 gesendet: MMSI 021112224"}},
    {"ReceivedAlertAcknowledged",
     {{"expect", "ackn"}, {"distressed", "211234560"}},
     "alert CLR CALL CALL 4 CALL CALL ENT",
     "alert CLR CALL CALL 4 CALL CALL RST",
     {"Erwartet: Bestätigung des Notalarms, Schiff in Not 211234560 \u2013 gesendet: nichts"}},
    {"ReceivedAlertRelayedToAllShips",
     {{"expect", "relay"}, {"address", "all ships"}, {"distressed", "211234560"}},
     "alert CLR CALL CALL 3 CALL NEXT ENT CALL ENT",
     "alert CLR CALL CALL 4 CALL CALL ENT",
     {"Erwartet: Weiterleitung des Notalarms, an alle Schiffe, Schiff in Not 211234560 \u2013 "
      "gesendet: nichts"}},
    {"RefusalBusy",
     {{"expect", "reply"}, {"answer", "unable"}, {"reason", "busy"}},
     "routine CALL 1 NEXT NEXT NEXT NEXT CLR NEXT ENT ENT CALL ENT",
     "routine CALL 1 NEXT NEXT NEXT NEXT CLR NEXT NEXT ENT ENT CALL ENT",
     {"Erwartet: Grund busy \u2013 gesendet: Grund equipment disabled"}},
    {"MemoryEntryWithName",
     {{"expect", "memory"},
      {"list", "mmsi"},
      {"entry", "3"},
      {"number", "211234560"},
      {"name", "SEE"}},
     "9 ENT NEXT NEXT NEXT CLR 211234560 ENT 7 2 NEXT 2 NEXT ENT",
     "9 ENT NEXT NEXT NEXT CLR 211234560 ENT 7 2 NEXT ENT",
     {"Erwartet: Name SEE \u2013 gespeichert: Name SE"}},
    {"DateSet",
     {{"expect", "clock"}, {"date", "24.12.2026"}, {"time", "14:30"}},
     "2 NEXT ENT CLR 24122026143000 ENT ENT",
     "2 NEXT ENT CLR 25122026143000 ENT ENT",
     {"Erwartet: Datum 24.12.2026 \u2013 eingestellt: Datum 25.12.2026"}},
    {"ModemTest",
     {{"expect", "test"}, {"test", "modem"}},
     "2 ENT ENT +3",
     "2 ENT ENT RST",
     {"Erwartet: Modemtest \u2013 ausgeführt: nichts"}},
};

// Each test instance is named after Walk::name, so names must be unique and usable as test
// identifiers.
INSTANTIATE_TEST_SUITE_P(Tasks, ExerciseScenario, ::testing::ValuesIn(kWalks),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A polling call to a station is logged twice in its transmission: the
// exercise sees one call, complete.
TEST_F(ExerciseWalk, ACallLoggedTwiceIsOneEvent) {
    // Counts every event the controller reports, before the recorder merges duplicates.
    int told = 0;
    recorder->onEvent = [&](const ControllerEvent&) { ++told; };
    walk("CALL ENT NEXT NEXT NEXT ENT NEXT NEXT ENT ENT 211222330 ENT CALL ENT");
    // Two reports prove the controller logged the polling call twice; the single recorded event
    // below shows the recorder merged them into one.
    EXPECT_EQ(told, 2);
    ASSERT_EQ(recorder->events().size(), 1u);
    const ControllerEvent& e = recorder->events().front();
    EXPECT_EQ(e.field("call"), "polling call");
    EXPECT_EQ(e.field("address"), "211222330");
    EXPECT_EQ(e.field("priority"), "routine");
}

} // namespace
} // namespace brelvox::test
