/*
 * Tests power, the channel keys, the alarm, the reset, the key tone and the keypad groups by
 * driving the fixture through clicks, key presses and timed clock advances. Afterwards each test
 * checks the panel, the state, the timers and the recorded service calls. Routines such as BeepON,
 * LockKeypad or Sound are wrapped in c->run rather than called directly. Where a test needs a
 * starting situation, it writes state fields, ini entries or the panel's channel text first,
 * because power-on, the reset and the channel keys read these back.
 */
#include "ControllerFixture.h"
#include "Errors.h"
#include "KeyDispatch.h"
#include "Power.h"

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;

// Adds only a click shortcut that forwards a panel control to c, the counterpart of the fixture's
// press helper for keys.
class PowerScenario : public ControllerFixture {
protected:
    void click(PanelControl control) { c->click(control); }
};

using V = std::vector<std::string>;

// A menu flag, a dialog step and a running alarm are set first, so power-off is shown to clear a
// busy state and not just an idle one.
TEST_F(PowerScenario, PowerOffFromAnyStateLocksEveryKey) {
    state().CallMenu = true;
    state().DialogStep = 33;
    // BeepON is what starts Timer2, so the later check on Timer2 shows that power-off stops a
    // running alarm.
    c->run([&] { BeepON(*c); });
    click(PanelControl::Power);
    EXPECT_FALSE(panel().powerOn);
    EXPECT_TRUE(enabledKeys().empty());
    EXPECT_FALSE(state().CallMenu);
    EXPECT_FALSE(timers.enabled(TimerId::Timer1));
    EXPECT_FALSE(timers.enabled(TimerId::Timer2)) << "the alarm stops";
    EXPECT_FALSE(panel().resetHintVisible);
    EXPECT_EQ(panel().display[0], "");
    EXPECT_EQ(panel().peer[0], "         DSC-Controller");
    EXPECT_EQ(panel().peer[1], "           POWER OFF");
    EXPECT_EQ(panel().channelText, "--");
    EXPECT_TRUE(panel().powerOffHintVisible);
    EXPECT_FALSE(panel().configEnabled);
    EXPECT_FALSE(panel().solutionsEnabled);

    // Nothing answers while the power is off.
    press(Key::Rst);
    // A digit, a channel key and the channel-70 hotspot are tried as well. The channel text stays
    // "--", no quick-set menu opens, and ten seconds later the display is still empty, so no timer
    // woke up while the power was off.
    press(Key::D1);
    click(PanelControl::ChannelUp);
    click(PanelControl::Hotspot70);
    EXPECT_EQ(panel().channelText, "--");
    EXPECT_FALSE(state().QuickSetMenu);
    advance(10s);
    EXPECT_EQ(panel().display[0], "");
}

// Two clicks are needed because the fixture starts powered on: the first Power click turns it off,
// as the test above shows, and the second turns it on.
TEST_F(PowerScenario, PowerOnRunsTheModemTestThenShowsTheWatch) {
    click(PanelControl::Power);
    click(PanelControl::Power);
    EXPECT_EQ(panel().display[0], "  modem test");
    EXPECT_TRUE(enabledKeys().empty()) << "locked during the test";
    // The modem-OK line comes at exactly 3000 ms. At 2999 ms only the test line is shown, and one
    // more millisecond adds the second line.
    advance(2999ms);
    EXPECT_EQ(panel().display[0], "  modem test");
    EXPECT_NE(panel().display[1], "  modem OK");
    advance(1ms);
    EXPECT_EQ(panel().display[0], "  modem test");
    EXPECT_EQ(panel().display[1], "  modem OK");
    // Three more seconds, six in all after power-on, bring the watch screen with all sixteen keys,
    // the six function keys and ten digits, and channel 16.
    advance(3s);
    expectScreen("[SCREEN1]");
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CALL", "CLR", "RST", "NEXT", "ENT", "1", "2", "3", "4", "5",
                                "6", "7", "8", "9", "0"}));
    EXPECT_EQ(panel().channelText, "16");
    EXPECT_FALSE(panel().powerOffHintVisible);
    EXPECT_TRUE(panel().configEnabled);
    EXPECT_TRUE(panel().channelKeysEnabled);
    advance(1s);
    EXPECT_EQ(panel().display[1], "     12:00:07 UTC");
}

