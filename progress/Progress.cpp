/*
 * Turns the learner's results lines into an Overview. buildOverview sorts each line through the
 * kind table and keeps one ItemState per kind and item, with its repetition schedule. It also
 * gathers per-part verdicts, per-day counts and session scores in local maps. From those it fills
 * one summary for the multiple-choice sheet, one per subject area and one per further part, each
 * with counts, an estimate and a readiness word. dueSelection later picks due items from a
 * finished Overview, taking the parts in turn, and the date helpers convert between date text and
 * day numbers both ways.
 */
#include "Progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace brelvox::progress {

namespace {

struct QuestionArea {
    int question;
    int area;
};
struct AreaName {
    int area;
    const char* name;
};
#include "QuestionAreas.inc"

// What a line of each kind stands for: the part it belongs to, whether it
// judges one item (and so feeds the item's schedule), and whether it is a
// sheet, series or text of its own (and so a point of the part's trend).
struct KindRule {
    std::string_view kind;
    Part part;
    bool item;
    bool session;
};
// buildOverview ignores any kind missing here. A kind that is both item and session feeds the
// item's schedule and also adds a trend point from the same line.
constexpr KindRule kKinds[] = {
    {kChoiceItemKind, Part::Choice, true, false},
    {"exam-choice", Part::Choice, false, true},
    {"exam-choice-practice", Part::Choice, false, true},
    {kDscTaskKind, Part::Dsc, true, false},
    {"dsc-exercise", Part::Dsc, false, true},
    {"english-dictation", Part::Dictation, true, true},
    {"english-translation-de", Part::Translation, true, true},
    {"english-translation-en", Part::Translation, true, true},
    {"english-spelling-write", Part::Spelling, true, true},
    {"english-spelling-spell", Part::Spelling, true, true},
    {kVocabularyKind, Part::Vocabulary, true, false},
};

const KindRule* ruleOf(std::string_view kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// How readiness is read for each part other than the multiple-choice sheet:
// the share right among the latest answers, once there are enough of them.
struct PartRule {
    Part part;
    const char* name;
    const char* title;
    std::size_t latest;  // answers the share is taken over
    std::size_t atLeast; // fewer answers than this: keep practising
};
// This order is the order of the non-choice rows in the overview. Example: dictation takes its
// share over the latest 10 answers, and with fewer than 3 answers its word stays the
// keep-practising one.
constexpr PartRule kPartRules[] = {
    {Part::Dsc, "dsc", "DSC am Controller", 20, 5},
    {Part::Dictation, "dictation", "Englisch: Diktat", 10, 3},
    {Part::Translation, "translation",
     "Englisch: \xC3\x9C"
     "bersetzung",
     10, 3},
    {Part::Spelling, "spelling", "Buchstabieren", 20, 5},
    {Part::Vocabulary, "vocabulary", "Vokabeln", 50, 20},
};

// A multiple-choice question not yet met, or last answered wrong, is as good
// as a guess among four answers.
constexpr double kGuess = 0.25;
// The recall of a right answer falls to this at the day the item is due.
constexpr double kRecallWhenDue = 0.9;
// The sheet: 24 questions, passed with at most 5 wrong.
constexpr int kSheetQuestions = 24;
constexpr int kSheetErrorsAllowed = 5;
// Trends keep only this many most recent points; older ones are dropped.
constexpr std::size_t kTrendPoints = 10;

// Thresholds are inclusive: with ready 0.8 and almost 0.6, an estimate of exactly 0.8 gives the
// ready word and 0.79 the almost-ready one.
std::string_view wordFor(double estimate, double ready, double almost) {
    if (estimate >= ready) return kReady;
    if (estimate >= almost) return kAlmostReady;
    return kKeepPractising;
}

// Recall falls by the factor kRecallWhenDue for each full interval since the last answer, never
// below kGuess. Example: interval 6, 12 days elapsed gives 0.9^2 = 0.81, and answered today gives
// 1. A last day after today counts as zero elapsed, and an interval below 1 counts as 1.
double recall(const ItemState& s, Day today) {
    if (!s.lastRight) return kGuess;
    const double elapsed = static_cast<double>(std::max<Day>(0, today - s.lastDay));
    const double interval = std::max(1, s.repetition.intervalDays);
    return std::max(kGuess, std::pow(kRecallWhenDue, elapsed / interval));
}

// The chance of at most `allowed` errors among n questions each right with p.
double chanceToPass(double p, int n, int allowed) {
    double total = 0;
    // Binomial sum over 0..allowed wrong answers. ways is built up as n choose wrong, e.g. n 24,
    // wrong 2 gives 24, then 24 * 23 / 2 = 276. With allowed 0 the result is p^n, so p 0.9 over 24
    // questions gives about 0.08.
    for (int wrong = 0; wrong <= allowed; ++wrong) {
        double ways = 1;
        for (int i = 0; i < wrong; ++i)
            ways = ways * (n - i) / (i + 1);
        total += ways * std::pow(p, n - wrong) * std::pow(1 - p, wrong);
    }
    // Rounding in the floating-point sum could leave it just outside 0..1.
    return std::clamp(total, 0.0, 1.0);
}

// Integer division rounds down: 2 of 3 gives 66. No items gives 0 rather than a division by zero.
int percentDown(int part, int whole) {
    return whole > 0 ? part * 100 / whole : 0;
}

// right counts only each item's latest answer. The week count includes overdue items as well as
// those due up to today + 6.
void countItems(PartSummary& s, const std::vector<const ItemState*>& items, Day today) {
    int right = 0;
    for (const ItemState* i : items) {
        right += i->lastRight ? 1 : 0;
        if (i->dueDay <= today) ++s.due;
        if (i->dueDay <= today + 6) ++s.dueNextWeek;
    }
    s.done = static_cast<int>(items.size());
    s.rightPercent = percentDown(right, s.done);
}

} // namespace

// Only the first ten characters are read as the date; after them only a 'T' or a space may follow,
// and the rest is not looked at. Months must lie in 1..12 and days in 1..31.
std::optional<Day> dayOf(std::string_view when) {
    if (when.size() < 10 || when[4] != '-' || when[7] != '-') return std::nullopt;
    if (when.size() > 10 && when[10] != 'T' && when[10] != ' ') return std::nullopt;
    auto number = [&](std::size_t at, std::size_t len) {
        int v = 0;
        for (std::size_t i = at; i < at + len; ++i) {
            // A non-digit makes the whole field -1, which the range check below rejects.
            if (when[i] < '0' || when[i] > '9') return -1;
            v = v * 10 + (when[i] - '0');
        }
        return v;
    };
    const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    // Days from the civil date (H. Hinnant's days_from_civil).
    const int yy = y - (m <= 2 ? 1 : 0);
    // Eras are 400-year cycles of 146097 days; yy is at least 0 here because y is at least 1, so
    // plain division is enough.
    const long era = yy / 400;
    const long yoe = yy - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 shifts the count from the start of the March-based year 0 to the header's day 0.
    return era * 146097 + doe - 719468;
}

// Inverse of dayOf, with the same eras and March-based years. The floor division below keeps days
// before day 0 right.
std::string dateOf(Day day) {
    // H. Hinnant's civil_from_days.
    const long z = day + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", y, m, d);
    return text;
}

std::vector<AreaInfo> questionAreas() {
    std::vector<AreaInfo> areas;
    for (const auto& a : kAreaNames)
        areas.push_back({a.area, a.name});
    return areas;
}

int areaOfQuestion(int question) {
    for (const auto& q : kQuestionAreas)
        if (q.question == question) return q.area;
    return 0;
}

int questionCount(int area) {
    int n = 0;
    for (const auto& q : kQuestionAreas)
        if (area == 0 || q.area == area) ++n;
    return n;
}

Overview buildOverview(const std::vector<LearnerResult>& results, Day today) {
    Overview o;
    o.today = today;
    // Keyed by kind and item, so the same item text under two kinds stays two items. The map order
    // also fixes the order of o.items.
    std::map<std::pair<std::string, std::string>, ItemState> items;
    std::map<Part, std::vector<bool>> answers;                // per-item verdicts in order
    std::map<Part, std::vector<TrendPoint>> sessions;         // sheet, series and text lines
    std::map<Part, std::map<Day, std::pair<int, int>>> daily; // right, answered
    std::map<Part, std::vector<std::pair<int, int>>> series;  // score, max of session lines
    std::set<Day> days;

    for (const LearnerResult& r : results) {
        const KindRule* rule = ruleOf(r.kind);
        const auto day = dayOf(r.when);
        // Lines of unknown kind, with an unreadable date or dated after today, are left out
        // entirely, practice days included.
        if (!rule || !day || *day > today) continue;
        days.insert(*day);
        if (rule->item) {
            ItemState& s = items[{r.kind, r.item}];
            // answers is still 0 only on this item's first line, so the identity fields are filled
            // once.
            if (s.answers == 0) {
                s.kind = r.kind;
                s.item = r.item;
                s.part = rule->part;
                if (rule->part == Part::Choice) s.area = areaOfQuestion(std::atoi(r.item.c_str()));
            }
            // Each answer advances the schedule from the state the previous line left, so the
            // lines must come in file order. The due day is reckoned from this answer's day.
            s.repetition = nextRepetition(s.repetition, r.passed ? kGradeRight : kGradeWrong);
            s.lastDay = *day;
            s.dueDay = *day + s.repetition.intervalDays;
            s.lastRight = r.passed;
            ++s.answers;
            answers[rule->part].push_back(r.passed);
            auto& d = daily[rule->part][*day];
            d.first += r.passed ? 1 : 0;
            ++d.second;
        }
        if (rule->session && r.max > 0) {
            sessions[rule->part].push_back({*day, static_cast<double>(r.score) / r.max});
            series[rule->part].push_back({r.score, r.max});
        }
    }
    o.practiceDays.assign(days.begin(), days.end());
    // o.items must be complete before itemsOf runs below, because itemsOf keeps pointers into this
    // vector.
    for (auto& [key, s] : items) {
        o.items.push_back(s);
        // Overdue items count as due today; items 7 or more days away are not in dueByDay.
        const Day in = std::max<Day>(0, s.dueDay - today);
        if (in < 7) ++o.dueByDay[static_cast<std::size_t>(in)];
    }

    auto itemsOf = [&](Part part, int area) {
        std::vector<const ItemState*> v;
        for (const ItemState& s : o.items)
            if (s.part == part && (area == 0 || s.area == area)) v.push_back(&s);
        return v;
    };
    // Session shares come first. A part without them falls back to each day's share of right item
    // answers, e.g. 3 right of 4 gives 0.75.
    auto trendOf = [&](Part part) {
        std::vector<TrendPoint> t = sessions[part];
        if (t.empty())
            for (const auto& [day, d] : daily[part])
                t.push_back({day, static_cast<double>(d.first) / d.second});
        if (t.size() > kTrendPoints) t.erase(t.begin(), t.end() - kTrendPoints);
        return t;
    };
    // The mean recall over the catalogue's questions (of one area or all).
    auto meanRecall = [&](int area) {
        const auto seen = itemsOf(Part::Choice, area);
        double sum = 0;
        int known = 0;
        for (const ItemState* s : seen) {
            sum += recall(*s, today);
            if (s->area != 0) ++known;
        }
        // Seen questions with a known area stand in for catalogue questions, and the rest count as
        // guesses. Example: catalogue 100, 30 seen with recall summing to 21 gives (21 + 70 *
        // 0.25) / 100 = 0.385. Seen questions of area 0 only add to the total.
        const int unseen = std::max(0, questionCount(area) - known);
        const int n = static_cast<int>(seen.size()) + unseen;
        return n > 0 ? (sum + unseen * kGuess) / n : kGuess;
    };

    PartSummary choice;
    choice.name = "choice";
    choice.title = "Pr\xC3\xBC"
                   "fungsfragen (Multiple Choice)";
    choice.part = Part::Choice;
    countItems(choice, itemsOf(Part::Choice, 0), today);
    // The sheet row is judged on its chance to pass, with 0.9 and 0.5. Each area row below is
    // judged on its mean recall, with 0.85 and 0.6, and gets no trend.
    choice.estimate = chanceToPass(meanRecall(0), kSheetQuestions, kSheetErrorsAllowed);
    choice.readiness = wordFor(choice.estimate, 0.9, 0.5);
    choice.trend = trendOf(Part::Choice);
    o.parts.push_back(choice);
    // Area rows follow the whole-sheet row directly; the window nests them under it by that order.
    for (const AreaInfo& a : questionAreas()) {
        PartSummary s;
        s.name = "choice-" + std::to_string(a.area);
        s.title = std::string(a.name);
        s.part = Part::Choice;
        s.area = a.area;
        countItems(s, itemsOf(Part::Choice, a.area), today);
        s.estimate = meanRecall(a.area);
        s.readiness = wordFor(s.estimate, 0.85, 0.6);
        o.parts.push_back(s);
    }

    for (const PartRule& rule : kPartRules) {
        PartSummary s;
        s.name = rule.name;
        s.title = rule.title;
        s.part = rule.part;
        countItems(s, itemsOf(rule.part, 0), today);
        s.trend = trendOf(rule.part);
        // DSC series say how many tasks were right at the first try; the
        // latest three series are the measure. Otherwise the latest answers.
        int right = 0, judged = 0;
        const auto& ser = series[rule.part];
        // Example: series of 8 of 10, 9 of 10 and 10 of 10 give 27 / 30 = 0.9, and older series
        // are ignored. Without any series, DSC falls back to its task answers.
        if (rule.part == Part::Dsc && !ser.empty()) {
            for (std::size_t i = ser.size() > 3 ? ser.size() - 3 : 0; i < ser.size(); ++i) {
                right += ser[i].first;
                judged += ser[i].second;
            }
        } else {
            const auto& a = answers[rule.part];
            for (std::size_t i = a.size() > rule.latest ? a.size() - rule.latest : 0; i < a.size();
                 ++i) {
                right += a[i] ? 1 : 0;
                ++judged;
            }
        }
        s.estimate = judged > 0 ? static_cast<double>(right) / judged : 0;
        // judged counts answers, or for DSC series the summed maxima, so a single DSC series of 10
        // tasks already reaches atLeast 5.
        s.readiness = static_cast<std::size_t>(judged) < rule.atLeast
                          ? kKeepPractising
                          : wordFor(s.estimate, 0.8, 0.6);
        o.parts.push_back(s);
    }
    return o;
}

std::string partLine(const PartSummary& p) {
    return "part: " + p.name + " done " + std::to_string(p.done) + " right " +
           std::to_string(p.rightPercent) + "% readiness " + std::string(p.readiness) + " due " +
           std::to_string(p.due);
}

std::vector<ItemState> dueSelection(const Overview& overview, std::size_t limit) {
    std::map<Part, std::vector<ItemState>> byPart;
    for (const ItemState& s : overview.items)
        if (s.dueDay <= overview.today) byPart[s.part].push_back(s);
    // Oldest due day first. The sort is stable, so ties keep the kind-and-item order of
    // overview.items.
    for (auto& [part, v] : byPart)
        std::stable_sort(v.begin(), v.end(), [](const ItemState& a, const ItemState& b) {
            return a.dueDay < b.dueDay;
        });
    std::vector<ItemState> out;
    // Each round takes the next item of every part in Part order, until limit is reached or no
    // part has any left. Example: three due choice items, one DSC task and limit 4 give choice,
    // DSC, choice, choice. A limit of 0 gives none.
    for (std::size_t round = 0; out.size() < limit; ++round) {
        bool any = false;
        for (auto& [part, v] : byPart) {
            if (round < v.size() && out.size() < limit) {
                out.push_back(v[round]);
                any = true;
            }
        }
        if (!any) break;
    }
    return out;
}

} // namespace brelvox::progress
