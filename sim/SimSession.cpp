/*
 * Runs text scripts against a StandardController on a virtual clock: execute turns each script
 * line into key presses, clock advances, menu items or exercise steps, or prints the panel, the
 * guidance list, the exercise bar or a state-file value to the output stream. PrintingServices
 * writes errors and printed pages as text lines, ignores sound, and hands the controller the
 * position the script last chose. The constructor builds clock, services and controller in that
 * order, since each later one takes the earlier ones, then opens the workspace. runScript stops at
 * the first line execute refuses and returns 2.
 */
#include "SimSession.h"
#include "Wiring.h"

#include "Cp1252.h"
#include "Guidance.h"
#include "SolutionScenarios.h"
#include "Startup.h"
#include "Text.h"

#include <charconv>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace brelvox {

// Writes reported errors and printed pages to the session's output as lines; sound requests do
// nothing.
class SimSession::PrintingServices final : public Services {
public:
    explicit PrintingServices(std::ostream& out) : out_(out) {}
    void playWave(const std::string&) override {}
    void sound(int, int) override {}
    void noSound() override {}
    void reportError(const std::string& text) override {
        out_ << "error: \"" << cp1252ToUtf8(text) << "\"\n";
    }
    std::string printTestPage() override {
        out_ << "printed: test page\n";
        return {};
    }
    // The position window answers with what the script chose last.
    int choosePosition() override { return positionChoice; }

    // Set by the script's "choose" command to 0 or 1; 0 until then.
    int positionChoice = 0;

private:
    std::ostream& out_;
};

namespace {

// Splits at whitespace; an empty or blank line gives an empty vector.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Strips spaces, tabs and carriage returns at both ends, e.g. "  A B \r" becomes "A B"; an
// all-blank text gives an empty string.
std::string trimmedCaption(const std::string& text) {
    const auto b = text.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = text.find_last_not_of(" \t\r");
    return text.substr(b, e - b + 1);
}

// Converts the controller's Windows-1252 text to UTF-8 for output; quotes inside the text are
// written as they are.
std::string quoted(const std::string& cp1252) {
    return "\"" + cp1252ToUtf8(cp1252) + "\"";
}

// Matches exact, case-sensitive names; on no match control is left untouched and false is
// returned.
bool parseControl(const std::string& name, PanelControl& control) {
    static const std::pair<const char*, PanelControl> kControls[] = {
        {"POWER", PanelControl::Power},      {"CH16", PanelControl::Hotspot16},
        {"CH70", PanelControl::Hotspot70},   {"UP", PanelControl::ChannelUp},
        {"DOWN", PanelControl::ChannelDown}, {"PEERCLR", PanelControl::PeerClr}};
    for (const auto& [n, k] : kControls) {
        if (name == n) {
            control = k;
            return true;
        }
    }
    return false;
}

} // namespace

SimSession::SimSession(const std::string& programDir, LocalTime start, std::ostream& out)
    : out_(out) {
    // The clock and the controller share timers_, so advancing the controller's timers moves the
    // clock the display reads.
    clock_ = std::make_unique<VirtualClock>(start, timers_);
    services_ = std::make_unique<PrintingServices>(out_);
    controller_ = std::make_unique<StandardController>(programDir, timers_, *clock_, *services_);
    auto& c = *controller_;
    // Beside a window on the same folder, the simulator only reads the
    // state file: two writers would lose each other's changes.
    lock_ = std::make_unique<StateFileLock>(c.ini.path());
    // A read-only state file lets the run go on; only the notice on stderr tells that nothing is
    // saved.
    if (lock_->heldElsewhere()) {
        c.ini.setReadOnly(true);
        std::cerr << "brelvox-sim: another program writes " << c.ini.path()
                  << "; nothing is saved in this run\n";
    }
    // Both steps go through c.run, the start form first, so a script begins on the workspace.
    c.run([&] { FormCreate(c); });
    c.run([&] { TBtn1Click(c); });
    // Made after start-up, as it takes the running controller.
    exercise_ = std::make_unique<ExerciseMode>(c);
}

SimSession::~SimSession() = default;

