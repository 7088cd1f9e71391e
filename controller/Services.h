#pragma once
// What only the front end can do for the controller. The core calls these
// and never waits on them; tests record the calls.
#include <string>

namespace brelvox {

class Services {
public:
    virtual ~Services() = default;

    // The wave file of the key tone and alarm ("P1.wav" in the program directory).
    virtual void playWave(const std::string& path) = 0;
    // A tone of the given frequency; duration -1 keeps it on until noSound().
    virtual void sound(int frequencyHz, int durationMs) = 0;
    virtual void noSound() = 0;
    // An error the program shows in a message box.
    virtual void reportError(const std::string& text) = 0;
    // The guidance list of a topic is opened beside the controller. A front
    // end without guidance windows leaves this empty.
    virtual void showGuidance(int /*topic*/) {}

    // The self test's test page on the platform's printer (or a PDF file
    // when no printer is set up). Returns an empty text when the page was
    // printed or the learner cancelled, else why it failed.
    virtual std::string printTestPage() { return {}; }
    // The modal window that asks how the own position is obtained when none
    // is stored: 0 "no position entered yet", 1 "a GPS navigator is connected".
    virtual int choosePosition() { return 0; }
};

} // namespace brelvox
