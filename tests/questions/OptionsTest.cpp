/*
 * Checks how options are read from and written to settings, plus two helpers for texts and font
 * sizes. Each StoredOptions test calls test::isolateSettings before it and test::clearSettings
 * after it, stores raw strings, then compares what readOptions gives for every flag. The ExamTexts
 * tests use no settings: they pass in a ModuleState, or a width and dots per inch, and compare
 * exact results.
 */
#include "Options.h"
#include "ExamTexts.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace quenlit {
namespace {

class StoredOptions : public ::testing::Test {
protected:
    void SetUp() override { test::isolateSettings(); }
    void TearDown() override { test::clearSettings(); }
};

TEST_F(StoredOptions, ValuesAreReadByTheirOwnRules) {
    struct Case {
        std::vector<std::pair<QString, QString>> stored;
        bool NoZeit, WEnde, NotSound, Mauswert, AutoNFr;
    };
    // The cases show the rules: NoZeit, NotSound, Mauswert and AutoNFr are true only for the exact
    // string "true" ("TRUE", "1" and "yes" read false). WEnde is false only for the exact string
    // "false", and true when missing, empty or "FALSE".
    const Case cases[] = {
        {{}, false, true, false, false, false},
        {{{"NoZeit", "false"}}, false, true, false, false, false}, // WEnde missing counts as true
        {{{"WEnde", ""}}, false, true, false, false, false},
        {{{"WEnde", "false"}}, false, false, false, false, false},
        {{{"WEnde", "FALSE"}}, false, true, false, false, false},
        {{{"NoZeit", "true"}}, true, true, false, false, false},
        {{{"NoZeit", "TRUE"}, {"NotSound", "1"}, {"Mauswert", "yes"}},
         false,
         true,
         false,
         false,
         false},
        {{{"NotSound", "true"}, {"Mauswert", "true"}, {"AutoNFr", "true"}},
         false,
         true,
         true,
         true,
         true},
    };
    for (const auto& c : cases) {
        // The later cases expect WEnde true after the "false" case, which holds only if each call
        // replaces what the previous case stored.
        test::storeSettings(c.stored);
        const Options o = readOptions();
        // A failing case is named by its first stored key only, or by "nothing stored".
        const std::string what =
            c.stored.empty() ? "nothing stored" : c.stored.front().first.toStdString();
        EXPECT_EQ(o.NoZeit, c.NoZeit) << what;
        EXPECT_EQ(o.WEnde, c.WEnde) << what;
        EXPECT_EQ(o.NotSound, c.NotSound) << what;
        EXPECT_EQ(o.Mauswert, c.Mauswert) << what;
        EXPECT_EQ(o.AutoNFr, c.AutoNFr) << what;
    }
}

TEST_F(StoredOptions, WrittenAsTheStringsTrueAndFalse) {
    EXPECT_FALSE(optionsStored());
    Options o;
    o.NoZeit = true;
    o.WEnde = false;
    o.Mauswert = true;
    ASSERT_TRUE(writeOptions(o));
    EXPECT_TRUE(optionsStored());
    const QSettings s(QStringLiteral("Morvane"), QStringLiteral("SRC"));
    EXPECT_EQ(s.value(QStringLiteral("NoZeit")).toString(), QStringLiteral("true"));
    EXPECT_EQ(s.value(QStringLiteral("WEnde")).toString(), QStringLiteral("false"));
    // NotSound was never set on o, so this shows that the default value is written too.
    EXPECT_EQ(s.value(QStringLiteral("NotSound")).toString(), QStringLiteral("false"));
    const Options back = readOptions();
    EXPECT_TRUE(back.NoZeit);
    EXPECT_FALSE(back.WEnde);
    EXPECT_TRUE(back.Mauswert);
    EXPECT_FALSE(back.AutoNFr);
}

TEST(ExamTexts, TimeLeftAfterTheSettingsDialog) {
    ModuleState m;
    m.RemainingHours = 5;
    m.RemainingMinutes = 7;
    m.RemainingSeconds = 3;
    m.Waiting = false;
    // Without NoZeit, the second argument picks the form: false drops the hours, so 5 h 7 min 3 s
    // shows as 07:03 min, and true gives 05:07:03 Std.
    EXPECT_EQ(settingsTimeText(m, false), QStringLiteral("Verbleibende Zeit: 07:03 min"));
    EXPECT_EQ(settingsTimeText(m, true), QStringLiteral("Verbleibende Zeit: 05:07:03 Std"));
    m.NoZeit = true;
    EXPECT_EQ(settingsTimeText(m, false),
              QStringLiteral("Keine Zeitvorgabe, Status: Fragebearbeitung"));
    m.Waiting = true;
    EXPECT_EQ(settingsTimeText(m, true), QStringLiteral("Keine Zeitvorgabe, Status: Warte"));
    // Both Paused and Waiting are true here and the text says Pause, so Paused takes precedence.
    m.Paused = true;
    EXPECT_EQ(settingsTimeText(m, false), QStringLiteral("Keine Zeitvorgabe, Status: Pause"));
}

TEST(ExamTexts, FontSizesByWidthAndDotsPerInch) {
    struct Case {
        int width;
        double dpi;
        int other, panels, endePr;
    };
    // At 96 dpi, widths 700 and 1024 give the same sizes. At 700 px, one dpi more lowers all three
    // by two. 640 px at 72 dpi gives the same as 699 px at 96.
    const Case cases[] = {
        {700, 96, 10, 12, 11}, {1024, 96, 10, 12, 11}, {700, 97, 8, 10, 9},
        {699, 120, 7, 8, 7},   {699, 96, 9, 10, 9},    {640, 72, 9, 10, 9},
    };
    for (const auto& c : cases) {
        const FontSizes s = fontSizesFor(c.width, c.dpi);
        EXPECT_EQ(s.other, c.other) << c.width << " px at " << c.dpi << " dpi";
        EXPECT_EQ(s.panels, c.panels) << c.width << " px at " << c.dpi << " dpi";
        EXPECT_EQ(s.endePr, c.endePr) << c.width << " px at " << c.dpi << " dpi";
    }
}

} // namespace
} // namespace quenlit
