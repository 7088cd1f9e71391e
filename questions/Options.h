#pragma once
// The learner's options of the exam module, kept per user in the settings
// store (organisation "Morvane", application "SRC") as the strings "true"
// and "false", and the install-wide settings of the module.
#include <QString>

namespace quenlit {

struct Options {
    bool NoZeit = false;
    bool WEnde = true;
    bool NotSound = false;
    bool Mauswert = false;
    bool AutoNFr = false;
};

// Whether the learner's options exist at all (the settings dialog keeps its
// design states otherwise).
bool optionsStored();

// Missing values read as empty: NoZeit, NotSound, Mauswert and AutoNFr are
// true only for exactly "true", WEnde is true unless it is exactly "false".
Options readOptions();

// Writes all five values; false when the store could not be written.
bool writeOptions(const Options& o);

// The password of the packed catalogue. It lives in the module's
// install-wide settings file in the program directory ("Quenlit_dll.ini",
// [Catalogue] Password) so an installation can change it without a new
// build; without that entry the catalogue's own default applies.
QString archivePassword(const QString& programDir);

inline constexpr const char* kModuleSettingsFile = "Quenlit_dll.ini";

} // namespace quenlit
