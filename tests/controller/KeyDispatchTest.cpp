// The order in which a key visits the menu routines is the behaviour: each
// routine acts on its own flags, so a different order gives a different
// dialogue. The routines are replaced by recorders here.
#include "KeyDispatch.h"
#include "ControllerFixture.h"

namespace brelvox::test {
namespace {

// The fixture swaps every menu routine in c->routines for a recorder, so that pressing a key
// leaves in calls the routines it visited, in the order it visited them.
class KeyDispatchTest : public ControllerFixture {
protected:
    // The base fixture's setup runs first, before c->routines is touched.
    void SetUp() override {
        ControllerFixture::SetUp();
        // rec captures the literal's pointer and copies the name into calls only when the routine
        // runs.
        auto rec = [this](const char* name) {
            return [this, name](Controller&) { calls.emplace_back(name); };
        };
        auto& r = c->routines;
        r.DOIT = rec("DOIT");
        r.MemoryMenuKey = rec("MemoryMenuKey");
        // This recorder tells whether the key was handed on as Ent. If the controller's KeyCode is
        // 6 but the key really pressed was not Ent, it records "CallMenuKey(as Ent)". It can do
        // this only because the loop sets pressed before each press.
        r.CallMenuKey = [this](Controller& ctl) {
            const bool handedOnAsEnt = ctl.state.KeyCode == 6 && pressed != Key::Ent;
            calls.push_back(handedOnAsEnt ? "CallMenuKey(as Ent)" : "CallMenuKey");
        };
        r.MedNeutralKey = rec("MedNeutralKey");
        r.PollPosKey = rec("PollPosKey");
        r.GroupAreaKey = rec("GroupAreaKey");
        r.ReceivedAlertsKey = rec("ReceivedAlertsKey");
        r.OpenReceivedAlert = rec("OpenReceivedAlert");
        r.NumberMemoryKey = rec("NumberMemoryKey");
        r.StoreCallKey = rec("StoreCallKey");
        r.SettingsMenuKey = rec("SettingsMenuKey");
        r.AutoAcknShow = rec("AutoAcknShow");
    }
    // Routine names in visiting order. The list is cleared just before each press, so whatever the
    // reset and setup record does not count.
    std::vector<std::string> calls;
    // Starts as Key::Count, which no case presses, until the loop stores the real key.
    Key pressed = Key::Count;
};

// flags are member pointers, each set to true after the reset. setup runs after the flags and may
// also change the panel. When it is empty, nothing more is changed.
struct DispatchCase {
    const char* name;
    std::vector<MenuFlag> flags;
    Key key;
    std::vector<std::string> expected;
    std::function<void(ControllerState&, PanelModel&)> setup = {};
};

using V = std::vector<std::string>;

// A routine may appear more than once per key: "1 with quick settings and the list" expects
// MemoryMenuKey twice. Some keys visit a single routine, as 2 when idle or Call during a group
// call.
TEST_F(KeyDispatchTest, EachKeyVisitsTheRoutinesInItsOwnOrder) {
    using F = MenuFlags;
    const DispatchCase cases[] = {
        {"1 idle", {}, Key::D1, V{"DOIT", "NumberMemoryKey", "CallMenuKey", "MemoryMenuKey"}},
        {"1 busy everywhere",
         {&F::PollPosMenu, &F::MedNeutMenu, &F::SelfTestMenu, &F::CallReviewMenu,
          &F::GroupCallMenu},
         Key::D1,
         V{"PollPosKey", "MedNeutralKey", "DOIT", "NumberMemoryKey", "CallMenuKey",
           "SettingsMenuKey", "MemoryMenuKey", "GroupAreaKey"}},
        {"1 with quick settings and the list",
         {&F::QuickSetMenu, &F::CallReviewMenu},
         Key::D1,
         V{"DOIT", "NumberMemoryKey", "CallMenuKey", "MemoryMenuKey", "MemoryMenuKey"}},
        {"2 idle opens settings only", {}, Key::D2, V{"AutoAcknShow"}},
        {"2 during quick settings still opens settings",
         {&F::QuickSetMenu},
         Key::D2,
         V{"AutoAcknShow"}},
        {"2 in the call menu",
         {&F::CallMenu},
         Key::D2,
         V{"DOIT", "NumberMemoryKey", "CallMenuKey"}},
        {"6 in a relay",
         {&F::RelayDetails},
         Key::D6,
         V{"DOIT", "NumberMemoryKey", "CallMenuKey", "MemoryMenuKey"}},
        {"7 idle", {}, Key::D7, V{"DOIT", "NumberMemoryKey", "CallMenuKey", "ReceivedAlertsKey"}},
        {"9 idle", {}, Key::D9, V{"NumberMemoryKey", "DOIT", "CallMenuKey"}},
        {"9 busy",
         {&F::PollPosMenu, &F::DateTimeMenu, &F::QuickSetMenu, &F::AreaCallMenu},
         Key::D9,
         V{"PollPosKey", "NumberMemoryKey", "DOIT", "CallMenuKey", "SettingsMenuKey",
           "MemoryMenuKey", "GroupAreaKey"}},
        {"0 idle", {}, Key::D0, V{"MemoryMenuKey", "DOIT", "NumberMemoryKey", "CallMenuKey"}},
        {"0 busy",
         {&F::CallReviewMenu, &F::PollPosMenu, &F::DateTimeMenu, &F::AreaCallMenu},
         Key::D0,
         V{"MemoryMenuKey", "PollPosKey", "DOIT", "NumberMemoryKey", "CallMenuKey",
           "SettingsMenuKey", "GroupAreaKey"}},
        {"Next idle opens the sent calls",
         {},
         Key::Next,
         V{"NumberMemoryKey", "DOIT", "CallMenuKey", "MemoryMenuKey"}},
        {"Next in a relay choice",
         {&F::RelayChoiceMenu, &F::ReceivedCallMenu},
         Key::Next,
         V{"ReceivedAlertsKey"}},
        {"Next in a relay choice from the list",
         {&F::RelayChoiceMenu},
         Key::Next,
         V{"NumberMemoryKey", "DOIT", "CallMenuKey"},
         [](ControllerState& s, PanelModel&) { s.FromAlertList = true; }},
        {"Next busy",
         {&F::GroupCallMenu, &F::MedNeutMenu, &F::ReceivedAlertsMenu, &F::SettingsMenu,
          &F::StoreCallMenu},
         Key::Next,
         V{"GroupAreaKey", "MedNeutralKey", "NumberMemoryKey", "DOIT", "CallMenuKey",
           "ReceivedAlertsKey", "SettingsMenuKey", "StoreCallKey"}},
        {"Next on the all-ships priority acts as Ent",
         {&F::AllShipsMenu},
         Key::Next,
         V{"NumberMemoryKey", "DOIT", "CallMenuKey(as Ent)"},
         [](ControllerState& s, PanelModel& p) {
             // With the all-ships menu at dialogue step 51, the first display line holds 7 blanks
             // before "priority". Next is then handed on as Ent, and CallMenuKey sees KeyCode 6.
             s.DialogStep = 51;
             p.display[0] = "       priority";
         }},
        {"Next on a priority with 8 blanks stays Next",
         {&F::AllShipsMenu},
         Key::Next,
         V{"NumberMemoryKey", "DOIT", "CallMenuKey"},
         [](ControllerState& s, PanelModel& p) {
             // The same line with 8 blanks does not match, so the key stays Next and the plain
             // name is recorded.
             s.DialogStep = 51;
             p.display[0] = "        priority";
         }},
        {"Ent idle",
         {},
         Key::Ent,
         V{"NumberMemoryKey", "DOIT", "CallMenuKey", "ReceivedAlertsKey"}},
        {"Ent skips group calls while a group memory is open",
         {&F::StoreCallMenu, &F::PollPosMenu, &F::GroupCallMenu, &F::GroupMemMenu},
         Key::Ent,
         V{"StoreCallKey", "PollPosKey", "NumberMemoryKey", "DOIT", "CallMenuKey",
           "ReceivedAlertsKey"}},
        {"Ent in a group call",
         {&F::GroupCallMenu, &F::QuickSetMenu},
         Key::Ent,
         V{"GroupAreaKey", "NumberMemoryKey", "DOIT", "CallMenuKey", "ReceivedAlertsKey",
           "MemoryMenuKey"}},
        {"Ent opens a received alert",
         {&F::ReceivedAlertsMenu},
         Key::Ent,
         V{"NumberMemoryKey", "DOIT", "CallMenuKey", "ReceivedAlertsKey", "OpenReceivedAlert"},
         [](ControllerState& s, PanelModel&) { s.SimState = 70; }},
        {"CLR in the call list",
         {&F::CallListMenu},
         Key::Clr,
         V{"MemoryMenuKey", "DOIT", "NumberMemoryKey", "CallMenuKey", "SettingsMenuKey"}},
        {"CLR busy",
         {&F::AreaCallMenu, &F::StoreCallMenu, &F::MedNeutMenu},
         Key::Clr,
         V{"GroupAreaKey", "StoreCallKey", "MedNeutralKey", "DOIT", "NumberMemoryKey",
           "CallMenuKey", "SettingsMenuKey"}},
        {"CLR opens an alert in the scenario",
         {&F::ReceivedAlertsMenu},
         Key::Clr,
         V{"DOIT", "NumberMemoryKey", "CallMenuKey", "OpenReceivedAlert"},
         [](ControllerState& s, PanelModel&) { s.SimState = -6; }},
        {"Call in a group call goes nowhere else",
         {&F::GroupCallMenu, &F::CallMenu},
         Key::Call,
         V{"GroupAreaKey"}},
        {"Call idle",
         {},
         Key::Call,
         V{"DOIT", "CallMenuKey", "NumberMemoryKey", "ReceivedAlertsKey"}},
        {"Call busy",
         {&F::SelfTestMenu, &F::CallReviewMenu, &F::PollPosMenu},
         Key::Call,
         V{"DOIT", "PollPosKey", "CallMenuKey", "NumberMemoryKey", "ReceivedAlertsKey",
           "SettingsMenuKey", "MemoryMenuKey"}},
        {"distress key", {}, Key::Sos, V{"DOIT"}},
    };
    // Each case starts from a reset so that flags from earlier cases cannot leak. The flags and
    // the setup come after the reset, so it cannot undo them.
    for (const auto& k : cases) {
        c->run([&] { RSTClick(*c); });
        for (const auto f : k.flags)
            state().*f = true;
        if (k.setup) k.setup(state(), panel());
        calls.clear();
        // Must be set before press, since the CallMenuKey recorder compares against it.
        pressed = k.key;
        press(k.key);
        EXPECT_EQ(calls, k.expected) << k.name;
    }
}

// The routines only record here, so each flag checked must be set by the key dispatch itself. Note
// that keys 1 and 3 both open the quick settings.
TEST_F(KeyDispatchTest, IdleKeysOpenTheirMenus) {
    struct Opening {
        Key key;
        MenuFlag opened;
    };
    using F = MenuFlags;
    for (const auto& [key, flag] : {Opening{Key::D1, &F::QuickSetMenu},
                                    {Key::D3, &F::QuickSetMenu},
                                    {Key::D4, &F::OwnPosTime},
                                    {Key::D7, &F::ReceivedAlertsMenu},
                                    {Key::D8, &F::OwnIdMenu},
                                    {Key::D9, &F::MmsiMemMenu},
                                    {Key::D0, &F::CallListMenu},
                                    {Key::D2, &F::SettingsMenu},
                                    {Key::Next, &F::CallReviewMenu},
                                    {Key::Call, &F::CallMenu},
                                    {Key::Sos, &F::DistressMenu}}) {
        c->run([&] { RSTClick(*c); });
        press(key);
        EXPECT_TRUE(state().*flag) << keyName(key);
    }
}

// There is no reset first, so the test starts from the fixture's own state. Key 3 does not open
// its menu again while the quick settings are open, but key 4 still opens own position and time.
TEST_F(KeyDispatchTest, QuickSettingsDoNotReopenButLetDigitFourThrough) {
    state().QuickSetMenu = true;
    press(Key::D3);
    EXPECT_FALSE(state().OwnPosTime);
    press(Key::D4);
    EXPECT_TRUE(state().OwnPosTime) << "key 4's idle test ignores the quick settings";
}

// Each case gives SimState, one menu flag and DialogStep before Ent, then the expected SimState
// and step afterwards. Trace of the first: SimState 5 with the selective call menu at step 0
// becomes SimState 3 and step 101. Step 51 moves to 60 only under AllShipsMenu; under SelCallMenu
// it stays 51.
TEST_F(KeyDispatchTest, EntAdjustsTheCompositionSteps) {
    struct EntCase {
        std::int8_t sim;
        MenuFlag flag;
        std::uint8_t step;
        std::int8_t simAfter;
        std::uint8_t stepAfter;
    };
    using F = MenuFlags;
    for (const auto& k :
         {EntCase{5, &F::SelCallMenu, 0, 3, 101}, EntCase{105, &F::SelCallMenu, 60, 105, 61},
          EntCase{0, &F::AllShipsMenu, 51, 0, 60}, EntCase{0, &F::SelCallMenu, 51, 0, 51}}) {
        c->run([&] { RSTClick(*c); });
        state().SimState = k.sim;
        state().*k.flag = true;
        state().DialogStep = k.step;
        press(Key::Ent);
        EXPECT_EQ(state().SimState, k.simAfter);
        EXPECT_EQ(state().DialogStep, k.stepAfter);
    }
}

// The first Sos press resets the controller, so CallMenu closes and the PROT entry empties. It
// also sets SosPressed, disables the Sos key, keeps Call enabled and stops Timer1. A later press
// skips the reset, so NatureMenu and the entry survive.
TEST_F(KeyDispatchTest, TheFirstDistressKeyResetsAndLaterOnesDoNot) {
    state().CallMenu = true;
    state().DialogStep = 40;
    c->WriteI("PROT", "1", "kept until a reset");
    press(Key::Sos);
    EXPECT_FALSE(state().CallMenu) << "the first press resets";
    EXPECT_EQ(ini("PROT", "1"), "");
    EXPECT_TRUE(state().SosPressed);
    EXPECT_FALSE(panel().keyEnabledFor(Key::Sos));
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));
    EXPECT_FALSE(timers.enabled(TimerId::Timer1)) << "the watch clock stops";