void SimSession::print() {
    const auto& p = controller_->panel;
    out_ << "display: " << quoted(p.display[0]) << ' ' << quoted(p.display[1]) << '\n';
    out_ << "peer: " << quoted(p.peer[0]) << ' ' << quoted(p.peer[1]) << '\n';
    out_ << "channel: " << quoted(p.channelText) << '\n';
    out_ << "led: " << (p.led ? "on" : "off") << '\n';
    out_ << "keys:";
    // Only enabled keys are listed, by name, in key index order.
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (p.keyEnabled[i]) out_ << ' ' << keyName(static_cast<Key>(i));
    out_ << '\n';
    out_ << "guide: " << p.guidanceTopic << '\n';
}

void SimSession::printGuide() {
    const int topic = controller_->panel.guidanceTopic;
    out_ << "guide: " << topic << '\n';
    // Topic 0 prints only the header line.
    if (topic == 0) return;
    // The window's height only bounds the window, not the lines shown.
    constexpr int kMainWindowHeight = 472;
    const auto list = loadGuideTopic(*controller_, topic, kMainWindowHeight);
    for (const auto& line : list.lines)
        out_ << "  " << line.colour << ' ' << quoted(line.text) << '\n';
    if (!list.error.empty()) out_ << "error: " << quoted(list.error) << '\n';
}

// Returns false with error set only for a malformed or unknown command; failures the controller or
// menu reports are printed and still return true.
bool SimSession::execute(const std::string& rawLine, std::string& error) {
    // "menu CAPTION": the rest of the line is the caption, "#" included.
    if (const auto first = rawLine.find_first_not_of(" \t");
        first != std::string::npos && rawLine.compare(first, 5, "menu ") == 0) {
        const std::string caption = trimmedCaption(rawLine.substr(first + 5));
        const SolutionItem* item = findSolutionItem(utf8ToCp1252(caption));
        // A found item without a run function gets the same message as a missing one.
        if (!item || !item->run)
            out_ << "error: \"no menu item: " << caption << "\"\n";
        else
            controller_->run([&] { item->run(*controller_); });
        return true;
    }
    std::string line = rawLine;
    // Everything from '#' on is a comment, so a line holding only a comment does nothing.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    const auto w = words(line);
    if (w.empty()) return true;
    auto& c = *controller_;
    const std::string& cmd = w[0];

    // Exercise and seed commands are tried first; nullopt means the word was neither.
    if (const auto done = exerciseCommand(w, error)) return *done;
    if (cmd == "press" && w.size() == 2) {
        // Controller key names are tried before panel controls, so a name known to both presses
        // the key.
        if (const auto key = keyNamed(w[1])) {
            if (!c.press(*key)) out_ << "unsupported: press " << w[1] << '\n';
            return true;
        }
        PanelControl control{};
        if (parseControl(w[1], control)) {
            c.click(control);
            return true;
        }
        error = "unknown key \"" + w[1] + "\"";
        return false;
    }
    if (cmd == "wait" && w.size() == 2) {
        Millis ms = 0;
        try {
            std::size_t used = 0;
            // stoll skips leading blanks and throws on no digits or overflow; the used check
            // refuses trailing text, e.g. "10x" reads 2 of 3 characters and fails.
            ms = std::stoll(w[1], &used);
            if (used != w[1].size() || ms < 0) throw std::invalid_argument("ms");
        } catch (const std::exception&) {
            error = "wait needs a number of milliseconds";
            return false;
        }
        // The clock must stay a date and time the display can show; a
        // larger number would overflow virtual time.
        const auto room = fromParts({9999, 12, 31, 23, 59, 59, 999}) - clock_->now();
        if (ms > room.count()) {
            error = "wait " + w[1] + " moves the clock past the year 9999";
            return false;
        }
        // Advancing the controller runs every timer that falls due up to the new time.
        c.advanceTo(c.timers.now() + ms);
        return true;
    }
    if (cmd == "choose" && w.size() == 2) {
        if (w[1] != "0" && w[1] != "1") {
            error = "choose needs 0 or 1";
            return false;
        }
        // Only the position window reads this, when it next opens.
        services_->positionChoice = w[1] == "1" ? 1 : 0;
        return true;
    }
    if (cmd == "guide" && w.size() == 1) {
        printGuide();
        return true;
    }
    if (cmd == "print" && w.size() == 1) {
        print();
        return true;
    }
    if (cmd == "ini" && w.size() == 3) {
        const std::string section = utf8ToCp1252(w[1]);
        const std::string key = utf8ToCp1252(w[2]);
        // A missing key reads as an empty string, printed as "".
        const std::string value = c.ini.read(section, key, "");
        out_ << "ini " << w[1] << ' ' << w[2] << ": " << quoted(value) << '\n';
        return true;
    }
    // The message shows the line with its comment already cut off.
    error = "unknown command \"" + line + "\"";
    return false;
}

