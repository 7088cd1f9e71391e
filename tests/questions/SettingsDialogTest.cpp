/*
 * Tests the TSRCconfig options dialog against a fake host and a ModuleState, then reads back what
 * it wrote to the settings store. Ticking boxes changes only the dialog; OK stores the options,
 * updates the module and sets the host's status text and answer hint. Closing without OK changes
 * none of these. The last constructor argument says whether a sound device exists, and without one
 * the sound option is forced on and locked. Each test starts and ends with an emptied store.
 */
#include "ExamTexts.h"
#include "QuestionTestSupport.h"
#include "SRCconf.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace quenlit {
namespace {

// Records what the dialog tells the host. The status starts as "unverändert" so a test can see
// whether it was ever set, and whole switches the time format to hours.
struct FakeHost : ConfigHost {
    bool whole = false;
    QString status = QStringLiteral("unverändert");
    QString hint;
    bool wholeCatalogue() const override { return whole; }
    void setStatusText(const QString& text) override { status = text; }
    void setAnswerHint(const QString& h) override { hint = h; }
};

// Booleans come back as "true" or "false", and a missing key gives an empty string.
QString stored(const char* key) {
    return QSettings(QStringLiteral("Morvane"), QStringLiteral("SRC"))
        .value(QLatin1String(key))
        .toString();
}

class SettingsDialog : public ::testing::Test {
protected:
    // Clearing on both sides keeps stored options of one test out of the next.
    void SetUp() override { test::clearSettings(); }
    void TearDown() override { test::clearSettings(); }
    ModuleState module;
    FakeHost host;
};

TEST_F(SettingsDialog, TickingNoTimeStoresItAndShowsTheStatusAtOnce) {
    TSRCconfig dialog(nullptr, module, host, true);
    EXPECT_FALSE(dialog.NoZeit->isChecked());
    EXPECT_TRUE(dialog.WEnde->isChecked()); // the design state without stored options
    EXPECT_TRUE(dialog.AutoNFr->isHidden());
    EXPECT_TRUE(dialog.Label2->isHidden());

    dialog.NoZeit->click();
    // Ticking NoZeit unticks the warning box and locks it.
    EXPECT_FALSE(dialog.WEnde->isChecked());
    EXPECT_FALSE(dialog.WEnde->isEnabled());
    dialog.ConfOK->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("NoZeit"), QStringLiteral("true"));
    EXPECT_EQ(stored("WEnde"), QStringLiteral("false"));
    EXPECT_EQ(stored("NotSound"), QStringLiteral("false"));
    EXPECT_TRUE(module.NoZeit);
    EXPECT_FALSE(module.WEnde);
    // The module is still waiting, so the status names the state instead of a time.
    EXPECT_EQ(host.status, QStringLiteral("Keine Zeitvorgabe, Status: Warte"));
    EXPECT_EQ(host.hint, answerViewHint(false));
}

TEST_F(SettingsDialog, UntickingNoTimeDuringARunShowsTheTimeLeft) {
    // Once as a sheet, shown in minutes, and once as the whole catalogue, shown as 05:12:05 hours.
    // The store is refilled each round.
    for (const bool whole : {false, true}) {
        test::storeSettings({{"NoZeit", "true"}, {"WEnde", "false"}});
        module.Waiting = false;
        module.RemainingHours = whole ? 5 : 0;
        module.RemainingMinutes = 12;
        module.RemainingSeconds = 5;
        host.whole = whole;
        TSRCconfig dialog(nullptr, module, host, true);
        EXPECT_TRUE(dialog.NoZeit->isChecked());
        EXPECT_FALSE(dialog.WEnde->isEnabled());
        dialog.NoZeit->click();
        EXPECT_TRUE(dialog.WEnde->isEnabled());
        EXPECT_FALSE(dialog.WEnde->isChecked()); // enabled again, tick unchanged
        dialog.ConfOK->click();
        EXPECT_EQ(host.status, whole ? QStringLiteral("Verbleibende Zeit: 05:12:05 Std")
                                     : QStringLiteral("Verbleibende Zeit: 12:05 min"));
        EXPECT_EQ(stored("NoZeit"), QStringLiteral("false"));
    }
}

TEST_F(SettingsDialog, StoredOptionsOpenTheBoxesByTheReadingRules) {
    // A missing WEnde key reads as ticked.
    test::storeSettings({{"NoZeit", "false"}, {"Mauswert", "true"}}); // no "WEnde" at all
    {
        TSRCconfig dialog(nullptr, module, host, true);
        EXPECT_TRUE(dialog.WEnde->isChecked());
        EXPECT_TRUE(dialog.Mauswert->isChecked());
        dialog.ConfOK->click();
        EXPECT_EQ(host.hint, answerViewHint(true));
        EXPECT_TRUE(module.Mauswert);
    }
    // Read after "no time", the warning box can end up ticked but disabled.
    test::storeSettings({{"NoZeit", "true"}, {"WEnde", "true"}});
    TSRCconfig dialog(nullptr, module, host, true);
    EXPECT_TRUE(dialog.WEnde->isChecked());
    EXPECT_FALSE(dialog.WEnde->isEnabled());
}

TEST_F(SettingsDialog, WithoutASoundDeviceSoundsStayOff) {
    TSRCconfig dialog(nullptr, module, host, false);
    // Without a device the module is switched at construction, before OK is pressed.
    EXPECT_TRUE(module.NotSound);
    EXPECT_TRUE(dialog.NotSound->isChecked());
    EXPECT_FALSE(dialog.NotSound->isEnabled());
    EXPECT_FALSE(dialog.Label2->isHidden());
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("(keine Soundkarte gefunden)"));
    dialog.ConfOK->click();
    EXPECT_EQ(stored("NotSound"), QStringLiteral("true"));
}

TEST_F(SettingsDialog, ClosingWithoutOkStoresNothing) {
    TSRCconfig dialog(nullptr, module, host, true);
    dialog.show();
    dialog.NoZeit->click();
    dialog.Mauswert->click();
    dialog.close();
    // Neither the store, the module nor the host status may change.
    EXPECT_FALSE(optionsStored());
    EXPECT_FALSE(module.NoZeit);
    EXPECT_EQ(host.status, QStringLiteral("unverändert"));
}

} // namespace
} // namespace quenlit
