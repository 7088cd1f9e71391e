#pragma once
// The solution menu of the program window: each item resets the controller,
// puts it into the situation of its topic (a received distress alert, a
// routine call waiting for a reply, or just the watch screen) and opens the
// guidance list of that topic. The window runs these through the event
// runner and does nothing else for them.
#include <span>
#include <string_view>

namespace brelvox {

class Controller;

struct SolutionItem {
    const char* caption;        // Windows-1252, without an accelerator
    void (*run)(Controller& c); // nothing for an item that opens a menu
    // The items of the menu this item opens.
    std::span<const SolutionItem> submenu = {};
};

// The items in menu order; the first opens the device menu.
std::span<const SolutionItem> solutionMenuItems();
// The device menu: device tests, settings, memories and the special calls.
// Each item resets the controller and opens the guidance list of its topic;
// none of them operates the controller.
std::span<const SolutionItem> deviceMenuItems();
// The item of either menu, submenus included, whose caption, without "&"
// and trimmed, is exactly the given text.
const SolutionItem* findSolutionItem(std::string_view caption);

// Asks the front end for the guidance list of a topic.
void OpenGuidance(Controller& c, int topic);
// The guidance window was closed: no topic is open.
void CloseGuidance(Controller& c);

// A distress alert arrives: alarm, details, acknowledgement or relay.
void StartDistressReception(Controller& c);
// A received distress alert waits to be relayed to one station.
void StartSelectiveRelay(Controller& c);
// The received-alerts list is opened to relay an alert to all ships.
void StartRelayFromList(Controller& c);
// A routine call arrives and waits for the learner's reply.
void StartRefusedRoutineCall(Controller& c);
void StartRoutineCallWithChannel(Controller& c);
void StartRoutineCallWithoutChannel(Controller& c);

// The situations of the items above without their guidance, for exercises
// that must not show the solution: the received distress alert, the alert
// to relay to one station, the received-alerts list, and the routine calls
// to refuse, to accept on the caller's channel and to accept naming one.
void SetUpDistressReception(Controller& c);
void SetUpSelectiveRelay(Controller& c);
void SetUpRelayFromList(Controller& c);
void SetUpRefusedRoutineCall(Controller& c);
void SetUpRoutineCallWithChannel(Controller& c);
void SetUpRoutineCallWithoutChannel(Controller& c);
// One of them by the name an exercise task gives it ("distress alert",
// "selective relay", "relay from list", "refused call", "call with
// channel", "call without channel"); false for an unknown name.
bool SetUpSituation(Controller& c, std::string_view name);

} // namespace brelvox
