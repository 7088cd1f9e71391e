// The DSC exercise bar: how a series of tasks is drawn, shown and ended.
#include "ControllerFixture.h"
#include "Exercises.h"
#include "IniFile.h"
#include "WindowOperations.h"

#include <algorithm>
#include <set>

namespace brelvox::test {
namespace {

const std::string kNext = "N\xE4"
                          "chste Frage";

class ExerciseScenario : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        exercise = std::make_unique<ExerciseMode>(*c);
    }
    // One press of "DSC-Fragen" / "Nächste Frage"; the task it shows.
    int next() {
        c->run([&] { exercise->FRGButClick(); });
        return exercise->shownTask();
    }
    std::unique_ptr<ExerciseMode> exercise;
};

TEST_F(ExerciseScenario, OneTaskEndsTheSeriesAtTheFirstPress) {
    state().MaxQuestions = 1;
    exercise->seed(7);
    EXPECT_EQ(next(), 0);
    EXPECT_EQ(exercise->bar().caption, "DSC-Fragen");
    EXPECT_TRUE(exercise->bar().lines.empty());
    EXPECT_FALSE(exercise->seriesRunning());
}

// The tasks of the shipped file.
int shippedTasks() {
    const IniFile file((shippedDataDir() / "aufgabe.gms").string());
    int n = 0;
    while (file.find(std::to_string(n + 1), "1"))
        ++n;
    return n;
}

// With five as the count a series shows four different tasks, drawn from
// the whole file: over enough series every task of the file comes.
TEST_F(ExerciseScenario, FiveMakesSeriesOfFourDifferentTasksFromTheWholeFile) {
    state().MaxQuestions = 5;
    const int tasks = shippedTasks();
    ASSERT_EQ(tasks, 31);
    std::set<int> seen;
    for (std::uint32_t seed = 0; seed < 300 && static_cast<int>(seen.size()) < tasks; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        exercise->seed(seed);
        std::vector<int> shown;
        for (int press = 0; press < 4; ++press) {
            shown.push_back(next());
            EXPECT_EQ(exercise->bar().caption, kNext);
        }
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u);
        for (int t : shown) {
            EXPECT_GE(t, 1);
            EXPECT_LE(t, tasks);
        }
        seen.insert(shown.begin(), shown.end());

        // The fifth press ends the series with the last task still shown;
        // the next one starts a new series.
        EXPECT_EQ(next(), shown.back());
        EXPECT_EQ(exercise->bar().caption, "DSC-Fragen");
        EXPECT_TRUE(exercise->bar().endEnabled);
        next();
        EXPECT_EQ(exercise->AskedCount, 1);
        c->run([&] { exercise->EndFrgClick(); });
    }
    EXPECT_EQ(static_cast<int>(seen.size()), tasks) << "some tasks were never drawn";
}

// Due repetitions are drawn first, in their order; a task not in the file
// or already shown in the series is passed over.
TEST_F(ExerciseScenario, DueTasksAreDrawnFirst) {
    state().MaxQuestions = 5;
    exercise->seed(3);
    exercise->queueTasks({12, 99, 12, 4});
    EXPECT_EQ(next(), 12);
    EXPECT_EQ(next(), 4);
    const int third = next();
    EXPECT_NE(third, 12);
    EXPECT_NE(third, 4);
}

// A file with fewer tasks than the series is long shows each once and then
// ends the series.
TEST_F(ExerciseScenario, AShortFileEndsTheSeriesWhenEveryTaskCame) {
    writeFile(dir.path() / "aufgabe.gms",
              "[1]\r\n1=Eins\r\n[2]\r\n1=Zwei\r\n[3]\r\n1=Drei\r\n[MaxFrage]\r\nF=11\r\n");
    state().MaxQuestions = 11;
    exercise->seed(3);
    std::set<int> shown;
    for (int press = 0; press < 3; ++press)
        shown.insert(next());
    EXPECT_EQ(shown, (std::set<int>{1, 2, 3}));
    next();
    EXPECT_FALSE(exercise->seriesRunning());
}

