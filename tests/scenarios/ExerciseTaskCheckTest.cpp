// Every shipped exercise task solved on the controller as the exercise bar
// shows it: the right key sequence is judged right (by itself, as soon as
// the awaited thing happens), the same sequence with one thing wrong is
// judged wrong and names it. Then how a series is scored: the first try
// counts, RST starts a task again, and a finished series is written to the
// learner's results file.
#include "ControllerFixture.h"
#include "Exercises.h"
#include "IniFile.h"
#include "LearnerResults.h"
#include "WindowOperations.h"

#include <algorithm>
#include <set>

namespace brelvox::test {
namespace {

struct TaskWalk {
    int task;
    // Keys as ControllerFixture::walk takes them, from the moment the task
    // is shown (a task that starts from a received call has it waiting).
    const char* right;
    const char* wrong;
    // A field the wrong walk gets wrong ("expect": nothing of the kind done,
    // or for a task that keeps watch, something sent by DSC).
    const char* field;
    // The right walk sends nothing by DSC, so only "Prüfen" judges it.
    bool judgedOnCheck = false;
};

void PrintTo(const TaskWalk& w, std::ostream* os) {
    *os << "task " << w.task;
}

// The selective call to 211230123 up to its working channel, shared by the
// tasks that send or store it.
#define SELECTIVE_TO_ALBATROS "CALL ENT NEXT ENT 211230123 ENT NEXT NEXT NEXT NEXT NEXT NEXT "
#define ALL_SHIPS_ON_16 "CALL ENT NEXT NEXT ENT 16 ENT NEXT NEXT "
#define AREA_55N_007E "CALL ENT NEXT NEXT NEXT ENT NEXT ENT ENT 55 2 007 6 ENT 01 02 ENT ENT ENT "
#define AREA_10S_020W "CALL ENT NEXT NEXT NEXT ENT NEXT ENT ENT 10 8 020 4 ENT 01 02 ENT ENT ENT "
#define SPECIAL_CALL "CALL ENT NEXT NEXT NEXT ENT "
#define SELECTIVE_RELAY SPECIAL_CALL "NEXT NEXT NEXT NEXT NEXT NEXT NEXT ENT "
// Names: a digit key gives its first character, NEXT the following ones of
// the same key (1: 1 A B C, 2: D E F 2, ... 9: Y Z blank 9).
#define ALBATRO "1 NEXT 4 NEXT NEXT 1 NEXT NEXT 1 NEXT 7 NEXT 6 NEXT NEXT 5 NEXT NEXT "
#define WERFT "8 NEXT 2 NEXT 6 NEXT NEXT 2 NEXT NEXT 7 NEXT "

const TaskWalk kTasks[] = {
    {1, "SOS ENT NEXT ENT CLR 5412 2 00748 6 ENT CLR 1015 ENT ENT SOS ENT +4 peer",
     "SOS ENT NEXT ENT CLR 5413 2 00748 6 ENT CLR 1015 ENT ENT SOS ENT +4 peer", "position"},
    {2, "SOS +2 SOS ENT +4 peer", "SOS ENT NEXT ENT ENT SOS ENT +4 peer", "nature"},
    // A received alert nobody asked the ship to acknowledge: the alarm
    // silenced and the details read, and no DSC acknowledgement.
    {3, "CLR ENT NEXT NEXT NEXT NEXT", "CLR CALL CALL 4 CALL CALL ENT", "expect", true},
    // A distress heard by voice from a ship without DSC: relayed to the
    // coast station, not to a made-up one.
    {4, SELECTIVE_RELAY "002114200 ENT 211222330 ENT ENT ENT CALL ENT",
     SELECTIVE_RELAY "002114200 ENT 211222331 ENT ENT ENT CALL ENT", "distressed"},
    {5, ALL_SHIPS_ON_16 "CLR NEXT NEXT ENT ENT CALL ENT", ALL_SHIPS_ON_16 "ENT CALL ENT",
     "priority"},
    {6, ALL_SHIPS_ON_16 "ENT CALL ENT", "CALL ENT NEXT NEXT ENT 72 ENT NEXT NEXT ENT CALL ENT",
     "channel"},
    {7, SELECTIVE_TO_ALBATROS "CLR 72 ENT ENT CALL ENT", SELECTIVE_TO_ALBATROS "ENT CALL ENT",
     "channel"},
    {8,
     SPECIAL_CALL "NEXT NEXT NEXT NEXT NEXT NEXT ENT 211234560 ENT NEXT ENT CLR 5410 2 00755 6 ENT "
                  "CLR 1045 ENT ENT CALL ENT",
     SPECIAL_CALL "NEXT NEXT NEXT NEXT NEXT NEXT ENT 211234561 ENT NEXT ENT CLR 5410 2 00755 6 ENT "
                  "CLR 1045 ENT ENT CALL ENT",
     "distressed"},
    {9, "CALL 1 NEXT NEXT NEXT NEXT CLR NEXT ENT ENT CALL ENT",
     "CALL 1 NEXT NEXT NEXT NEXT CLR NEXT NEXT ENT ENT CALL ENT", "reason"},
    {10, "CALL 0 CALL ENT ENT", "CALL 1 NEXT NEXT NEXT NEXT CLR NEXT ENT ENT CALL ENT", "answer"},
    {11, "CALL 0 CALL 72 ENT CALL ENT ENT", "CALL 0 CALL 73 ENT CALL ENT ENT", "channel"},
    {12, "NEXT ENT CALL CALL 3 CALL NEXT ENT CALL ENT", "NEXT ENT CALL CALL 4 CALL CALL ENT",
     "expect"},
    {13, "CALL ENT ENT 002114200 ENT 0421123456 ENT CALL ENT",
     "CALL ENT ENT 002114200 ENT 0421123457 ENT CALL ENT", "phone"},
    {14,
     SPECIAL_CALL "NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT ENT ENT 021100001 ENT NEXT NEXT "
                  "NEXT NEXT NEXT NEXT CLR 72 ENT ENT CALL ENT peer",
     SPECIAL_CALL "NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT NEXT ENT ENT 021100001 ENT NEXT NEXT "
                  "NEXT NEXT NEXT NEXT ENT CALL ENT peer",
     "channel"},
    {15, AREA_55N_007E "NEXT NEXT NEXT CLR NEXT NEXT ENT NEXT NEXT CLR 16 ENT ENT CALL ENT",
     AREA_10S_020W "NEXT NEXT NEXT CLR NEXT NEXT ENT NEXT NEXT CLR 16 ENT ENT CALL ENT", "area"},
    {16, SPECIAL_CALL "NEXT NEXT ENT ENT 211230123 ENT CALL ENT",
     SPECIAL_CALL "NEXT NEXT ENT ENT 211230124 ENT CALL ENT", "address"},
    {17, SPECIAL_CALL "NEXT NEXT NEXT ENT ENT 211230123 ENT CALL ENT",
     SPECIAL_CALL "NEXT NEXT ENT ENT 211230123 ENT CALL ENT", "call"},
    {18, SPECIAL_CALL "NEXT NEXT NEXT NEXT ENT ENT 16 ENT CALL ENT",
     SPECIAL_CALL "NEXT NEXT NEXT NEXT NEXT ENT ENT 16 ENT CALL ENT", "call"},
    {19, SPECIAL_CALL "NEXT NEXT NEXT NEXT NEXT ENT ENT 16 ENT CALL ENT",
     SPECIAL_CALL "NEXT NEXT NEXT NEXT ENT ENT 16 ENT CALL ENT", "priority"},
    {20, "SOS ENT NEXT NEXT ENT CLR 5411 2 00753 6 ENT CLR 0930 ENT ENT SOS ENT +4 peer",
     "SOS ENT NEXT NEXT ENT CLR 5411 2 00753 6 ENT CLR 0931 ENT ENT SOS ENT +4 peer", "time"},
    {21, "2 NEXT ENT CLR 15062026083000 ENT ENT", "2 NEXT ENT CLR 16062026083000 ENT ENT", "date"},
    {22, "9 ENT CLR 211230123 ENT " ALBATRO "7 ENT", "9 ENT CLR 211230123 ENT " ALBATRO "ENT",
     "name"},
    {23, "9 NEXT ENT CLR 0421123456 ENT " WERFT "ENT", "9 NEXT ENT CLR 0421123457 ENT " WERFT "ENT",
     "number"},
    {24, "9 NEXT NEXT ENT CLR 021100001 ENT", "9 NEXT NEXT ENT CLR 021100002 ENT", "number"},
    // Prepared from the memory menu, stored as call 3 and sent from the
    // call memory; the same call typed in and sent at once is not that.
    {25,
     "0 ENT NEXT ENT 211230123 ENT NEXT NEXT NEXT NEXT NEXT NEXT CLR 72 ENT ENT 3 +5 0 3 ENT CALL "
     "ENT",
     SELECTIVE_TO_ALBATROS "CLR 72 ENT ENT CALL ENT", "from"},
    {26,
     "CALL ENT NEXT ENT 002114200 ENT NEXT NEXT NEXT CLR NEXT NEXT NEXT ENT NEXT NEXT CLR 16 ENT "
     "ENT CALL ENT",
     "CALL ENT NEXT ENT 002114200 ENT NEXT NEXT NEXT NEXT NEXT NEXT CLR 16 ENT ENT CALL ENT",
     "priority"},
    {27, "2 ENT NEXT NEXT NEXT ENT ENT +3", "2 ENT ENT +3", "test"},
    {28, "2 ENT NEXT NEXT NEXT NEXT ENT NEXT NEXT ENT +3", "2 ENT NEXT NEXT NEXT ENT ENT +3",
     "test"},
    {29, "2 ENT ENT +3", "2 ENT NEXT NEXT NEXT ENT ENT +3", "test"},
    {30, "2 ENT NEXT NEXT ENT 1234567890 CLR CALL NEXT ENT +3", "2 ENT ENT +3", "test"},
    {31, "2 ENT NEXT ENT +21 ENT", "2 ENT ENT +3", "test"},
};

#undef SELECTIVE_TO_ALBATROS
#undef ALL_SHIPS_ON_16
#undef AREA_55N_007E
#undef SPECIAL_CALL
#undef SELECTIVE_RELAY
#undef AREA_10S_020W
#undef ALBATRO
#undef WERFT

class ExerciseTasks : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        exercise = std::make_unique<ExerciseMode>(*c);
        exercise->onBarChanged = [this] { ++barChanges; };
    }
    void TearDown() override { exercise.reset(); }

