// The DSC exercise bar: how a series of tasks is drawn, shown and ended.
#include "ControllerFixture.h"
#include "Exercises.h"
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

// With five as the count a series shows four tasks of 1..4 without
// repetition; only the first draw may be 0, which shows task 1, and task 1
// may then come once more.
TEST_F(ExerciseScenario, FiveMakesSeriesOfFourDifferentTasks) {
    state().MaxQuestions = 5;
    bool firstWasZero = false;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        exercise->seed(seed);
        std::vector<int> shown;
        for (int press = 0; press < 4; ++press) {
            shown.push_back(next());
            EXPECT_EQ(exercise->bar().caption, kNext);
        }
        const int first = exercise->AskedList[1];
        EXPECT_EQ(shown[0], std::max(first, 1));
        const std::vector<int> rest(shown.begin() + 1, shown.end());
        EXPECT_EQ(std::set<int>(rest.begin(), rest.end()).size(), 3u);
        for (int t : rest) {
            EXPECT_GE(t, 1);
            EXPECT_LE(t, 4);
            if (first != 0) {
                EXPECT_NE(t, first);
            }
        }
        if (first == 0) firstWasZero = true;

        // The fifth press ends the series with the last task still shown;
        // the next one starts a new series.
        EXPECT_EQ(next(), shown.back());
        EXPECT_EQ(exercise->bar().caption, "DSC-Fragen");
        EXPECT_TRUE(exercise->bar().endEnabled);
        next();
        EXPECT_EQ(exercise->AskedCount, 1);
        c->run([&] { exercise->EndFrgClick(); });
    }
    EXPECT_TRUE(firstWasZero) << "no seed drew 0 first; the quirk went untested";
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
// drawn tasks: the series runs to its end.
TEST_F(ExerciseScenario, CountsOutOfRangeStillMakeSeriesThatEnd) {
    const std::pair<int, int> kCases[] = {{0, 0}, {-4, 0}, {400, 158}, {159, 158}};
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
