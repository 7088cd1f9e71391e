/*
 * Builds the table of the program's own menu routines and puts it, together with six families of
 * timer handlers, into a controller. standardRoutines fills the table field by field, and
 * wireStandard stores that table in the controller, then calls each family's install routine on
 * it.
 */
#include "Wiring.h"

#include "Acknowledgements.h"
#include "CallMenu.h"
#include "DistressAlert.h"
#include "GroupAreaCalls.h"
#include "MemoryMenu.h"
#include "NumberMemories.h"
#include "Power.h"
#include "ReceivedCalls.h"
#include "SaveResend.h"
#include "Settings.h"
#include "SpecialCalls.h"

namespace brelvox {

// Each field is set to the brelvox function of the same name, so the table returned holds only the
// program's own routines.
MenuRoutines standardRoutines() {
    MenuRoutines r;
    r.DOIT = brelvox::DOIT;
    r.MemoryMenuKey = brelvox::MemoryMenuKey;
    r.CallMenuKey = brelvox::CallMenuKey;
    r.MedNeutralKey = brelvox::MedNeutralKey;
    r.PollPosKey = brelvox::PollPosKey;
    r.GroupAreaKey = brelvox::GroupAreaKey;
    r.ReceivedAlertsKey = brelvox::ReceivedAlertsKey;
    r.OpenReceivedAlert = brelvox::OpenReceivedAlert;
    r.NumberMemoryKey = brelvox::NumberMemoryKey;
    r.StoreCallKey = brelvox::StoreCallKey;
    r.ResendLoggedCall = brelvox::ResendLoggedCall;
    r.SettingsMenuKey = brelvox::SettingsMenuKey;
    r.AutoAcknShow = brelvox::AutoAcknShow;
    r.ReceivedCallKey = brelvox::ReceivedCallKey;
    r.Image4Click = brelvox::Image4Click;
    r.SpecialAnswerTick = brelvox::SpecialAnswerTick;
    return r;
}

void wireStandard(Controller& c) {
    // Overwrites whatever routine table the controller held before.
    c.routines = standardRoutines();
    installPowerTimers(c);
    installDistressTimers(c);
    installPeerStationTimers(c);
    installAcknowledgementTimers(c);
    installSaveTimers(c);
    installNumberMemoryTimers(c);
}

} // namespace brelvox