// Power-off at 3.5 s falls after the modem-OK line but before the watch screen at 6 s. Ten seconds
// later no key is enabled, Timer15 is off and the peer still shows the power-off text, so the
// pending step never ran.
TEST_F(PowerScenario, PowerOffDuringTheModemTestStopsIt) {
    click(PanelControl::Power);
    click(PanelControl::Power);
    advance(3500ms);
    click(PanelControl::Power);
    advance(10s);
    EXPECT_TRUE(enabledKeys().empty());
    EXPECT_EQ(panel().display[0], "");
    EXPECT_FALSE(timers.enabled(TimerId::Timer15));
    EXPECT_EQ(panel().peer[1], "           POWER OFF");
}

// One channel-key walk: the channel text it starts from, the controls clicked in order, and the
// text expected at the end.
struct ChannelCase {
    const char* from;
    std::vector<PanelControl> keys;
    const char* shown;
};

TEST_F(PowerScenario, ChannelKeysSkipTheGapAndShowEr) {
    const auto U = PanelControl::ChannelUp;
    const auto D = PanelControl::ChannelDown;
    // Stepping into the gap between 28 and 60 shows Er, and a second step the same way lands
    // across it: 28 up, up gives 60. Past the ends Er stays: 88 up three times is still Er.
    // Stepping back returns to the end: 88 up, up, down gives 88, and 01 down, down, up gives 01.
    const ChannelCase cases[] = {
        {"28", {U}, "Er"},       {"28", {U, U}, "60"}, {"60", {D}, "Er"},
        {"60", {D, D}, "28"},    {"88", {U}, "Er"},    {"88", {U, U, U}, "Er"},
        {"88", {U, U, D}, "88"}, {"01", {D}, "Er"},    {"01", {D, U}, "01"},
        {"01", {D, D, U}, "01"}, {"16", {U, U}, "18"}, {"09", {U}, "10"},
        {"72", {D, D, D}, "69"}, {"27", {U}, "28"},    {"61", {D}, "60"},
    };
    for (const auto& k : cases) {
        // The starting text is written straight into the panel, so each case starts from its own
        // channel and not from the one the case before left.
        panel().channelText = k.from;
        for (const auto key : k.keys)
            click(key);
        EXPECT_EQ(panel().channelText, k.shown)
            << "from " << k.from << ", " << k.keys.size() << " keys";
    }
    // A hotspot sets the channel directly, both the shown text and state().Channel.
    click(PanelControl::Hotspot70);
    EXPECT_EQ(panel().channelText, "70");
    EXPECT_EQ(state().Channel, 70);
    click(PanelControl::Hotspot16);
    EXPECT_EQ(panel().channelText, "16");
}

// SoundCard off and BlinkText on make the alarm use the sound/nosound calls and blink the display
// colour along with the LED.
TEST_F(PowerScenario, AlarmBlinksTheLedWithATone) {
    state().SoundCard = false;
    state().BlinkText = true;
    c->run([&] { BeepON(*c); });
    // Calls made while BeepON starts are dropped, so only the per-second calls are compared.
    services.calls.clear();
    advance(1s);
    EXPECT_TRUE(panel().led);
    EXPECT_EQ(panel().displayColor, TextColor::Silver);
    advance(1s);
    EXPECT_FALSE(panel().led);
    EXPECT_EQ(panel().displayColor, TextColor::Black);
    EXPECT_EQ(services.calls, (V{"sound 1500 70", "nosound", "sound 1500 70", "nosound"}))
        << "the alarm sounds whatever the key-beep setting";
    state().SimState = -6; // a silent alarm in that scenario
    // The LED keeps toggling, but the call count stays at four.
    advance(1s);
    EXPECT_TRUE(panel().led);
    EXPECT_EQ(services.calls.size(), 4u);
    // BeepOFF turns the LED off at once and clears BlinkText. Five more seconds show that the
    // blinking does not come back.
    c->run([&] { BeepOFF(*c); });
    EXPECT_FALSE(panel().led);
    EXPECT_FALSE(state().BlinkText);
    advance(5s);
    EXPECT_FALSE(panel().led);
}

