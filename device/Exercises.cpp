#include "Exercises.h"

#include "Controller.h"
#include "IniFile.h"
#include "SolutionScenarios.h"
#include "StateKeys.h"
#include "WindowOperations.h"

#include <algorithm>

namespace brelvox {

namespace {

constexpr const char* kStartCaption = "DSC-Fragen";
constexpr const char* kNextCaption = "N\xE4"
                                     "chste Frage";
constexpr const char* kExerciseFile = "aufgabe.gms";

} // namespace

ExerciseMode::ExerciseMode(Controller& c) : c_(c), random_(std::random_device{}()) {
    bar_.caption = kStartCaption;
}

bool ExerciseMode::seriesRunning() const {
    return bar_.caption == kNextCaption;
}

int ExerciseMode::draw(int below) {
    // The engine's output is the same on every platform, unlike the
    // standard distributions, so a seed gives the same series everywhere.
    return static_cast<int>(random_() % static_cast<std::uint32_t>(below));
}

void ExerciseMode::startSeries() {
    bar_.endEnabled = true;
    bar_.listEnabled = true;
    bar_.caption = kNextCaption;
    AskedList.fill(0);
}

void ExerciseMode::FRGButClick() {
    const int max = clampedMaxQuestions(c_.state.MaxQuestions);
    int q = 0;
    if (!seriesRunning()) {
        // Only this first draw may be 0; it shows task 1, which may then
        // come once more in the series.
        q = draw(max);
        startSeries();
        AskedCount = 1;
        AskedList[1] = q;
    } else {
        ++AskedCount;
        if (AskedCount < max) {
            // One draw among the tasks not yet shown: the same chances as
            // drawing again until one is new, but a press always ends.
            std::vector<int> fresh;
            for (int t = 1; t < max; ++t)
                if (std::find(AskedList.begin() + 1, AskedList.begin() + AskedCount, t) ==
                    AskedList.begin() + AskedCount)
                    fresh.push_back(t);
            if (fresh.empty())
                AskedCount = max; // cannot happen while the count holds
            else
                q = fresh[static_cast<std::size_t>(draw(static_cast<int>(fresh.size())))];
        }
    }
    if (AskedCount >= max) {
        // The series is over; its last task stays shown.
        bar_.caption = kStartCaption;
        return;
    }
    AskedList[static_cast<std::size_t>(AskedCount)] = q;
    QuestionNo = q;
    present(q);
}

void ExerciseMode::showTask(int number) {
    if (!seriesRunning()) {
        startSeries();
        AskedCount = 1;
    } else {
        AskedCount = std::min(AskedCount + 1, kAskedPlaces);
    }
    AskedList[static_cast<std::size_t>(AskedCount)] = number;
    QuestionNo = number;
    present(number);
}

void ExerciseMode::present(int number) {
    LoadM3(number);
    if (shownTask_ == 0) return;
    const std::string situation =
        IniFile(c_.file(kExerciseFile)).read(std::to_string(shownTask_), "situation", "");
    if (!situation.empty() && !SetUpSituation(c_, situation))
        c_.services.reportError("Unbekannte Ausgangslage in Aufgabe " + std::to_string(shownTask_) +
                                ": " + situation);
}

void ExerciseMode::EndFrgClick() {
    bar_.caption = kStartCaption;
    bar_.endEnabled = false;
    bar_.listEnabled = false;
    bar_.lines.clear();
    shownTask_ = 0;
}

void ExerciseMode::LoadM3(int number) {
    bar_.lines.clear();
    shownTask_ = 0;
    number = std::max(number, 1);
    IniFile exercises(c_.file(kExerciseFile));
    if (!exercises.exists()) return;
    shownTask_ = number;
    const std::string section = std::to_string(number);
    const bool wide = listWidth_ >= kWideList;
    const std::string indent = wide ? "     " : "  ";
    if (wide) bar_.lines.push_back({" ", ListColour::White});
    for (int key = 1; key <= 4; ++key)
        bar_.lines.push_back({indent + exercises.read(section, std::to_string(key), " "),
                              key == 1 ? ListColour::Red : ListColour::Blue});
}

void ExerciseMode::setListWidth(int pixels) {
    if (pixels == listWidth_) return;
    const bool relayout = (pixels >= kWideList) != (listWidth_ >= kWideList);
    listWidth_ = pixels;
    if (relayout && shownTask_ > 0) LoadM3(shownTask_);
}

} // namespace brelvox
