/*
 * Wraps one SimSession behind a few calls for a web page. Actions become text commands ("press",
 * "menu", "wait", "choose") passed to the session's execute. Reads copy the panel and exercise
 * state into views, converting CP1252 text to UTF-8. The session writes its printed output into
 * out_, which takeErrors later scans; failures to replace the state file go straight into errors_.
 * start is the only place a session is made, and both the constructor and setStateFile call it.
 */
#include "WebController.h"

#include "Cp1252.h"
#include "SolutionScenarios.h"
#include "StateFileWriter.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace brelvox::web {
namespace {

// Converts each CP1252 line to UTF-8 and keeps their order; the auto parameter lets any range of
// strings be passed, and an empty range gives an empty vector.
std::vector<std::string> utf8Lines(const auto& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines)
        out.push_back(cp1252ToUtf8(line));
    return out;
}

// Both stateFile and setStateFile use this path, so the state file is always cdu.ini directly
// inside the program directory.
std::string stateFilePath(const std::string& dir) {
    return dir + "/cdu.ini";
}

} // namespace

WebController::WebController(std::string programDir, const std::string& now)
    : dir_(std::move(programDir)) {
    // Starts from the system clock; a non-empty now replaces it, and a string that does not parse
    // throws before any session exists.
    LocalTime at = SystemClock().now();
    if (!now.empty()) {
        const auto parsed = parseDateTime(now);
        if (!parsed) throw std::invalid_argument("now wants \"YYYY-MM-DD hh:mm:ss\"");
        at = *parsed;
    }
    start(at);
}

WebController::~WebController() = default;

void WebController::start(LocalTime at) {
    // The old session is destroyed before the new one is built, so at no point do two sessions
    // write into the shared out_.
    session_.reset();
    session_ = std::make_unique<SimSession>(dir_, at, out_);
}

bool WebController::press(const std::string& name) {
    // Whitespace or '#' in the name would change the command text, so such names are refused
    // before execute. The session's error text is dropped and only the result is returned.
    if (name.find_first_of(" \t\r\n#") != std::string::npos) return false;
    std::string error;
    return session_->execute("press " + name, error);
}

void WebController::clickPeerClr() {
    session_->controller().click(PanelControl::PeerClr);
}

bool WebController::menu(const std::string& caption) {
    if (caption.find_first_of("\r\n") != std::string::npos) return false;
    // The lookup uses the CP1252 form of the caption, while the command below is built from the
    // UTF-8 caption as given. Items without a run action are refused here.
    const SolutionItem* item = findSolutionItem(utf8ToCp1252(caption));
    if (!item || !item->run) return false;
    std::string error;
    return session_->execute("menu " + caption, error);
}

bool WebController::advance(double milliseconds) {
    // Whole milliseconds, within what "wait" takes; the session refuses a
    // step past the year 9999.
    if (!std::isfinite(milliseconds) || milliseconds < 0 || milliseconds > 9.0e18) return false;
    std::string error;
    // The cast drops any fraction, so 2.9 milliseconds becomes "wait 2".
    return session_->execute("wait " + std::to_string(static_cast<long long>(milliseconds)), error);
}

void WebController::choosePosition(int choice) {
    std::string error;
    // Any choice other than 1 becomes "choose 0", so 2 or -1 both choose 0.
    session_->execute(choice == 1 ? "choose 1" : "choose 0", error);
}