TEST_F(PowerScenario, WithRadioControlTheAlarmTunesChannel70AndSendsAtOnce) {
    state().RadioControl = true;
    std::vector<int> keyCodesSeenByDoit;
    // DOIT is replaced by a recorder of KeyCode at each call. Exactly one call, with KeyCode 6, is
    // expected, and Timer2 is never started, so the alarm does not blink.
    c->routines.DOIT = [&](Controller& ctl) { keyCodesSeenByDoit.push_back(ctl.state.KeyCode); };
    c->run([&] { BeepON(*c); });
    EXPECT_EQ(panel().channelText, "70");
    EXPECT_EQ(keyCodesSeenByDoit, std::vector<int>{6});
    EXPECT_FALSE(timers.enabled(TimerId::Timer2));
    advance(3s);
    EXPECT_FALSE(panel().led);
}

// Every working field of a dialogue is given a non-default value. The keypad is locked, four
// timers are started, Timer12 gets a longer interval, and working ini entries are written, so RST
// has something to clear in each place.
TEST_F(PowerScenario, ResetClearsTheDialogueAndItsWorkingEntries) {
    auto& s = state();
    s.CallMenu = s.DistressReady = s.RelayDetails = s.StoreCallMenu = true;
    s.KeyCode = 6;
    s.DialogStep = 77;
    s.ListStep = 3;
    s.SimState = 5;
    s.EntryCount = 254;
    s.AcknKind = 3;
    s.RelayMode = s.PosEditMark = s.FromAlertList = s.BlinkText = true;
    s.CallWorkText = "\xA7\xA7\xA7\xA7\xA7";
    panel().resetHintVisible = true;
    LockKeypad(*c);
    for (const auto id : {TimerId::Timer3, TimerId::Timer6, TimerId::Timer12, TimerId::Timer15})
        timers.start(id);
    timers.setInterval(TimerId::Timer12, 5000);
    c->WriteI("Safety", "prio", "urgency");
    c->WriteI("WorkCH", "CH", "72");
    c->WriteI("PROT", "3", "step");
    c->WriteI("PROT", "TC", "3");
    c->WriteI("Notfall", "TYP", "fire, explosion");
    // CallWas is written as a control: the reset must leave this section while it empties the
    // others.
    c->WriteI("CallWas", "MO0", "kept: the sent-call log is not a working entry");

    press(Key::Rst);

    // kAllMenuFlags holds member pointers, so s.*flag reads each menu flag of the state in turn.
    for (const auto flag : kAllMenuFlags)
        EXPECT_FALSE(s.*flag);
    EXPECT_EQ(s.KeyCode, 0);
    EXPECT_EQ(s.DialogStep, 0);
    EXPECT_EQ(s.ListStep, 0);
    EXPECT_EQ(s.SimState, 0);
    EXPECT_EQ(s.EntryCount, 0);
    EXPECT_EQ(s.AcknKind, 0);
    EXPECT_FALSE(s.RelayMode || s.PosEditMark || s.FromAlertList || s.BlinkText);
    EXPECT_TRUE(s.CallWorkText.empty());
    // Comparing the DialogueValues base with a default-constructed one also catches working fields
    // that the checks above do not name.
    EXPECT_TRUE(static_cast<const DialogueValues&>(s) == DialogueValues{})
        << "the reset leaves no working value of a dialogue behind";
    EXPECT_EQ(enabledKeys().size(), kKeyCount);
    EXPECT_FALSE(panel().resetHintVisible);
    for (const auto id : {TimerId::Timer3, TimerId::Timer6, TimerId::Timer12, TimerId::Timer15})
        EXPECT_FALSE(timers.enabled(id)) << timerName(id);
    // The reset starts Timer1 again and sets the intervals of Timer12 and Timer10 to 1000 and
    // 2000. For Timer12 that replaces the 5000 set above.
    EXPECT_TRUE(timers.enabled(TimerId::Timer1));
    EXPECT_EQ(timers.interval(TimerId::Timer12), 1000);
    EXPECT_EQ(timers.interval(TimerId::Timer10), 2000);
    // Safety/CH was never written here. It is checked with the written keys to show it also reads
    // empty after the reset.
    for (const auto& [sec, key] : {std::pair{"Safety", "prio"},
                                   {"WorkCH", "CH"},
                                   {"PROT", "3"},
                                   {"PROT", "TC"},
                                   {"Notfall", "TYP"},
                                   {"Safety", "CH"}})
        EXPECT_EQ(ini(sec, key), "") << sec << " " << key;
    EXPECT_EQ(ini("CallWas", "MO0"), "kept: the sent-call log is not a working entry");
    expectScreen("[SCREEN1]");
    EXPECT_EQ(panel().peer[0], "       DSC on watch");
}

