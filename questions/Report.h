#pragma once
// The evaluation of a run: the figures and the verdict, and the report
// document "erg2.rtf" that shows them. Pure rules, no window.
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace quenlit {

inline constexpr const char* kReportFileName = "erg2.rtf";

// What the run hands to the evaluation.
struct ReportInput {
    int EarnedPoints = 0;
    int TotalPoints = 0;
    int QuestionCount = 0;
    int Answered = 0; // entries of AnsweredNumbers
    int CorrectCount = 0;
    int WrongCount = 0;
    int RepeatCount = 0;
    int SheetIndex = 0; // list position; 10 is the whole catalogue
    QString SheetText;  // the list entry, with its two leading blanks
    bool Full = true;   // the full-exam box
    bool NoZeit = false;
    bool Overtime = false;
    int OvertimeMinutes = 0;
    int OvertimeSeconds = 0;
    bool EndedByExpiry = false;
    int RemainingHours = 0;
    int RemainingMinutes = 0;
    int RemainingSeconds = 0;
};

enum class Verdict { Passed, Oral, Failed };

struct ReportFigures {
    int Percent = 0;
    bool Passed = false;
    bool Oral = false;
    int LimitSeconds = 0;
    int UsedSeconds = 0; // never below 0
    int Unanswered = 0;  // never below 0
    bool NotAll = false;
    bool Over = false;
    Verdict verdict() const {
        return Passed ? Verdict::Passed : Oral ? Verdict::Oral : Verdict::Failed;
    }
};

ReportFigures evaluateRun(const ReportInput& in);

// A report asked for in the middle of a sheet: questions still open, the
// time neither over nor without limit run out. It tells the state so far,
// never a verdict.
bool sheetInProgress(const ReportInput& in);

// The lines of the body as plain text, one entry per paragraph with a tab
// where the document has one; what any reader of the file must show.
QStringList reportLines(const ReportInput& in, const ReportFigures& f);

// The whole document as Windows-1252 bytes, lines ended by CR LF.
std::string reportRtf(const ReportInput& in, const ReportFigures& f);

// Text for an RTF document: "\", "{" and "}" escaped, characters beyond
// ASCII as \'hh of Windows-1252, anything that code page lacks as \uN?.
std::string rtfEscape(const QString& text);

// Writes the document in one go (replacing an older one); false when the
// file cannot be written.
bool writeReportFile(const std::filesystem::path& file, const ReportInput& in,
                     const ReportFigures& f);

// The report of a multiple-choice sheet, in the style of the free-text one.
struct ChoiceReportLine {
    QString frage;
    QString chosen; // empty: not answered
    QString right;
    bool correct = false;
};

struct ChoiceReportInput {
    std::vector<ChoiceReportLine> lines;
    int right = 0;
    int errors = 0;
    int unanswered = 0;
    int maxErrors = 5;
    bool passed = false;
    int areas = 0;
    bool noTimeLimit = false;
    bool expired = false;
    int usedSeconds = 0;
    int limitMinutes = 30;
};

QStringList choiceReportLines(const ChoiceReportInput& in);
std::string choiceReportRtf(const ChoiceReportInput& in);
bool writeChoiceReportFile(const std::filesystem::path& file, const ChoiceReportInput& in);

} // namespace quenlit