    void show(int task) {
        c->run([&] { exercise->showTask(task); });
    }
    ExerciseCheck checkNow() {
        ExerciseCheck verdict;
        c->run([&] { verdict = exercise->checkTask(); });
        return verdict;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : exercise->bar().lines)
            out.push_back(l.text);
        return out;
    }

    std::unique_ptr<ExerciseMode> exercise;
    int barChanges = 0;
};

class EveryShippedTask : public ExerciseTasks, public ::testing::WithParamInterface<TaskWalk> {};

TEST_P(EveryShippedTask, RightWalkIsRightAndOneWrongThingIsNamed) {
    const TaskWalk& w = GetParam();
    show(w.task);
    walk(w.right);
    // The awaited event gave the verdict by itself; keeping watch sends
    // nothing, and its verdict waits for the check.
    ASSERT_EQ(exercise->verdict().has_value(), !w.judgedOnCheck);
    const ExerciseCheck right = checkNow();
    EXPECT_TRUE(right.checked);
    EXPECT_TRUE(right.right) << ::testing::PrintToString(right.verdictLines());
    EXPECT_TRUE(services.errors.empty()) << services.errors.front();

    // Tried again after RST: the situation is back and only what follows
    // is judged.
    press("RST");
    EXPECT_FALSE(exercise->verdict().has_value());
    walk(w.wrong);
    const ExerciseCheck wrong = checkNow();
    EXPECT_FALSE(wrong.right);
    std::set<std::string> fields;
    for (const auto& d : wrong.differences)
        fields.insert(d.field);
    EXPECT_TRUE(fields.count(w.field)) << ::testing::PrintToString(wrong.verdictLines());
}