PanelView WebController::panel() const {
    const PanelModel& p = session_->controller().panel;
    PanelView v;
    v.display = utf8Lines(p.display);
    v.peer = utf8Lines(p.peer);
    // Only enabled keys are listed, by name, in the order of their Key values.
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (p.keyEnabled[i]) v.keys.emplace_back(keyName(static_cast<Key>(i)));
    v.led = p.led;
    v.channel = cp1252ToUtf8(p.channelText);
    v.channelDigitsVisible = p.channelDigitsVisible;
    v.channelKeysEnabled = p.channelKeysEnabled;
    v.powerOn = p.powerOn;
    v.resetHintVisible = p.resetHintVisible;
    v.deviceCaption = cp1252ToUtf8(p.deviceCaption);
    v.peerLed = p.peerLed;
    v.peerClrEnabled = p.peerClrEnabled;
    v.peerNoticeVisible = p.peerNoticeVisible;
    v.peerNotice = utf8Lines(p.peerNotice);
    v.transmissionVisible = p.animationVisible;
    v.transmissionFrame = p.animationFrame;
    v.guideTopic = p.guidanceTopic;
    // Sent to JavaScript as a double, which stays exact up to 2^53.
    v.revision = static_cast<double>(p.revision);
    return v;
}

void WebController::seed(std::uint32_t value) {
    session_->exercise().seed(value);
}

// The task number and bar lines are read at call time; the caller decides seriesOver.
ExerciseView WebController::exerciseView(bool seriesOver) const {
    auto& e = session_->exercise();
    ExerciseView v;
    v.seriesOver = seriesOver;
    v.task = e.shownTask();
    for (const auto& line : e.bar().lines)
        v.lines.push_back({static_cast<int>(line.colour), cp1252ToUtf8(line.text)});
    return v;
}

ExerciseView WebController::exercise() {
    auto& e = session_->exercise();
    // seriesOver is read after the click, so it is true once the click leaves no series running.
    session_->controller().run([&] { e.FRGButClick(); });
    return exerciseView(!e.seriesRunning());
}

void WebController::exerciseEnd() {
    auto& e = session_->exercise();
    session_->controller().run([&] { e.EndFrgClick(); });
}

ExerciseView WebController::exerciseTask(int task) {
    auto& e = session_->exercise();
    // A task number below 1 is raised to 1, so 0 or -3 shows task 1.
    session_->controller().run([&] { e.showTask(task < 1 ? 1 : task); });
    return exerciseView(false);
}

VerdictView WebController::exerciseCheck() {
    auto& e = session_->exercise();
    VerdictView v;
    // If no task is shown, a default VerdictView is returned without running the check.
    if (e.shownTask() == 0) return v;
    ExerciseCheck verdict;
    session_->controller().run([&] { verdict = e.checkTask(); });
    v.checked = verdict.checked;
    v.right = verdict.right;
    for (const auto& d : verdict.differences)
        v.differences.push_back({d.field, d.expected, d.actual});
    return v;
}

std::string WebController::stateFile() const {
    // A missing file leaves the stream empty, so the result is an empty string. The bytes are read
    // unchanged and only then converted to UTF-8.
    std::ifstream in(stateFilePath(dir_), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return cp1252ToUtf8(text);
}

void WebController::setStateFile(const std::string& text) {
    // The clock time is read first because it lives in the session's controller, which is
    // destroyed on the next line.
    const LocalTime at = session_->controller().clock.now();
    session_.reset();
    FileReplacement r;
    // Path and target are the same, so cdu.ini is replaced in place.
    r.path = r.target = stateFilePath(dir_);
    r.dir = dir_;
    r.text = utf8ToCp1252(text);
    try {
        replaceFile(r);
    } catch (const std::exception& e) {
        errors_.push_back(cp1252ToUtf8(e.what()));
    }
    start(at);
}

std::vector<std::string> WebController::takeErrors() {
    // The session prints each message as: error: "text"
    std::istringstream printed(out_.str());
    // Clearing out_ after reading it means each printed line is scanned only once.
    out_.str({});
    for (std::string line; std::getline(printed, line);)
        if (line.starts_with("error: \"") && line.ends_with("\""))
            errors_.push_back(line.substr(8, line.size() - 9));
    // Returns everything collected since the last call and leaves errors_ empty.
    return std::exchange(errors_, {});
}

} // namespace brelvox::web
