#pragma once
// The controller for a web page: one object a front end drives with the
// simulator's names (keys, controls, menu captions, virtual time, the
// exercise commands) and reads back as plain data. It runs the very session
// the simulator runs, so a page behaves as brelvox-sim does. Texts are UTF-8;
// the state file stays Windows-1252 on the disk.
#include "SimSession.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace brelvox::web {

// Everything the panel shows.
struct PanelView {
    std::vector<std::string> display; // two lines
    std::vector<std::string> peer;    // the peer station's two lines
    std::vector<std::string> keys;    // the enabled keys, as "print" lists them
    bool led = false;
    std::string channel;
    bool channelDigitsVisible = false;
    bool channelKeysEnabled = false;
    bool powerOn = false;
    bool resetHintVisible = false;
    std::string deviceCaption;
    bool peerLed = false;
    bool peerClrEnabled = false;
    bool peerNoticeVisible = false;
    std::vector<std::string> peerNotice; // three lines
    bool transmissionVisible = false;    // the transmission picture
    int transmissionFrame = 0;
    int guideTopic = 0; // the guidance topic shown, 0 for none
    double revision = 0;
};

struct ExerciseLineView {
    int colour = 1; // 0 white, 1 black, 2 red, 3 blue, 4 green
    std::string text;
};

// The exercise bar after a command.
struct ExerciseView {
    bool seriesOver = false; // the press ended the series
    int task = 0;            // the task shown, 0 for none
    std::vector<ExerciseLineView> lines;
};

struct DifferenceView {
    std::string field, expected, actual;
};

struct VerdictView {
    bool checked = false; // false: no task shown, or it has no expectation
    bool right = false;
    std::vector<DifferenceView> differences;
};

class WebController {
public:
    // Starts the controller on a program folder as the program does. now is
    // "YYYY-MM-DD hh:mm:ss", or empty for the computer's local time.
    WebController(std::string programDir, const std::string& now);
    ~WebController();

    // A key or control by the simulator's name ("0".."9", "NEXT", "ENT",
    // "CLR", "RST", "CALL", "SOS", "POWER", "CH16", "CH70", "UP", "DOWN",
    // "PEERCLR"); false for a name that is none. A disabled key is ignored.
    bool press(const std::string& name);
    // The peer station's CLR picture.
    void clickPeerClr();
    // The item of the solution or device menu with that caption; false when
    // there is none.
    bool menu(const std::string& caption);
    // Moves virtual time on; timers fire on the way. False for a step that
    // would move the clock past the year 9999.
    bool advance(double milliseconds);
    // The answer of the position window the next keys may open (0 or 1).
    void choosePosition(int choice);

    PanelView panel() const;

    // The exercise commands: "DSC-Fragen"/"Nächste Frage", "Fragen Ende",
    // a task shown directly, and the check of the shown task.
    void seed(std::uint32_t value);
    ExerciseView exercise();
    void exerciseEnd();
    ExerciseView exerciseTask(int task);
    VerdictView exerciseCheck();

    // The state file as text, for the page to keep. Setting it replaces the
    // file and starts the controller anew on it, at the same virtual time.
    std::string stateFile() const;
    void setStateFile(const std::string& text);

    // Messages the program would show in a box, since the last call.
    std::vector<std::string> takeErrors();

private:
    void start(LocalTime at);
    ExerciseView exerciseView(bool seriesOver) const;

    std::string dir_;
    std::ostringstream out_; // what the session prints: its error lines
    std::unique_ptr<SimSession> session_;
    std::vector<std::string> errors_;
};

} // namespace brelvox::web
