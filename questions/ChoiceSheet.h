#pragma once
// The multiple-choice sheet as the theory exam sets it: 24 questions drawn
// over the subject areas, four answers each in shuffled order, 30 minutes,
// passed with at most five errors. And the practice form: one subject area
// in turn with immediate feedback, the wrong ones asked again at the end.
// Plain logic on virtual time; the window renders it and feeds it keys.
#include "ExamTimers.h"
#include "QuestionTable.h"
#include "Report.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace quenlit {

inline constexpr int kChoiceSheetSize = 24;
inline constexpr int kChoiceMaxErrors = 5;
inline constexpr int kChoiceMinutes = 30;
inline constexpr int kChoiceAnswers = 4;
inline constexpr const char* kChoiceReportFileName = "ergmc.rtf";

struct ChoiceQuestion {
    int frnr = 0;
    int bereichId = 0;
    QString bereich;
    QString frage;   // plain text
    QString loesung; // plain text: the model answer, shown as the explanation
    std::array<QString, kChoiceAnswers> answers; // [0] is the right one
};

// The text of a memo document as plain text, paragraphs joined by "\n".
QString plainTextOf(const QString& html);

// The questions of the table that have answer choices in "ZIRIAUSW.dbf" in
// the directory, in catalogue order. Nothing when that table is missing (an
// older archive); throws dbf::DbfError when it is damaged.
std::optional<std::vector<ChoiceQuestion>> loadChoiceQuestions(const QuestionTable& table,
                                                               const std::filesystem::path& dir);

// The random source of a sheet. The engine's output is the same on every
// platform (the standard distributions are not), so a seed gives the same
// sheet everywhere.
class ChoiceRandom {
public:
    explicit ChoiceRandom(std::uint32_t seed) : engine_(seed) {}
    // Uniform enough in 0..n-1 for n far below 2^32.
    std::size_t below(std::size_t n) { return n ? engine_() % n : 0; }

private:
    std::mt19937 engine_;
};

// Positions in pool of the drawn questions, no two alike, area by area in
// catalogue order. Every area gets its share of the count by its size in
// the pool (largest remainders round), at least one while the count allows.
std::vector<std::size_t> drawChoiceSheet(const std::vector<ChoiceQuestion>& pool,
                                         ChoiceRandom& random, int count = kChoiceSheetSize);

// One question on the sheet: order[shown position] = index into answers.
struct ChoiceItem {
    std::size_t question = 0;
    std::array<int, kChoiceAnswers> order{0, 1, 2, 3};
    int chosen = -1; // shown position, -1: not answered
    int rightPosition() const;
    bool right() const { return chosen >= 0 && chosen == rightPosition(); }
};

std::array<int, kChoiceAnswers> shuffledOrder(ChoiceRandom& random);

struct ChoiceScore {
    int right = 0;
    int wrong = 0;
    int unanswered = 0;
    int errors() const { return wrong + unanswered; }
    bool passed() const { return errors() <= kChoiceMaxErrors; }
};

ChoiceScore scoreOf(const std::vector<ChoiceItem>& items);

// Keys of the sheet, by what they do.
enum class ChoiceKey { Answer1, Answer2, Answer3, Answer4, Up, Down, Enter, Forward, Back };
// Qt key code to ChoiceKey: 1-4 and A-D choose, arrows up and down move the
// choice, Enter confirms, right arrow / Page Down forward, left / Page Up back.
std::optional<ChoiceKey> choiceKeyOf(int qtKey);
// The answer a key marks, starting from the marked one (-1: none): 1-4 the
// answer itself, up and down the one before or after (round the end);
// nothing for the keys that do not mark.
std::optional<int> markAfter(ChoiceKey key, int marked);

// What the window shows of a running sheet.
struct ChoicePanel {
    QString timeText;      // "Verbleibende Zeit: 29:59 Min"; empty without a time limit
    QString noticeText;    // warning or expiry; empty: no notice
    bool answering = true; // false once the time is up or the sheet is finished
};

// The exam form.
class ChoiceRun {
public:
    // noTimeLimit and warnings follow the module's options as the free-text
    // sheets do; sound receives 1 (10 minutes), 2 (5 minutes), 3 (expiry).
    ChoiceRun(const std::vector<ChoiceQuestion>& pool, std::uint32_t seed, bool noTimeLimit,
              bool warnings, std::function<void(int)> sound = {});

    ExamTimers timers; // Timer1: the countdown; Timer2: hides a warning
    ChoicePanel panel;

    const std::vector<ChoiceItem>& items() const { return items_; }
    const ChoiceQuestion& questionAt(std::size_t i) const { return pool_[items_.at(i).question]; }
    std::size_t current() const { return cursor_; }
    // The answer marked on the current question (its shown position), -1: none.
    int marked() const { return items_.at(cursor_).chosen; }
    bool finished() const { return finished_; }
    bool expired() const { return expired_; }
    int remainingSeconds() const { return remaining_; }
    int usedSeconds() const { return kChoiceMinutes * 60 - remaining_; }
    ChoiceScore score() const { return scoreOf(items_); }
    ChoiceReportInput reportInput() const;

    void choose(int shownPosition); // ignored when not answering
    void forward();
    void back();
    void goTo(std::size_t index);
    // Returns true when the key was consumed. Enter on the last question
    // asks the caller to finish (wantsFinish becomes true).
    bool key(ChoiceKey k);
    bool wantsFinish = false;
    void finish();

private:
    void tick();
    void warning(int minutes);

    const std::vector<ChoiceQuestion>& pool_;
    std::vector<ChoiceItem> items_;
    std::size_t cursor_ = 0;
    int remaining_ = kChoiceMinutes * 60;
    bool noTimeLimit_;
    bool warnings_;
    bool expired_ = false;
    bool finished_ = false;
    std::function<void(int)> sound_;
};

// The practice form: the questions of one area in catalogue order; a wrong
// answer puts the question at the end of the queue again, until every
// question was answered right once.
class ChoicePractice {
public:
    ChoicePractice(const std::vector<ChoiceQuestion>& pool, int bereichId, std::uint32_t seed);

    bool done() const { return queue_.empty(); }
    const ChoiceQuestion& question() const { return pool_[queue_.front().question]; }
    const ChoiceItem& item() const { return queue_.front(); }
    // Answers the current question; the feedback stays until next().
    void answer(int shownPosition);
    bool answered() const { return answered_; }
    bool lastRight() const { return lastRight_; }
    QString feedback() const; // right or wrong, the right answer, the explanation
    void next();
    int questionCount() const { return count_; }
    int firstTimeRight() const { return firstRight_; }
    int attempts() const { return attempts_; }
    int remaining() const { return static_cast<int>(queue_.size()); }

private:
    const std::vector<ChoiceQuestion>& pool_;
    std::deque<ChoiceItem> queue_; // front is the current question
    ChoiceRandom random_;
    std::vector<bool> missed_; // by pool position
    bool answered_ = false;
    bool lastRight_ = false;
    int count_ = 0;
    int firstRight_ = 0;
    int attempts_ = 0;
};

} // namespace quenlit
