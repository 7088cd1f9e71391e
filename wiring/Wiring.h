#pragma once
// The top of the core: the one place that knows every menu family. It fills
// the routine table with the program's own routines and installs the handler
// of every timer, so the kernel never has to include a menu.
#include "Controller.h"

namespace brelvox {

// The program's own menu routines.
MenuRoutines standardRoutines();

// Installs the standard routines and every timer's interval and handler.
void wireStandard(Controller& c);

// A controller wired with the program's own routines and timers: what the
// program, the simulator and the tests run.
class StandardController : public Controller {
public:
    StandardController(std::string appDir, TimerBank& timerBank, Clock& clk, Services& svc)
        : Controller(std::move(appDir), timerBank, clk, svc) {
        wireStandard(*this);
    }
    StandardController(ProgramFolders folders, TimerBank& timerBank, Clock& clk, Services& svc)
        : Controller(std::move(folders), timerBank, clk, svc) {
        wireStandard(*this);
    }
};

} // namespace brelvox