// Nothing of an earlier task stays when the next one is shown: not the
// received alert blinking on the display, not the receiving station's red
// LED and its lines.
TEST_F(ExerciseScenario, ANewTaskStartsFromAQuietController) {
    const auto quietPeer = PanelModel{}.peer;
    c->run([&] { exercise->showTask(2); });
    walk("SOS +2 SOS ENT +4 peer");
    ASSERT_TRUE(panel().peerLed);
    c->run([&] { exercise->showTask(3); });
    ASSERT_TRUE(state().ReceivedCallMenu);
    EXPECT_FALSE(panel().peerLed);
    EXPECT_EQ(panel().peer, quietPeer);

    c->run([&] { exercise->showTask(5); });
    EXPECT_FALSE(state().ReceivedCallMenu);
    EXPECT_FALSE(state().BlinkText);
    EXPECT_FALSE(timers.enabled(TimerId::Timer2));
    EXPECT_FALSE(panel().peerLed);
    EXPECT_EQ(panel().peer, quietPeer);
    EXPECT_NE(panel().display[0], "D00: 211234560; CH16; S");
}

TEST_F(ExerciseScenario, ASeedRepeatsTheSeries) {
    state().MaxQuestions = 11;
    auto series = [&] {
        exercise->seed(42);
        std::vector<int> tasks;
        for (int i = 0; i < 10; ++i)
            tasks.push_back(next());
        c->run([&] { exercise->EndFrgClick(); });
        return tasks;
    };
    EXPECT_EQ(series(), series());
}

// Whatever the stored count, a press ends and no draw leaves the list of
// drawn tasks: the series runs to its end, at most once through the file.
TEST_F(ExerciseScenario, CountsOutOfRangeStillMakeSeriesThatEnd) {
    const int all = shippedTasks();
    const std::pair<int, int> kCases[] = {{0, 0}, {-4, 0}, {400, all}, {159, all}, {7, 6}};
    for (const auto& [stored, tasks] : kCases) {
        SCOPED_TRACE(stored);
        state().MaxQuestions = stored;
        exercise->seed(1);
        int presses = 0;
        do {
            next();
            ++presses;
        } while (exercise->seriesRunning() && presses < 1000);
        EXPECT_EQ(presses, tasks + 1);
        c->run([&] { exercise->EndFrgClick(); });
    }
}

TEST_F(ExerciseScenario, TheListLaysOutByItsWidth) {
    writeFile(dir.path() / "aufgabe.gms", "[1]\r\n1=Titel\r\n2=Zeile zwei\r\n4=Zeile vier\r\n");
    using L = ExerciseLine;
    using C = ListColour;
    c->run([&] { exercise->LoadM3(0); });
    EXPECT_EQ(exercise->bar().lines, (std::vector<L>{{"  Titel", C::Red},
                                                     {"  Zeile zwei", C::Blue},
                                                     {"  ", C::Blue},
                                                     {"  Zeile vier", C::Blue}}));
    exercise->setListWidth(ExerciseMode::kWideList);
    EXPECT_EQ(exercise->bar().lines, (std::vector<L>{{" ", C::White},
                                                     {"     Titel", C::Red},
                                                     {"     Zeile zwei", C::Blue},
                                                     {"     ", C::Blue},
                                                     {"     Zeile vier", C::Blue}}));
    c->run([&] { exercise->EndFrgClick(); });
    EXPECT_TRUE(exercise->bar().lines.empty());
    EXPECT_FALSE(exercise->bar().listEnabled);
    EXPECT_FALSE(exercise->bar().endEnabled);

    std::filesystem::remove(dir.path() / "aufgabe.gms");
    c->run([&] { exercise->LoadM3(1); });
    EXPECT_TRUE(exercise->bar().lines.empty());
    EXPECT_EQ(exercise->shownTask(), 0);
}

TEST_F(ExerciseScenario, TheConfiguredCountIsKeptInRangeInBothFiles) {
    for (const auto& [asked, kept] : {std::pair{400, 159}, {0, 1}, {20, 20}}) {
        DeviceConfiguration d = LoadConfiguration(*c);
        d.maxQuestions = asked;
        c->run([&] { StoreConfiguration(*c, d); });
        EXPECT_EQ(state().MaxQuestions, kept);
        EXPECT_EQ(ini("MaxFrage", "F"), std::to_string(kept));
        EXPECT_EQ(IniFile((dir.path() / "aufgabe.gms").string()).find("MaxFrage", "F"),
                  std::to_string(kept));
    }
}

} // namespace
} // namespace brelvox::test
