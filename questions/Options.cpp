/*
 * Reads and writes the learner's five options per user through QSettings, each kept as the text
 * "true" or "false". It also reads the catalogue password from an INI file in the program
 * directory. optionsStored tells whether the per-user store holds anything at all.
 */
#include "Options.h"

#include "CatalogueKey.h"

#include <QDir>
#include <QSettings>

namespace quenlit {
namespace {

// Per user; organisation and application name the store.
const QString kOrganisation = QStringLiteral("Morvane");
const QString kApplication = QStringLiteral("SRC");

// Stored as text so that readOptions' exact string comparisons match what was written.
QString flag(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

bool optionsStored() {
    // Any key counts, even one that is none of the five options.
    return !QSettings(kOrganisation, kApplication).allKeys().isEmpty();
}

Options readOptions() {
    const QSettings s(kOrganisation, kApplication);
    const auto value = [&](const char* key) { return s.value(QLatin1String(key)).toString(); };
    Options o;
    o.NoZeit = value("NoZeit") == QLatin1String("true");
    // Only WEnde defaults to true: a missing value or any text other than "false" reads as true.
    o.WEnde = value("WEnde") != QLatin1String("false");
    o.NotSound = value("NotSound") == QLatin1String("true");
    o.Mauswert = value("Mauswert") == QLatin1String("true");
    o.AutoNFr = value("AutoNFr") == QLatin1String("true");
    return o;
}

bool writeOptions(const Options& o) {
    QSettings s(kOrganisation, kApplication);
    s.setValue(QStringLiteral("NoZeit"), flag(o.NoZeit));
    s.setValue(QStringLiteral("WEnde"), flag(o.WEnde));
    s.setValue(QStringLiteral("NotSound"), flag(o.NotSound));
    s.setValue(QStringLiteral("Mauswert"), flag(o.Mauswert));
    s.setValue(QStringLiteral("AutoNFr"), flag(o.AutoNFr));
    // Syncing before the status check makes a failed write show up in status().
    s.sync();
    return s.status() == QSettings::NoError;
}

QString archivePassword(const QString& programDir) {
    const QSettings s(QDir(programDir).filePath(QLatin1String(kModuleSettingsFile)),
                      QSettings::IniFormat);
    // When the key is missing, the catalogue's built-in default is returned.
    return s
        .value(QStringLiteral("Catalogue/Password"), QString::fromLatin1(kDefaultArchivePassword))
        .toString();
}

} // namespace quenlit
