#pragma once
// The DSC exercises on the bar below the controller: "DSC-Fragen" starts a
// series of tasks drawn at random from "aufgabe.gms", "Nächste Frage" draws
// the next one, "Fragen Ende" stops. The bar is plain data here; the window
// draws it, and the simulator and the tests drive the same logic.
#include <array>
#include <cstdint>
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

    // The list's width in pixels; a shown task is laid out anew.
    void setListWidth(int pixels);

    const ExerciseBarModel& bar() const { return bar_; }
    bool seriesRunning() const;
    // The task the list shows; 0 when it shows none.
    int shownTask() const { return shownTask_; }

    // The series as drawn: the last draw, the count and the draws 1..count.
    int QuestionNo = 0;
    int AskedCount = 0;
    std::array<int, kAskedPlaces + 1> AskedList{};

private:
    int draw(int below);
    void startSeries();
    // Shows a drawn task and puts the controller into the situation it
    // starts from, if it names one (a call received, an alert to relay).
    void present(int number);

    Controller& c_;
    std::mt19937 random_;
    ExerciseBarModel bar_;
    int listWidth_ = kWideList - 1;
    int shownTask_ = 0;
};

} // namespace brelvox
