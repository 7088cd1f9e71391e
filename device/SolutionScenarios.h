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
    void (*run)(Controller& c); // nothing: the window opens the device menu instead
};

// The items in menu order.
std::span<const SolutionItem> solutionMenuItems();
// The item whose caption, without "&" and trimmed, is exactly the given text.
const SolutionItem* findSolutionItem(std::string_view caption);

// Asks the front end for the guidance list of a topic.
void OpenGuidance(Controller& c, int topic);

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

} // namespace brelvox
