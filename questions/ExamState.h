#pragma once
// The state of the exam module, by the names the behaviour uses: the
// module-wide values (options, time and run flags) and the exam window's own
// record. Both are plain data, so the run logic can work on them without a
// window.
#include "Options.h"

#include <QString>

#include <array>
#include <set>

namespace quenlit {

struct ModuleState {
    QString ProgramDir; // without a trailing separator; empty when the caller gave none that exists
    // The learner's own folder, where the report is written: the program
    // folder of a build, the user's data folder of an installed program.
    QString UserDir;
    // The learner's results file, shared with the rest of the program;
    // empty: results are not kept.
    QString ResultsFile;

    bool NoZeit = false;
    bool WEnde = true;
    bool NotSound = false;
    bool Mauswert = false;
    bool AutoNFr = false;
    bool IsWindowsXP = false; // the drawing variants of that system have no counterpart here

    int RemainingHours = 0;
    int RemainingMinutes = 0;
    int RemainingSeconds = 0;
    bool TimeExpired = false;
    bool Paused = false;
    bool Waiting = true;
    bool Overtime = false;
    int OvertimeMinutes = 0;
    int OvertimeSeconds = 0;
    bool EndedByExpiry = false;
    bool Passed = false;
    bool TimerWasRunning = false;

    void applyOptions(const Options& o) {
        NoZeit = o.NoZeit;
        WEnde = o.WEnde;
        NotSound = o.NotSound;
        Mauswert = o.Mauswert;
        AutoNFr = o.AutoNFr;
    }

    // Every time and run value to zero or false, Waiting to true.
    void resetRun() {
        const ModuleState fresh;
        RemainingHours = fresh.RemainingHours;
        RemainingMinutes = fresh.RemainingMinutes;
        RemainingSeconds = fresh.RemainingSeconds;
        TimeExpired = fresh.TimeExpired;
        Paused = fresh.Paused;
        Waiting = fresh.Waiting;
        Overtime = fresh.Overtime;
        OvertimeMinutes = fresh.OvertimeMinutes;
        OvertimeSeconds = fresh.OvertimeSeconds;
        EndedByExpiry = fresh.EndedByExpiry;
        Passed = fresh.Passed;
        TimerWasRunning = fresh.TimerWasRunning;
    }
};

struct ExamWindowState {
    bool ErrorFlag = false;
    int ShowCount = 0;
    std::array<QString, 5> KeyWords;
    int QuestionCount = 0;
    int LastSheetIndex = 0;
    bool LastSimplified = false;
    int CurrentNo = 0;
    bool AnswerChecked = false;
    int CorrectCount = 0;
    int WrongCount = 0;
    int RepeatCount = 0;
    std::set<QString> AnsweredNumbers; // FRNR as decimal text
    int CurrentPoints = 0;
    int EarnedPoints = 0;
    int TotalPoints = 0;
    bool WarningSoundActive = false;
    int PendingMove = 0; // 1 forward, 2 back
    bool InCheck = false;
    bool SavedAnswerLoaded = false;
    bool AnswerFocused = false;
};

} // namespace quenlit