INSTANTIATE_TEST_SUITE_P(Tasks, EveryShippedTask, ::testing::ValuesIn(kTasks),
                         [](const auto& tested) { return std::to_string(tested.param.task); });

// The table covers the shipped file, so a task added to it without a walk
// fails here rather than going unchecked.
TEST(EveryShippedTaskList, CoversTheShippedFile) {
    const IniFile file((shippedDataDir() / "aufgabe.gms").string());
    std::set<int> walked;
    for (const auto& w : kTasks)
        walked.insert(w.task);
    for (int task = 1; file.find(std::to_string(task), "1"); ++task)
        EXPECT_TRUE(walked.count(task)) << "task " << task << " has no walk";
    EXPECT_FALSE(file.find(std::to_string(*walked.rbegin() + 1), "1"));
}

TEST_F(ExerciseTasks, TheVerdictStandsUnderTheTaskInGermanAndColour) {
    show(7);
    const std::size_t taskLines = exercise->bar().lines.size();
    walk("CALL ENT NEXT ENT 211230123 ENT NEXT NEXT NEXT NEXT NEXT NEXT ENT CALL ENT");
    ASSERT_EQ(exercise->bar().lines.size(), taskLines + 1);
    const auto& line = exercise->bar().lines.back();
    EXPECT_EQ(line.colour, ListColour::Red);
    EXPECT_EQ(line.text, "  Erwartet: Kanal 72 \x96 gesendet: kein Arbeitskanal");
    EXPECT_GE(barChanges, 1);

    press("RST");
    EXPECT_EQ(exercise->bar().lines.size(), taskLines);
    walk("CALL ENT NEXT ENT 211230123 ENT NEXT NEXT NEXT NEXT NEXT NEXT CLR 72 ENT ENT CALL ENT");
    EXPECT_EQ(
        exercise->bar().lines.back(),
        (ExerciseLine{"  Richtig: Selektivruf, MMSI 211230123, Kanal 72, Priorit\xE4t routine",
                      ListColour::Green}));
}

