/*
 * Test support that drives a StandardController without a window. RecordingServices records each
 * sound, wave, error, guidance topic, print and position choice the controller asks for, and
 * returns the print and position results a test has set. ControllerFixture copies the shipped data
 * into a temporary directory, builds the controller on it with the fixture's timers, clock and
 * services, and offers helpers that press keys, advance time and read the panel and state file.
 * SetUp must run before any helper, because each one uses c.
 */
#include "ControllerFixture.h"
#include "Wiring.h"

#include "Display.h"
#include "SolutionScenarios.h"
#include "Startup.h"

#include <cctype>
#include <sstream>

namespace brelvox::test {

// Only the file name is kept, so recorded calls do not depend on the temporary directory's path.
void RecordingServices::playWave(const std::string& path) {
    calls.push_back("wave " + std::filesystem::path(path).filename().string());
}
void RecordingServices::sound(int f, int ms) {
    calls.push_back("sound " + std::to_string(f) + " " + std::to_string(ms));
}
void RecordingServices::noSound() {
    calls.push_back("nosound");
}
void RecordingServices::reportError(const std::string& text) {
    errors.push_back(text);
}
void RecordingServices::showGuidance(int topic) {
    guides.push_back(topic);
}
// The call is recorded either way, and the returned printFailure lets a test decide how printing
// ends.
std::string RecordingServices::printTestPage() {
    calls.push_back("print test page");
    return printFailure;
}
int RecordingServices::choosePosition() {
    calls.push_back("choose position");
    return positionChoice;
}

// A fixed local time makes screens that show a clock come out the same on every run.
LocalTime fixedStart() {
    return fromParts({2026, 6, 1, 12, 0, 0, 0});
}

// Copies regular files only, skipping subdirectories, and replaces files that already exist at the
// target.
void copyShippedData(const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(shippedDataDir()))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
}

// With startAutomatically off, a test can change the copied files before calling start itself.
void ControllerFixture::SetUp() {
    copyShippedData(dir.path());
    c = std::make_unique<StandardController>(dir.str(), timers, clock, services);
    if (startAutomatically) start();
}

void ControllerFixture::start() {
    c->run([&] { FormCreate(*c); });
    c->run([&] { TBtn1Click(*c); });
}

void ControllerFixture::press(Key key) {
    c->press(key);
}

// An unknown key name adds a failure and does not stop the test.
void ControllerFixture::press(const std::string& name) {
    if (const auto key = keyNamed(name))
        press(*key);
    else
        ADD_FAILURE() << "no key called " << name;
}

void ControllerFixture::next(int times) {
    for (int i = 0; i < times; ++i)
        press(Key::Next);
}

void ControllerFixture::chooseFromList1(int nexts) {
    press(Key::Call);
    press(Key::Ent);
    next(nexts);
    press(Key::Ent);
}

// Builds on the first list: it picks its fourth entry and then moves through the second list.
// Example: chooseFromList2(2) presses CALL, ENT, NEXT three times, ENT, NEXT twice, ENT.
void ControllerFixture::chooseFromList2(int nexts) {
    chooseFromList1(3);
    next(nexts);
    press(Key::Ent);
}

// RST after the write makes the controller pick up the new TYP, where "0" means radio control is
// on. A failed ASSERT leaves only this helper.
void ControllerFixture::useRadioControl(bool on) {
    c->WriteI("Konfig", "TYP", on ? "0" : "1");
    press(Key::Rst);
    ASSERT_EQ(state().RadioControl, on);
}

// advanceTo takes an absolute time, so dt in milliseconds is added to the timers' current time.
void ControllerFixture::advance(std::chrono::milliseconds dt) {
    c->advanceTo(timers.now() + dt.count());
}

// Each character is pressed as a one-letter key name, so a character that names no key adds a
// failure.
void ControllerFixture::type(const std::string& digits) {
    for (const char d : digits)
        press(std::string(1, d));
}

std::vector<std::string> ControllerFixture::enabledKeys() {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (panel().keyEnabled[i]) keys.emplace_back(keyName(static_cast<Key>(i)));
    return keys;
}

// "<absent>" tells a missing key apart from an empty value.
std::string ControllerFixture::ini(const std::string& section, const std::string& key) {
    return c->ini.find(section, key).value_or("<absent>");
}

// A missing section fails at once. When the section has fewer than two lines, the missing display
// lines are expected to be empty.
void ControllerFixture::expectScreen(const std::string& section) {
    const auto script = readScriptSection((dir / "Option1.txt").string(), section);
    ASSERT_TRUE(script.found) << section << " is not in the screen script";
    std::array<std::string, 2> expected;
    for (std::size_t i = 0; i < 2 && i < script.lines.size(); ++i)
        expected[i] = script.lines[i];
    EXPECT_EQ(panel().display[0], expected[0]) << "line 1 of " << section;
    EXPECT_EQ(panel().display[1], expected[1]) << "line 2 of " << section;
}

// Tokens are separated by whitespace. The words alert, peer, CH16, CH70 and routine trigger events
// or clicks, "+N" advances N seconds, a token that starts with a digit is typed digit by digit,
// and anything else is a key name. Example: "CALL +3 12" presses CALL, waits 3 s, then presses 1
// and 2.
void ControllerFixture::walk(const std::string& keys) {
    std::istringstream in(keys);
    for (std::string token; in >> token;) {
        if (token == "alert")
            c->run([&] { StartDistressReception(*c); });
        else if (token == "peer")
            c->click(PanelControl::PeerClr);
        else if (token == "CH16")
            c->click(PanelControl::Hotspot16);
        else if (token == "CH70")
            c->click(PanelControl::Hotspot70);
        else if (token == "routine")
            c->run([&] { StartRefusedRoutineCall(*c); });
        else if (token.front() == '+')
            advance(std::chrono::seconds(std::stoi(token.substr(1))));
        else if (std::isdigit(static_cast<unsigned char>(token.front())))
            type(token);
        else
            press(token);
    }
}

} // namespace brelvox::test
