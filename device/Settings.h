#pragma once
// The settings menu (digit 2 on the watch screen): date and time, automatic
// acknowledgement, the version screen and the self tests.
#include <string>

namespace brelvox {
class Controller;
void SettingsMenuKey(Controller& c);
void AutoAcknShow(Controller& c);
// A short date "d.m.yy" or "dd.mm.yyyy" as "dd.mm.yyyy".
std::string NormalizeDate(const std::string& text);
// The answer of menu items the simulator does not model.
void ShowNoDetail(Controller& c);
// The self test's printer test: prints unless the configuration leaves the
// printer out; a failed print is reported and the test goes on.
void PrintTestPage(Controller& c);
} // namespace brelvox
