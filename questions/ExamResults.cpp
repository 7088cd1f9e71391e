/*
 * Turns finished exam sheets, practice rounds and single judged questions into learner results,
 * and reads them back for the exam window. Every result is built through resultOf, which returns
 * nothing unless the formatted line parses back. Reading filters the file's results to the
 * module's three sheet kinds, which are shown either as the latest lines, newest first, or as
 * multiple-choice error counts for the chart, oldest first. recordResult and readResultsFile hand
 * the file name to the shared results code in the local file name encoding. They return nothing
 * when the name is empty.
 */
#include "ExamResults.h"

#include <QFile>

#include <algorithm>
#include <iterator>

namespace quenlit {
namespace {

using brelvox::LearnerResult;

// A result as the file's readers take it back, or nothing: anything else
// would be a line that silently disappears.
std::optional<LearnerResult> resultOf(const std::string& when, const char* kind,
                                      const QString& item, int score, int max, bool passed) {
    // The score is clamped into 0..max, and a negative max clamps it to 0. A score of 12 out of 10
    // is stored as 10, and -2 out of 10 as 0.
    LearnerResult r{when, kind,  item.toStdString(), std::clamp(score, 0, std::max(max, 0)),
                    max,  passed};
    // The result is formatted and parsed again. A result whose line would not parse back is not
    // offered for writing at all.
    if (!brelvox::parseLearnerResult(brelvox::formatLearnerResult(r))) return std::nullopt;
    return r;
}

bool isKind(const LearnerResult& r, const char* kind) {
    return r.kind == kind;
}

} // namespace

const QString kChoiceSheetName = QStringLiteral("Prüfungsbogen (Multiple Choice)");

std::optional<LearnerResult> freeTextResult(const ReportInput& in, const ReportFigures& f,
                                            const std::string& when) {
    // A sheet counts as finished when the time ran out, or when as many distinct questions were
    // answered as the selection holds. With no questions, only an expiry finishes it.
    const bool finished =
        in.EndedByExpiry || (in.QuestionCount > 0 && in.Answered >= in.QuestionCount);
    if (!finished) return std::nullopt;
    return resultOf(when, kFreeTextResultKind, in.SheetText, in.EarnedPoints, in.TotalPoints,
                    f.Passed);
}

std::optional<LearnerResult> choiceResult(const ChoiceScore& score, int questions,
                                          const std::string& when) {
    // A multiple-choice sheet is scored by its right answers against the number of questions
    // asked. Its item is always the sheet's fixed name.
    return resultOf(when, kChoiceResultKind, kChoiceSheetName, score.right, questions,
                    score.passed());
}

std::optional<LearnerResult> practiceResult(const QString& area, int firstTimeRight, int questions,
                                            const std::string& when) {
    // Passed, like the other exercises, with at least 80 % right.
    return resultOf(when, kPracticeResultKind, area, firstTimeRight, questions,
                    firstTimeRight * 5 >= questions * 4);
}

// The question number becomes the item. The score is 1 or 0 out of 1, so each line records a
// single right or wrong answer.
std::optional<LearnerResult> choiceItemResult(int frnr, bool right, const std::string& when) {
    return resultOf(when, kChoiceItemResultKind, QString::number(frnr), right ? 1 : 0, 1, right);
}

// The single-question results are left out, so only whole sheets and practice rounds remain.
std::vector<LearnerResult> examResults(const std::vector<LearnerResult>& all) {
    std::vector<LearnerResult> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [](const LearnerResult& r) {
        return isKind(r, kFreeTextResultKind) || isKind(r, kChoiceResultKind) ||
               isKind(r, kPracticeResultKind);
    });
    return out;
}

std::vector<LearnerResult> latestResults(const std::vector<LearnerResult>& all, std::size_t n) {
    std::vector<LearnerResult> out = examResults(all);
    // Only the last n in file order are kept, and then reversed. With five results and n = 3, the
    // third, fourth and fifth are kept and returned as fifth, fourth, third. With n = 0 the list
    // comes back empty.
    if (out.size() > n) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(n));
    std::reverse(out.begin(), out.end());
    return out;
}

QString resultLine(const LearnerResult& r) {
    // Short enough for the narrow list beside the chart: the verdict must
    // not be the part that is cut off.
    const QDateTime when = QDateTime::fromString(QString::fromStdString(r.when), Qt::ISODate);
    // Two-digit year and no seconds keep the line short.
    const QString date = when.toString(QStringLiteral("dd.MM.yy HH:mm"));
    const QString item = QString::fromStdString(r.item).trimmed();
    const QString verdict =
        r.passed ? QStringLiteral("bestanden") : QStringLiteral("nicht bestanden");
    QString what;
    // Multiple-choice lines show errors as max minus score, so 17 right of 20 reads "3 Fehler".
    // Practice lines carry no verdict, only the first-time-right count.
    if (isKind(r, kChoiceResultKind))
        what = QStringLiteral("Multiple Choice: %1 Fehler, %2").arg(r.max - r.score).arg(verdict);
    else if (isKind(r, kFreeTextResultKind))
        what =
            QStringLiteral("%1: %2/%3 Punkte, %4").arg(item).arg(r.score).arg(r.max).arg(verdict);
    else
        what = QStringLiteral("Übung %1: %2/%3 auf Anhieb").arg(item).arg(r.score).arg(r.max);
    return date + QStringLiteral("  ") + what;
}

// Errors are max minus score. The series keeps file order and drops all but the last n
// multiple-choice sheets, so the chart runs oldest to newest.
std::vector<ChartPoint> choiceErrorSeries(const std::vector<LearnerResult>& all, std::size_t n) {
    std::vector<ChartPoint> out;
    for (const LearnerResult& r : all) {
        if (!isKind(r, kChoiceResultKind)) continue;
        out.push_back({QDateTime::fromString(QString::fromStdString(r.when), Qt::ISODate),
                       r.max - r.score, r.passed});
    }
    if (out.size() > n) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(n));
    return out;
}

bool recordResult(const QString& file, const LearnerResult& r) {
    if (file.isEmpty()) return false;
    return brelvox::appendLearnerResult(QFile::encodeName(file).toStdString(), r);
}

std::vector<LearnerResult> readResultsFile(const QString& file) {
    if (file.isEmpty()) return {};
    return brelvox::readLearnerResults(QFile::encodeName(file).toStdString());
}

} // namespace quenlit
