#pragma once
// The DSC exercises on the bar below the controller: "DSC-Fragen" starts a
// series of tasks drawn at random from "aufgabe.gms", "Nächste Frage" draws
// the next one, "Fragen Ende" stops. The bar is plain data here; the window
// draws it, and the simulator and the tests drive the same logic.
#include "ExerciseCheck.h"
#include "IniFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace brelvox {

class Controller;

// Colours of the exercise list's lines.
enum class ListColour { White, Black, Red, Blue, Green };

struct ExerciseLine {
    std::string text; // Windows-1252
    ListColour colour = ListColour::Black;
    bool operator==(const ExerciseLine&) const = default;
};

// What the bar shows.
struct ExerciseBarModel {
    std::string caption;      // of FRGBut, Windows-1252
    bool endEnabled = false;  // EndFrg
    bool listEnabled = false; // M3; white when enabled, button face when not
    std::vector<ExerciseLine> lines;
};

class ExerciseMode {
public:
    static constexpr int kAskedPlaces = 160;
    // Lists at least this wide get the roomier five-line layout.
    static constexpr int kWideList = 501;

    // Seeds the draws once from the system; seed() fixes them instead.
    explicit ExerciseMode(Controller& c);
    ~ExerciseMode();
    ExerciseMode(const ExerciseMode&) = delete;
    ExerciseMode& operator=(const ExerciseMode&) = delete;

    void seed(std::uint32_t value) { random_.seed(value); }

    // "DSC-Fragen" / "Nächste Frage".
    void FRGButClick();
    // "Fragen Ende": back to idle, the list cleared.
    void EndFrgClick();
    // Shows task number (below 1: task 1) in the list, in the layout of the
    // list's width.
    void LoadM3(int number);
    // Shows a task directly, as if it had been drawn next: for instructors
    // and tests.
    void showTask(int number);
    // Due repetitions: the next draws take these tasks first, in order (a
    // task already shown in the series, or not in the file, is passed over).
    void queueTasks(std::vector<int> tasks) { due_ = std::move(tasks); }

    // The list's width in pixels; a shown task is laid out anew.
    void setListWidth(int pixels);

    const ExerciseBarModel& bar() const { return bar_; }
    bool seriesRunning() const;
    // The task the list shows; 0 when it shows none.
    int shownTask() const { return shownTask_; }

    // "Prüfen": judges what the learner did since the shown task was shown
    // (or tried again) and puts the verdict under the task. The same
    // happens by itself when an event of the kind the task awaits arrives.
    // Without a shown task the check is not made.
    ExerciseCheck checkTask();
    // The verdict the list shows, if any.
    const std::optional<ExerciseCheck>& verdict() const { return verdict_; }
    // Where a finished series appends its result line; empty: nowhere.
    void setResultsFile(std::filesystem::path file) { resultsFile_ = std::move(file); }
    // Told whenever the bar changes without a click on the bar itself (an
    // automatic verdict, a task tried again after RST).
    std::function<void()> onBarChanged;

    // The series as drawn: the last draw, the count and the draws 1..count.
    int QuestionNo = 0;
    int AskedCount = 0;
    std::array<int, kAskedPlaces + 1> AskedList{};

private:
    // The tasks of the file: sections "1", "2", ... without a gap.
    int taskCount() const;
    int draw(int below);
    void startSeries();
    // Shows a drawn task and puts the controller into the situation it
    // starts from, if it names one (a call received, an alert to relay).
    void present(int number);

    // The task's starting situation (again), and the recorder emptied.
    void setUpSituation();
    // The learner pressed RST: the task starts again from its situation.
    void retry();
    // Fixes the shown task's first try, when it is over or left.
    void settleFirstTry(bool leaving);
    // The series is over: the score line, and the result appended.
    void finishSeries();
    void changed();

    struct Attempt {
        int task = 0;
        bool tried = false;                // an awaited event came, or a check was asked for
        std::optional<bool> firstTryRight; // unset while the first try runs
    };

    Controller& c_;
    // The task file, parsed on first use and again only when it changes on
    // disk: a task is shown, checked and retried without reading it anew.
    IniFile exercises_;
    ExerciseRecorder recorder_;
    int keyListener_ = 0;
    Expectation expectation_;
    std::optional<ExerciseCheck> verdict_;
    std::vector<Attempt> attempts_; // the checkable tasks of the series
    std::filesystem::path resultsFile_;
    std::string scoreLine_; // of the last finished series
    std::mt19937 random_;
    std::vector<int> due_; // tasks to draw first
    ExerciseBarModel bar_;
    int listWidth_ = kWideList - 1;
    int shownTask_ = 0;
};

} // namespace brelvox
