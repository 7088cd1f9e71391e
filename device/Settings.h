#pragma once
namespace brelvox {
class Controller;
// Device settings and self tests.
void SettingsMenuKey(Controller& c);
void AutoAcknShow(Controller& c);
} // namespace brelvox
