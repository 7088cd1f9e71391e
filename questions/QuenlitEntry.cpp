// The module's one entry point. The host loads the library, calls this with
// its main window and its program directory, and unloads the library when
// the call returns; so nothing created here may outlive the call.
#include "SRCFragen.h"

extern "C" __attribute__((visibility("default"))) void
ShowQuenlit(void* appWindow, const char* programDir) noexcept {
    try {
        quenlit::showExamModule(static_cast<QWidget*>(appWindow), programDir);
    } catch (...) {
        // An exception must not cross into a host that may not be C++ at all.
    }
}