    // The first press disabled the Sos key, and a disabled key does nothing, so it is enabled
    // again before the second press.
    panel().setKey(Key::Sos, true);
    state().NatureMenu = true;
    c->WriteI("PROT", "1", "kept");
    press(Key::Sos);
    EXPECT_TRUE(state().NatureMenu) << "a later press goes straight on";
    EXPECT_EQ(ini("PROT", "1"), "kept");
}

// KeyBeep is on, so a beep would reach services if the key acted. A disabled key 7 must call no
// routine and no service, leave SimState unchanged and open no menu. The enabled key 8 then makes
// exactly one service call.
TEST_F(KeyDispatchTest, ADisabledKeyMakesNoToneAndNoChange) {
    state().KeyBeep = true;
    panel().setKey(Key::D7, false);
    services.calls.clear();
    const auto before = state().SimState;
    press(Key::D7);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(state().SimState, before);
    EXPECT_FALSE(state().ReceivedAlertsMenu);
    press(Key::D8);
    EXPECT_EQ(services.calls, V{"wave P1.wav"}) << "an enabled key beeps";
}

// NButtCClick opens the call review menu, the same as Next does when idle. After a reset,
// T4CLKClick opens own position and time, the same as key 4, and leaves KeyCode at 40.
TEST_F(KeyDispatchTest, InvisibleButtonsPressKeysForCode) {
    c->run([&] { NButtCClick(*c); });
    EXPECT_TRUE(state().CallReviewMenu);
    c->run([&] { RSTClick(*c); });
    c->run([&] { T4CLKClick(*c); });
    EXPECT_TRUE(state().OwnPosTime);
    EXPECT_EQ(state().KeyCode, 40);
}

} // namespace
} // namespace brelvox::test