namespace {

// The list's colours as the guidance lines print theirs, white as 0.
char colourDigit(ListColour colour) {
    switch (colour) {
    case ListColour::White:
        return '0';
    case ListColour::Black:
        return '1';
    case ListColour::Red:
        return '2';
    case ListColour::Blue:
        return '3';
    case ListColour::Green:
        return '4';
    }
    // Reached only for a value outside the listed colours, which prints as black.
    return '1';
}

} // namespace

void SimSession::printExercise() {
    const auto& bar = exercise_->bar();
    // Task 0 means no task is shown, which exercise check refuses.
    out_ << "task: " << exercise_->shownTask() << '\n';
    for (const auto& line : bar.lines)
        out_ << "  " << colourDigit(line.colour) << ' ' << quoted(line.text) << '\n';
}

std::optional<bool> SimSession::exerciseCommand(const std::vector<std::string>& w,
                                                std::string& error) {
    const std::string& cmd = w[0];
    if (cmd == "seed") {
        std::uint32_t n = 0;
        // A null end marks a wrong word count, so "seed" without a number or with two fails as
        // well.
        const auto* end = w.size() == 2 ? w[1].data() + w[1].size() : nullptr;
        // The whole word must be digits: "12a" stops at 'a' and "-1" at '-', and both are refused.
        if (!end || std::from_chars(w[1].data(), end, n).ptr != end) {
            error = "seed needs a whole number";
            return false;
        }
        exercise_->seed(n);
        return true;
    }
    if (cmd != "exercise") return std::nullopt;
    auto& c = *controller_;
    auto& e = *exercise_;
    if (w.size() == 1) {
        // A bare "exercise" acts like the bar's button and prints the task that follows, with
        // "series: over" once the series has ended.
        c.run([&] { e.FRGButClick(); });
        if (!e.seriesRunning()) out_ << "series: over\n";
        printExercise();
        return true;
    }
    if (w.size() == 2 && w[1] == "end") {
        c.run([&] { e.EndFrgClick(); });
        return true;
    }
    if (w.size() == 2 && w[1] == "check") {
        if (e.shownTask() == 0) {
            error = "exercise check needs a shown task";
            return false;
        }
        ExerciseCheck verdict;
        // The check runs inside c.run like every other controller step.
        c.run([&] { verdict = e.checkTask(); });
        if (!verdict.checked) {
            error = "task " + std::to_string(e.shownTask()) + " has no expectation to check";
            return false;
        }
        out_ << "verdict: " << (verdict.right ? "right" : "wrong") << '\n';
        for (const auto& d : verdict.differences)
            out_ << "differs: " << d.field << " \"" << d.expected << "\" \"" << d.actual << "\"\n";
        return true;
    }
    if (w.size() == 3 && w[1] == "task") {
        // "task 0" and non-numbers are refused; numbers beyond the series are left to showTask.
        const auto n = wholeNumber(w[2]);
        if (!n || *n < 1) {
            error = "exercise task needs a task number";
            return false;
        }
        c.run([&] { e.showTask(*n); });
        printExercise();
        return true;
    }
    // Reached for any other word after "exercise" or a wrong count.
    error = "exercise takes nothing, \"end\", \"check\" or \"task N\"";
    return false;
}

// Lines count from 1; a trailing '\r' is dropped so files with Windows line ends read the same.
int SimSession::runScript(std::istream& script, std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        if (!execute(line, error)) {
            // Flushed before the error so everything the earlier lines printed comes out ahead of
            // it when both streams share one terminal.
            out_.flush();
            err << "brelvox-sim: line " << number << ": " << error << '\n';
            return 2;
        }
    }
    out_.flush();
    return 0;
}

} // namespace brelvox
