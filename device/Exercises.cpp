#include "Exercises.h"

#include "Controller.h"
#include "Cp1252.h"
#include "IniFile.h"
#include "LearnerResults.h"
#include "Power.h"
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
constexpr const char* kResultKind = "dsc-exercise";
// One line per task tried, for the repetition schedule of each task.
constexpr const char* kTaskResultKind = "dsc-task";

// The share of first tries that must be right for a series to count as
// passed, as in the other exercises of the program: 80 %.
bool passes(int score, int max) {
    return max > 0 && score * 5 >= max * 4;
}

} // namespace

ExerciseMode::ExerciseMode(Controller& c)
    : c_(c), exercises_(c.file(kExerciseFile)), recorder_(c), random_(std::random_device{}()) {
    bar_.caption = kStartCaption;
    recorder_.onEvent = [this](const ControllerEvent& e) {
        if (shownTask_ == 0 || !awaits(expectation_, e)) return;
        checkTask();
        changed();
    };
    keyListener_ = c_.listenKeys([this](Key key) {
        if (key == Key::Rst) retry();
    });
}

ExerciseMode::~ExerciseMode() {
    c_.removeKeyListener(keyListener_);
}

void ExerciseMode::changed() {
    if (onBarChanged) onBarChanged();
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
    attempts_.clear();
    scoreLine_.clear();
}

int ExerciseMode::taskCount() const {
    int n = 0;
    while (n < kAskedPlaces && exercises_.find(std::to_string(n + 1), "1"))
        ++n;
    return n;
}

void ExerciseMode::FRGButClick() {
    const int max = clampedMaxQuestions(c_.state.MaxQuestions);
    // The configured count sets how long a series is (max - 1 tasks, the
    // next press ends it); the tasks come from the whole file. Without a
    // task file the list stays empty, and the series runs its length all
    // the same.
    const int tasks = taskCount();
    const int pool = tasks > 0 ? tasks : max - 1;
    const int length = std::min(max - 1, pool);
    if (!seriesRunning()) {
        startSeries();
        AskedCount = 1;
    } else {
        ++AskedCount;
    }
    if (AskedCount > length) {
        // The series is over; its last task stays shown, with the score.
        bar_.caption = kStartCaption;
        finishSeries();
        return;
    }
    // One draw among the tasks not yet shown in the series: a press always
    // ends, and no task comes twice.
    std::vector<int> fresh;
    for (int t = 1; t <= pool; ++t)
        if (std::find(AskedList.begin() + 1, AskedList.begin() + AskedCount, t) ==
            AskedList.begin() + AskedCount)
            fresh.push_back(t);
    int q = 0;
    while (q == 0 && !due_.empty()) {
        const int t = due_.front();
        due_.erase(due_.begin());
        if (std::find(fresh.begin(), fresh.end(), t) != fresh.end()) q = t;
    }
    if (q == 0) q = fresh[static_cast<std::size_t>(draw(static_cast<int>(fresh.size())))];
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
    settleFirstTry(true);
    verdict_.reset();
    expectation_ = {};
    LoadM3(number);
    if (shownTask_ == 0) return;
    expectation_ = readExpectation(exercises_, std::to_string(shownTask_));
    if (expectation_.checkable()) attempts_.push_back({shownTask_, false, std::nullopt});
    setUpSituation();
}

void ExerciseMode::setUpSituation() {
    const std::string situation = exercises_.read(std::to_string(shownTask_), "situation", "");
    if (c_.panel.powerOn) {
        // Nothing of an earlier task stays: no received alert waiting or
        // blinking, and the receiving station quiet with its LED off.
        ButtClick(c_);
        c_.panel.peerLed = false;
        c_.panel.peer = PanelModel{}.peer;
    }
    if (!situation.empty() && !SetUpSituation(c_, situation))
        c_.services.reportError("Unbekannte Ausgangslage in Aufgabe " + std::to_string(shownTask_) +
                                ": " + situation);
    // Only what the learner does from here on is judged.
    recorder_.clear();
}

ExerciseCheck ExerciseMode::checkTask() {
    if (shownTask_ == 0) return {};
    verdict_ = check(expectation_, recorder_.events());
    if (!attempts_.empty() && attempts_.back().task == shownTask_) {
        auto& attempt = attempts_.back();
        attempt.tried = true;
        // Keeping watch has no event that ends the try: the first check
        // does, unless a transmission ended it before.
        if (expectation_.watch && !attempt.firstTryRight) attempt.firstTryRight = verdict_->right;
    }
    LoadM3(shownTask_);
    return *verdict_;
}