// Two tasks: the first wrong at its first try and right after RST, the
// second right at once. The score counts first tries only, and the series
// goes to the results file once, when it ends.
TEST_F(ExerciseTasks, ASeriesCountsFirstTriesAndIsWrittenOnceWhenItEnds) {
    const auto results = dir.path() / "learner" / "results.tsv";
    exercise->setResultsFile(results);
    show(29);
    walk("2 ENT NEXT NEXT NEXT ENT ENT +3"); // the printer, not the modem
    press("RST");
    walk("2 ENT ENT +3");
    EXPECT_TRUE(exercise->verdict()->right);
    show(21);
    walk("RST 2 NEXT ENT CLR 15062026083000 ENT ENT");
    c->run([&] { exercise->EndFrgClick(); });
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 von 2 Aufgaben beim ersten Versuch richtig"}));

    // A line per task tried, for its repetition, then the series.
    const auto written = readLearnerResults(results);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], (LearnerResult{written[0].when, "dsc-task", "29", 0, 1, false}));
    EXPECT_EQ(written[1], (LearnerResult{written[0].when, "dsc-task", "21", 1, 1, true}));
    EXPECT_EQ(written[2].kind, "dsc-exercise");
    EXPECT_EQ(written[2].item, "29 21");
    EXPECT_EQ(written[2].score, 1);
    EXPECT_EQ(written[2].max, 2);
    EXPECT_FALSE(written[2].passed);
    c->run([&] { exercise->EndFrgClick(); });
    EXPECT_EQ(readLearnerResults(results).size(), 3u);
}

// A task left without trying counts as not right; a series in which
// nothing at all was tried was only looked through and is not written.
TEST_F(ExerciseTasks, UntriedTasksCountAgainstTheScoreAndAnUntriedSeriesIsNotWritten) {
    const auto results = dir.path() / "results.tsv";
    exercise->setResultsFile(results);
    show(21);
    show(5);
    c->run([&] { exercise->EndFrgClick(); });
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(std::filesystem::exists(results));

    show(21);
    walk("2 NEXT ENT CLR 15062026083000 ENT ENT");
    show(5);
    c->run([&] { exercise->EndFrgClick(); });
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 von 2 Aufgaben beim ersten Versuch richtig"}));
    // The task left untried has no line of its own: it was not judged.
    const auto written = readLearnerResults(results);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], (LearnerResult{written[0].when, "dsc-task", "21", 1, 1, true}));
    EXPECT_EQ(written[1].kind, "dsc-exercise");
    EXPECT_EQ(written[1].score, 1);
}

// Keeping watch has no event that ends the first try: the first check ends
// it, and a DSC acknowledgement after it does not count; one sent before
// any check ends it wrong.
TEST_F(ExerciseTasks, AWatchTaskIsScoredAtItsFirstCheckOrFirstTransmission) {
    exercise->setResultsFile(dir.path() / "results.tsv");
    show(3);
    walk("CLR ENT NEXT");
    EXPECT_TRUE(checkNow().right);
    press("RST");
    walk("CLR CALL CALL 4 CALL CALL ENT");
    ASSERT_TRUE(exercise->verdict().has_value());
    EXPECT_FALSE(exercise->verdict()->right);
    show(3);
    walk("CLR CALL CALL 4 CALL CALL ENT");
    ASSERT_TRUE(exercise->verdict().has_value());
    EXPECT_EQ(lines().back(),
              "  Erwartet: kein DSC-Anruf \x96 gesendet: Best\xE4tigung des Notalarms");
    c->run([&] { exercise->EndFrgClick(); });
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 von 2 Aufgaben beim ersten Versuch richtig"}));
}

// After the first try, sending again without RST does not make it right.
TEST_F(ExerciseTasks, ASecondCallWithoutResetDoesNotMendTheFirstTry) {
    const auto results = dir.path() / "results.tsv";
    exercise->setResultsFile(results);
    show(21);
    walk("2 NEXT ENT CLR 16062026083000 ENT ENT"); // the wrong day first
    EXPECT_FALSE(exercise->verdict()->right);
    // Back at the start screen without the learner's RST.
    c->run([&] { LeaveToStartScreen(*c); });
    walk("2 NEXT ENT CLR 15062026083000 ENT ENT");
    EXPECT_TRUE(exercise->verdict()->right); // the latest setting is shown
    c->run([&] { exercise->EndFrgClick(); });
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 von 1 Aufgabe beim ersten Versuch richtig"}));
}

} // namespace
} // namespace brelvox::test
