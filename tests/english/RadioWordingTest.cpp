#include "RadioWording.h"

#include <gtest/gtest.h>

namespace brelvox::english {
namespace {

std::string said(std::string_view text, Language language = Language::English) {
    std::string out;
    for (const auto& w : wordList(spokenWords(text, language)))
        out += (out.empty() ? "" : " ") + w;
    return out;
}

struct WordingCase {
    const char* written;
    const char* spoken;
};

// Numbers digit by digit, positions with degrees, minutes and hemisphere,
// call signs spelt, and the other ways learners write the same.
const WordingCase kEnglishWording[] = {
    {"1430 UTC", "one four three zero utc"},
    {"14:30", "one four three zero"},
    {"channel 16", "channel one six"},
    {"2.5 knots", "two decimal five knots"},
    {"54°30'N 007°15'E", "five four degrees three zero minutes north zero zero seven degrees one "
                         "five minutes east"},
    {"54°30’ N", "five four degrees three zero minutes north"},
    {"54° 30' S", "five four degrees three zero minutes south"},
    {"54°30N", "five four degrees three zero minutes north"},
    {"54 degrees 30 minutes N", "five four degrees three zero minutes north"},
    {"course 270°", "course two seven zero degrees"},
    {"12°05,5'W", "one two degrees zero five decimal five minutes west"},
    {"8kn", "eight knots"},
    {"1430UTC", "one four three zero utc"},
    {"call sign DJ2345", "call sign delta juliett two three four five"},
    // Letters apart from the figures stay a word: "AT 1430" is no call sign.
    {"AT 1430", "at one four three zero"},
    {"MMSI 211234560", "mmsi two one one two three four five six zero"},
    {"niner fife tree", "nine five three"},
    {"MAYDAY-RELAY", "mayday relay"},
    {"\"Sea Eagle\",", "sea eagle"},
    {"I'm (not) sure.", "im not sure"},
    {"SECURITÉ", "securite"},
    {"2 NM", "two nautical miles"},
    {"- ° '", ""},
};

TEST(RadioWording, WrittenFormsAreSpokenAsOnTheRadio) {
    for (const auto& c : kEnglishWording)
        EXPECT_EQ(said(c.written), c.spoken) << c.written;
}

// A German translation says positions and numbers in German; they compare
// equal with the same thing in figures.
const WordingCase kGermanWording[] = {
    {"54 Grad 30 Minuten Nord", "five four degrees three zero minutes north"},
    {"007°15' O", "zero zero seven degrees one five minutes east"},
    {"vier Personen", "four personen"},
    {"Kanal 16, Überlebensanzug", "kanal one six ueberlebensanzug"},
    {"Süd", "south"},
    {"Straße", "strasse"},
};

TEST(RadioWording, GermanNumbersAndHemispheresMeanTheSame) {
    for (const auto& c : kGermanWording)
        EXPECT_EQ(said(c.written, Language::German), c.spoken) << c.written;
    // In an English text "o" is no hemisphere.
    EXPECT_EQ(said("O"), "o");
}

TEST(RadioWording, SpeechKeepsPausesAndUsesPronunciations) {
    const Pronunciations say{{"securite", "say cure e tay"}, {"utc", "you tee see"}};
    EXPECT_EQ(speechText(spokenWords("SECURITE, SECURITE. All ships at 1430 UTC"), say),
              "say cure e tay, say cure e tay. all ships at one four three zero you tee see.");
    // A mark standing alone ends the word before it.
    EXPECT_EQ(speechText(spokenWords("over , out !"), {}), "over, out.");
    EXPECT_EQ(speechText(spokenWords(""), {}), "");
}

TEST(RadioWording, WordsRememberWhereTheyCameFrom) {
    const auto words = spokenWords("position 54°30'N.");
    ASSERT_EQ(words.size(), 8u);
    EXPECT_EQ(words[1].written, "54°30'N");
    EXPECT_EQ(words[7].word, "north");
    EXPECT_EQ(words[7].pause, '.');
    EXPECT_EQ(digitWords("a9b0"), "nine zero");
}

} // namespace
} // namespace brelvox::english
