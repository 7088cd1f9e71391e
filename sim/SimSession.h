#pragma once
// The headless simulator: a controller on a program directory, driven by a
// script of key presses and waits on virtual time. Instructors replay key
// sequences with it, and scenario checks compare its output with stored
// transcripts, so its commands and output format stay stable.
#include "Clock.h"
#include "Controller.h"
#include "Exercises.h"
#include "Services.h"
#include "StateFileLock.h"
#include "TimerBank.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brelvox {

class SimSession {
public:
    // Starts the controller as the program does and opens the workspace
    // with the power on. Errors of the start go to out as "error:" lines.
    SimSession(const std::string& programDir, LocalTime start, std::ostream& out);
    ~SimSession();

    // Runs one script line. Returns false with a message in error for a line
    // that is not a command.
    bool execute(const std::string& line, std::string& error);
    // Runs a whole script; returns the exit status (0, or 2 for a bad line).
    int runScript(std::istream& script, std::ostream& err);

    Controller& controller() { return *controller_; }
    ExerciseMode& exercise() { return *exercise_; }

private:
    class PrintingServices;
    void print();
    // The open guidance topic and its lines.
    void printGuide();
    // "seed N" and the "exercise ..." commands: nothing when the line is
    // not one of them, else what execute() returns for it.
    std::optional<bool> exerciseCommand(const std::vector<std::string>& words, std::string& error);
    void printExercise();

    std::ostream& out_;
    TimerBank timers_;
    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<PrintingServices> services_;
    // Released after the controller has written its last.
    std::unique_ptr<StateFileLock> lock_;
    std::unique_ptr<Controller> controller_;
    std::unique_ptr<ExerciseMode> exercise_;
};

} // namespace brelvox