void ExerciseMode::retry() {
    if (shownTask_ == 0) return;
    settleFirstTry(false);
    verdict_.reset();
    setUpSituation();
    LoadM3(shownTask_);
    changed();
}

void ExerciseMode::settleFirstTry(bool leaving) {
    if (attempts_.empty() || attempts_.back().task != shownTask_) return;
    auto& attempt = attempts_.back();
    if (attempt.firstTryRight) return;
    // The first try ends with the first event the task awaits (a call
    // logged twice arrives as one); what follows it without RST is not a
    // new try.
    const auto& events = recorder_.events();
    const auto first = std::find_if(events.begin(), events.end(), [&](const ControllerEvent& e) {
        return awaits(expectation_, e);
    });
    if (first != events.end())
        attempt.firstTryRight = check(expectation_, {events.begin(), first + 1}).right;
    else if (leaving)
        attempt.firstTryRight = false;
}

void ExerciseMode::finishSeries() {
    settleFirstTry(true);
    // A series in which nothing was tried was only looked through.
    const bool tried =
        std::any_of(attempts_.begin(), attempts_.end(), [](const Attempt& a) { return a.tried; });
    if (!tried) {
        attempts_.clear();
        return;
    }
    const int max = static_cast<int>(attempts_.size());
    const int score = static_cast<int>(std::count_if(
        attempts_.begin(), attempts_.end(), [](const Attempt& a) { return *a.firstTryRight; }));
    scoreLine_ = std::to_string(score) + " von " + std::to_string(max) +
                 (max == 1 ? " Aufgabe" : " Aufgaben") + " beim ersten Versuch richtig";
    if (!resultsFile_.empty()) {
        LearnerResult result;
        result.when = learnerResultTimeNow();
        result.kind = kResultKind;
        for (const auto& a : attempts_)
            result.item += (result.item.empty() ? "" : " ") + std::to_string(a.task);
        result.score = score;
        result.max = max;
        result.passed = passes(score, max);
        bool kept = true;
        for (const auto& a : attempts_) {
            // A task only looked at was not judged.
            if (!a.tried) continue;
            const bool right = *a.firstTryRight;
            kept = appendLearnerResult(resultsFile_,
                                       {result.when, kTaskResultKind, std::to_string(a.task),
                                        right ? 1 : 0, 1, right}) &&
                   kept;
        }
        if (!appendLearnerResult(resultsFile_, result) || !kept)
            c_.services.reportError("Das Ergebnis der Aufgabenreihe konnte nicht in \"" +
                                    utf8ToCp1252(resultsFile_.string()) + "\" gespeichert werden.");
    }
    attempts_.clear();
    if (shownTask_ > 0) LoadM3(shownTask_);
}

void ExerciseMode::EndFrgClick() {
    finishSeries();
    bar_.caption = kStartCaption;
    bar_.endEnabled = false;
    bar_.listEnabled = false;
    bar_.lines.clear();
    shownTask_ = 0;
    verdict_.reset();
    expectation_ = {};
    // The score stays readable until the next series starts.
    if (!scoreLine_.empty()) bar_.lines.push_back({scoreLine_, ListColour::Black});
}

void ExerciseMode::LoadM3(int number) {
    bar_.lines.clear();
    shownTask_ = 0;
    number = std::max(number, 1);
    if (!exercises_.exists()) return;
    shownTask_ = number;
    const std::string section = std::to_string(number);
    const bool wide = listWidth_ >= kWideList;
    const std::string indent = wide ? "     " : "  ";
    if (wide) bar_.lines.push_back({" ", ListColour::White});
    for (int key = 1; key <= 4; ++key)
        bar_.lines.push_back({indent + exercises_.read(section, std::to_string(key), " "),
                              key == 1 ? ListColour::Red : ListColour::Blue});
    // A file too large or unreadable shows empty lines: said, not left to guess.
    if (const auto failure = exercises_.takeReadFailure()) c_.services.reportError(*failure);
    if (verdict_) {
        const ListColour colour = !verdict_->checked ? ListColour::Black
                                  : verdict_->right  ? ListColour::Green
                                                     : ListColour::Red;
        for (const auto& line : verdict_->verdictLines())
            bar_.lines.push_back({indent + utf8ToCp1252(line), colour});
    }
    if (!scoreLine_.empty()) bar_.lines.push_back({indent + scoreLine_, ListColour::Black});
}

void ExerciseMode::setListWidth(int pixels) {
    if (pixels == listWidth_) return;
    const bool relayout = (pixels >= kWideList) != (listWidth_ >= kWideList);
    listWidth_ = pixels;
    if (relayout && shownTask_ > 0) LoadM3(shownTask_);
}

} // namespace brelvox
