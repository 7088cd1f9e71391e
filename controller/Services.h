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
};

} // namespace brelvox