TEST_F(PowerScenario, ResetReReadsTheDeviceTypeButKeepsTheCaption) {
    // With Konfig TYP 0 and B 1 written, the reset sets RadioControl and OldMenuMode from the ini,
    // while the panel caption stays the same.
    c->WriteI("Konfig", "TYP", "0");
    c->WriteI("Konfig", "B", "1");
    press(Key::Rst);
    EXPECT_TRUE(state().RadioControl);
    EXPECT_TRUE(state().OldMenuMode);
    EXPECT_EQ(panel().deviceCaption, "GMDSS 3817 VHF DSC Controller");
    EXPECT_EQ(panel().channelText, "16") << "a radio-controlling device returns to channel 16";
}

TEST_F(PowerScenario, KeyToneFollowsTheSettings) {
    struct ToneCase {
        bool keyBeep, soundCard;
        V expected;
    };
    // Key beep off gives no call. Key beep with a sound card plays a wave file. Key beep without a
    // sound card falls back to the sound/nosound pair.
    for (const auto& k : {ToneCase{false, true, {}}, ToneCase{true, true, {"wave P1.wav"}},
                          ToneCase{true, false, {"sound 1500 70", "nosound"}}}) {
        state().KeyBeep = k.keyBeep;
        state().SoundCard = k.soundCard;
        services.calls.clear();
        press(Key::Next);
        EXPECT_EQ(services.calls, k.expected);
    }
    services.calls.clear();
    state().KeyBeep = true;
    // With KeyBeep on, RST records only nosound: it silences any tone instead of making one.
    press(Key::Rst);
    EXPECT_EQ(services.calls, V{"nosound"}) << "the reset key makes no key tone";
}

TEST_F(PowerScenario, ToneGeneratorRangeErrors) {
    // The first argument is the frequency and the second the duration. A duration below -1, or a
    // frequency outside 37 to 20000, each report exactly one error.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{1500, -2}, "Bleeper: MSecs < -1"},
        {{36, 70}, "Bleeper: Freq < 37"},
        {{20001, 70}, "Bleeper: Freq > 20000"},
    };
    for (const auto& [args, text] : cases) {
        services.errors.clear();
        c->run([&] { Sound(*c, args.first, args.second); });
        EXPECT_EQ(services.errors, V{text});
    }
    services.calls.clear();
    // The boundary values 37 with -1 and 20000 with 0 pass the checks and are recorded as sound
    // calls.
    c->run([&] { Sound(*c, 37, -1); });
    c->run([&] { Sound(*c, 20000, 0); });
    EXPECT_EQ(services.calls, (V{"sound 37 -1", "sound 20000 0"}));
}

TEST_F(PowerScenario, KeyGroups) {
    // DisableDigits leaves only the six function keys. EnableDigits followed by LockKeypad leaves
    // RST alone and shows the reset hint. AllKeysOff disables RST too and hides the hint.
    c->run([&] { DisableDigits(*c); });
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CALL", "CLR", "RST", "NEXT", "ENT"}));
    c->run([&] {
        EnableDigits(*c);
        LockKeypad(*c);
    });
    EXPECT_EQ(enabledKeys(), V{"RST"});
    EXPECT_TRUE(panel().resetHintVisible);
    c->run([&] { AllKeysOff(*c); });
    EXPECT_TRUE(enabledKeys().empty());
    EXPECT_FALSE(panel().resetHintVisible);
}

} // namespace
} // namespace brelvox::test
