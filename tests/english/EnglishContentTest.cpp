// The shipped texts of the English exercises: they read without an error,
// every kind of message is there, every model translation has its key
// phrases, and every word the voice is to say is in the English pronouncing
// dictionary (CMUdict) or has a pronunciation in the file. The voice's own
// dictionary was made from CMUdict and keeps only the words its spelling
// rules would say wrong, so a word of CMUdict is one the voice says right.
#include "DictationCheck.h"
#include "EnglishTexts.h"
#include "ModelTranslation.h"
#include "RadioWording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace brelvox::english {
namespace {

EnglishTexts shipped() {
    return readEnglishTexts(std::filesystem::path(BRELVOX_SOURCE_DIR) / "data" / "english.txt");
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(EnglishContent, TextsAreCompleteAndWellFormed) {
    const EnglishTexts texts = shipped();
    EXPECT_EQ(joined(checkEnglishTexts(texts, {})), "");
    // About forty messages to dictate and twenty texts to translate.
    EXPECT_GE(texts.messages.size(), 40u);
    EXPECT_GE(texts.germanTexts.size(), 20u);
    EXPECT_GE(texts.spelling.size(), 20u);
}

// Each model is an answer that passes with every key phrase found, and each
// message written down as said passes the dictation with every key item
// right: a key phrase or item the checks could not find would fail every
// learner.
TEST(EnglishContent, EveryModelPassesItsOwnCheck) {
    const EnglishTexts texts = shipped();
    for (const auto* list : {&texts.messages, &texts.germanTexts})
        for (const auto& t : *list) {
            const bool intoGerman = t.id[0] == 'E';
            const auto model = parseModelTranslation(intoGerman ? t.german : t.english);
            ASSERT_TRUE(model) << t.id;
            const auto check = checkTranslation(*model, model->plain(),
                                                intoGerman ? Language::German : Language::English);
            EXPECT_EQ(check.foundCount, check.total()) << t.id;
            EXPECT_TRUE(check.passed()) << t.id;
            if (!intoGerman) continue;
            const DictationCheck dictation = checkDictation(t, t.english);
            EXPECT_TRUE(dictation.passed()) << t.id;
            EXPECT_EQ(dictation.alignment.points, dictation.alignment.maxPoints) << t.id;
        }
}

// The words of CMUdict ("word PHONES", variants as "word(2) PHONES").
std::set<std::string, std::less<>> pronouncingDictionary() {
    std::set<std::string, std::less<>> words;
    std::ifstream in(BRELVOX_PRONOUNCING_DICTIONARY);
    std::string line;
    while (std::getline(in, line)) {
        const std::string word = line.substr(0, line.find_first_of(" \t("));
        if (!word.empty()) words.insert(foldWord(word));
    }
    return words;
}

TEST(EnglishContent, EveryWordSpokenIsInTheDictionaryOrPronouncedInTheFile) {
    const auto dictionary = pronouncingDictionary();
    if (dictionary.size() < 100000)
        GTEST_SKIP() << "no pronouncing dictionary at " << BRELVOX_PRONOUNCING_DICTIONARY;
    const auto inDictionary = [&](std::string_view w) { return dictionary.count(w) > 0; };
    EXPECT_EQ(joined(checkEnglishTexts(shipped(), inDictionary)), "");
}

// The check itself finds what it is there for.
TEST(EnglishContent, TheCheckReportsEachKindOfFault) {
    const EnglishTexts texts = parseEnglishTexts(R"([pronounce]
zorbl = zor bell
Upper = no

[spelling]
ab
DB2345
DB2345

[E01 mayday]
en: MAYDAY, zorbl and {braces}
de: {MAYDAY} {offen

[E01 nonsense]
en: x
de: y

[D02 routine]
de: Hier ist Lucy.
en: this is Lucy

[X01 routine]
stray text
)");
    const auto problems = checkEnglishTexts(texts, [](std::string_view w) { return w != "zorbl"; });
    const std::string all = joined(problems);
    for (const char* expected : {
             "line 3: expected 'word = how to say it', word in lower case",
             "line 6: a spelling item is A-Z, 0-9 and single blanks",
             "line 14: unknown kind 'nonsense'",
             "line 22: 'X01' is no text id (E01, D01)",
             "line 23: text outside a block",
             "E01: key phrases belong in the translation, not in the text",
             "E01: model translation: '{' without '}'",
             "D02: the model translation needs key phrases",
             "no English message of the kind securite-nav",
             "spelling item 'DB2345' twice",
         })
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\nin:\n" << all;
    // Key items: named rightly, standing in the message, and only there.
    const EnglishTexts keyed = parseEnglishTexts(
        "[E01 mayday]\nen: MAYDAY Lucy 54°30'N\nkey: identity Lucy; position 54°20'N\n"
        "de: {identity: Lucy} {b}\n[E02 mayday]\nen: x\nkey: size large\nde: {a} {b}\n"
        "[D01 mayday]\nde: y\nkey: identity y\nen: {identity: y} {b}\n");
    const std::string keyFaults = joined(checkEnglishTexts(keyed, {}));
    for (const char* expected : {
             "E01: key item '54°20'N' is not in the message",
             "line 7: unknown key item 'size'",
             "E02: the message has no key: line",
             "E02: the model translation marks no key item",
             "D01: a key: line belongs to an English message",
         })
        EXPECT_NE(keyFaults.find(expected), std::string::npos) << expected << "\nin:\n"
                                                               << keyFaults;
    EXPECT_EQ(keyFaults.find("key item 'Lucy'"), std::string::npos) << keyFaults;
    // Words outside the dictionary need a pronunciation.
    const EnglishTexts words = parseEnglishTexts("[E01 mayday]\nen: zorbl quux\nde: {a} {b}\n");
    const std::string unknown = joined(
        checkEnglishTexts(words, [](std::string_view w) { return w != "zorbl" && w != "quux"; }));
    EXPECT_NE(unknown.find("'quux' is not in the pronouncing dictionary"), std::string::npos)
        << unknown;
    EXPECT_NE(unknown.find("'zorbl' is not in the pronouncing dictionary"), std::string::npos)
        << unknown;
}

} // namespace
} // namespace brelvox::english
