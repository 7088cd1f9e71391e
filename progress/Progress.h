#pragma once
// Where the learner stands: the results file read back as one overview per
// part of the exam (multiple choice with its subject areas, DSC practice,
// dictation, translation) and per practice (spelling, vocabulary), with a
// readiness word, and a repetition schedule for every item met. Everything
// is derived from the results file, so it can always be rebuilt from it.
// Plain C++: the window and the command-line tool share it.

#include "LearnerResults.h"
#include "Repetition.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::progress {

// Days are counted from 1970-01-01.
using Day = long;

// The day of "YYYY-MM-DDTHH:MM:SS" or "YYYY-MM-DD hh:mm:ss" (the time part
// may be missing); nullopt for anything else.
std::optional<Day> dayOf(std::string_view when);
// "YYYY-MM-DD".
std::string dateOf(Day day);

enum class Part { Choice, Dsc, Dictation, Translation, Spelling, Vocabulary };

// One item the learner met: a question, a DSC task, an English text, a name
// to spell or a vocabulary pair, with its repetition schedule.
struct ItemState {
    std::string kind; // the kind of its results lines
    std::string item; // as in the results lines
    Part part = Part::Choice;
    int area = 0; // a question's subject area, 0 for the others
    Repetition repetition;
    Day lastDay = 0;
    Day dueDay = 0;
    bool lastRight = false;
    int answers = 0;
};

struct TrendPoint {
    Day day = 0;
    double share = 0; // 0..1
};

// Readiness words as the command-line tool prints them.
inline constexpr std::string_view kReady = "bereit";
inline constexpr std::string_view kAlmostReady = "fast-bereit";
inline constexpr std::string_view kKeepPractising = "noch-ueben";

struct PartSummary {
    std::string name;  // choice, choice-AREA, dsc, dictation, translation, spelling, vocabulary
    std::string title; // German, for the window
    Part part = Part::Choice;
    int area = 0;         // for choice-AREA
    int done = 0;         // items answered
    int rightPercent = 0; // share of those right at their last answer, rounded down
    double estimate = 0;  // what the readiness is read from (see the help page)
    std::string_view readiness = kKeepPractising;
    int due = 0;                   // items due today or earlier
    int dueNextWeek = 0;           // items falling due in the next 7 days, today included
    std::vector<TrendPoint> trend; // the latest results, oldest first
};

struct Overview {
    Day today = 0;
    std::vector<PartSummary> parts; // in the order of the command-line tool
    std::vector<ItemState> items;   // every item met
    std::vector<Day> practiceDays;  // days with any result, ascending
    std::array<int, 7> dueByDay{};  // items due on today (overdue included) .. today + 6
};

// The overview as of `today` from the results in file order.
Overview buildOverview(const std::vector<LearnerResult>& results, Day today);

// The line of the command-line tool for one part:
// "part: NAME done N right P% readiness WORD due N".
std::string partLine(const PartSummary& part);

// What "Jetzt üben" offers: at most `limit` due items, the longest overdue
// first, the parts taken in turn so that a session is mixed.
std::vector<ItemState> dueSelection(const Overview& overview, std::size_t limit);

// The number and name of each subject area of the question catalogue.
struct AreaInfo {
    int area;
    std::string_view name;
};
std::vector<AreaInfo> questionAreas();
// The subject area of a question number, 0 when unknown.
int areaOfQuestion(int question);
// How many questions the catalogue has in all (area 0) or in one area.
int questionCount(int area = 0);

// The results kinds of the per-item lines.
inline constexpr std::string_view kChoiceItemKind = "exam-choice-item";
inline constexpr std::string_view kDscTaskKind = "dsc-task";
inline constexpr std::string_view kVocabularyKind = "vocabulary";

} // namespace brelvox::progress
