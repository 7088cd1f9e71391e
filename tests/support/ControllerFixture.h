#pragma once
// A controller on a private copy of the shipped program files, with a fixed
// clock and virtual time: tests press keys by name, move time on, and look at
// the display, the keys, the state file and what the front end was asked to do.
#include "Clock.h"
#include "Controller.h"
#include "Services.h"
#include "TempDir.h"
#include "TimerBank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace brelvox::test {

class RecordingServices final : public Services {
public:
    void playWave(const std::string& path) override;
    void sound(int frequencyHz, int durationMs) override;
    void noSound() override;
    void reportError(const std::string& text) override;
    void showGuidance(int topic) override;
    std::string printTestPage() override;
    int choosePosition() override;

    std::vector<std::string> calls;  // "wave P1.wav", "sound 1500 70", "nosound", "print test
                                     // page", "choose position"
    int positionChoice = 0;          // the item the position window answers with
    std::string printFailure;        // what a failing printer reports
    std::vector<std::string> errors; // texts of message boxes
    std::vector<int> guides;         // guidance topics asked for
};

// 2026-06-01 12:00:00, a fixed local time to start from.
LocalTime fixedStart();

class ControllerFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Starts the controller as the program does (creation, then the
    // workspace with the power on). Tests that want to change the program
    // files first call it themselves after setting startAutomatically = false.
    void start();

    void press(Key key);
    void press(const std::string& name);  // "SOS", "CALL", "CLR", "RST", "NEXT", "ENT", "0".."9"
    void type(const std::string& digits); // one digit key after the other
    void next(int times);                 // NEXT so many times
    // CALL, ENT, then the n-th line of call-type list 1 chosen with ENT; list 2
    // is reached through "special call", the third line of list 1.
    void chooseFromList1(int nexts);
    void chooseFromList2(int nexts);
    // Radio control on or off ("Konfig" "TYP"), taken over by a reset.
    void useRadioControl(bool on = true);
    // The names of the enabled keys in key order.
    std::vector<std::string> enabledKeys();
    void advance(std::chrono::milliseconds dt);
    // Keys as the learner presses them, separated by blanks: key names,
    // digits typed one after the other, "+Ns" to let N seconds pass, "peer"
    // for a click on the receiving station's CLR, "CH16" / "CH70" for the
    // radio's channel hot spots, and "alert" / "routine" for a received
    // distress alert or routine call arriving.
    void walk(const std::string& keys);

    PanelModel& panel() { return c->panel; }
    ControllerState& state() { return c->state; }
    std::string ini(const std::string& section, const std::string& key);
    // The display shows the section of the shipped screen script.
    void expectScreen(const std::string& section);
    void expectLines(const std::string& l1, const std::string& l2) {
        EXPECT_EQ(panel().display[0], l1);
        EXPECT_EQ(panel().display[1], l2);
    }
    // A value of the state file as stored; an absent one reads as empty.
    std::string value(const std::string& section, const std::string& key) {
        return c->ini.find(section, key).value_or("");
    }
    // A field of entry i of the sent-call log.
    std::string log(const std::string& field, int i = 0) {
        return value("CallWas", field + std::to_string(i));
    }

    bool startAutomatically = true;
    TempDir dir;
    TimerBank timers;
    VirtualClock clock{fixedStart(), timers};
    RecordingServices services;
    std::unique_ptr<Controller> c;
};

// Copies the shipped program files into a directory.
void copyShippedData(const std::filesystem::path& to);

} // namespace brelvox::test
