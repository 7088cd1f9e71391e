/*
 * Sets up the controller's state when the program starts and when the learner opens the workspace.
 * FormCreate clears the state file's alert, position and channel entries, resets the simulation
 * flags, reads the configuration through ReadSettings and seeds a GPS position and time.
 * TBtn1Click later shows the channel digits and then either brings up the powered panel or applies
 * the power-off state. ControllerReset re-reads only ReadMenuSettings.
 */
#include "Startup.h"
#include "StateKeys.h"

#include "Controller.h"
#include "Display.h"
#include "Power.h"
#include "Text.h"
#include "WindowOperations.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace brelvox {
const char* deviceCaptionFor(bool radioControl) {
    return radioControl ? "GMDSS 3817 R VHF DSC Controller" : "GMDSS 3817 VHF DSC Controller";
}

void ReadMenuSettings(Controller& c) {
    auto& s = c.state;
    // Only the exact text "0" selects radio control; an empty or unknown entry gives the plain
    // controller.
    s.RadioControl = c.ReadI(cdu::ConfigDeviceType) == "0";
    s.OldMenuMode = c.ReadI(cdu::ConfigMenus) == "1";
}

void ReadSettings(Controller& c) {
    auto& s = c.state;
    ReadMenuSettings(c);
    // Text that is not one of the stored numbers falls back to the default.
    s.SoundCard = c.ReadI(cdu::ConfigSoundCard) != "0";
    // The two defaults differ: a missing or unknown entry leaves the sound card on but the key
    // beep off.
    s.KeyBeep = c.ReadI(cdu::ConfigKeyBeep) == "0";
    c.panel.deviceCaption = deviceCaptionFor(s.RadioControl);
}

void FormCreate(Controller& c) {
    auto& s = c.state;
    // Copies left by a write that a crash cut short would pile up otherwise.
    c.ini.removeStaleTemporaries();
    s.Channel = 16;

    s.AlertPrepared = false;
    LoadMemo(c, "[SCREEN1]");

    c.WriteI(cdu::DistressNature, "");
    c.WriteI(cdu::PositionLatitude, "");
    c.WriteI(cdu::PositionLongitude, "");
    s.UseSetClock = false;
    s.ClockOffsetMs = 0;
    {
        // The exercise count must stay within what the exercise file can
        // hold, whatever was stored.
        const auto n = wholeNumber(c.ReadI(cdu::MaxQuestions));
        // A stored text that is not a whole number falls back to 5 exercises.
        s.MaxQuestions = n ? clampedMaxQuestions(*n) : 5;
    }
    c.WriteI(cdu::WorkChannel, "");

    s.ClearMenuFlags();
    s.AcknKind = 0;
    s.SimState = 0;
    s.RelayAddrSet = false;
    s.EntryCount = 0;
    s.PosEditMark = false;
    s.RelayReceived = false;
    s.OwnPosMode = false;
    s.AlertSent = false;
    s.SosPressed = false;

    ReadSettings(c);

    s.FromAlertList = false;
    s.BlinkText = false;
    s.RelayMode = false;
    c.panel.displayColor = TextColor::Black;
    c.panel.peerColor = TextColor::Black;
    c.panel.peerPanelSilver = true;

    c.WriteI(cdu::ReplyChannel, "");
    // This replaces the 16 set above, so FormCreate leaves the channel value at 70.
    s.Channel = 70;
    s.PeerBlinkPhase = false;

    c.WriteI(cdu::GpsLatitude, "53:33N");
    c.WriteI(cdu::GpsLongitude, "006:33E");
    c.WriteI(cdu::GpsTime, "true");
    c.WriteI(cdu::PositionTime, formatHhNn(c.clock.now()));

    c.panel.channelDigitsVisible = false;
}

void TBtn1Click(Controller& c) {
    auto& p = c.panel;
    p.channelDigitsVisible = true;
    p.showAnimation(false);
    // The channel text is set here but the channel value is not, so a later up or down key starts
    // from the shown "16".
    if (p.powerOn) {
        ClockON(c);
        p.solutionsEnabled = true;
        p.configEnabled = true;
        p.channelKeysEnabled = true;
        c.state.ChannelText = "16";
        p.channelText = "16";
        p.powerOffHintVisible = false;
    } else {
        ApplyPowerOffState(c);
    }
}

} // namespace brelvox
