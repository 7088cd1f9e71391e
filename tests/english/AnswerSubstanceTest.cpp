// Learner answers judged by their substance: a wrong key item fails a
// dictation or translation whatever the share of right words, the forms the
// exam accepts pass, and every recognised spelling of a letter or figure
// passes the drill. The command-line checker reports it all line by line.
#include "AnswerVerdict.h"
#include "DictationCheck.h"
#include "EnglishTexts.h"
#include "ModelTranslation.h"
#include "SpellingDrill.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brelvox::english {
namespace {

// The shipped data directory, under the source tree that the build passes in as
// BRELVOX_SOURCE_DIR.
const std::filesystem::path kData = std::filesystem::path(BRELVOX_SOURCE_DIR) / "data";

// Read on the first call and kept as a function-local static that every test shares.
const EnglishTexts& shipped() {
    static const EnglishTexts texts = readEnglishTexts(kData / "english.txt");
    return texts;
}

// Linear search by id. An unknown id throws, so a test with a mistyped id stops instead of
// checking against nothing.
const RadioText& message(std::string_view id) {
    for (const auto& t : shipped().messages)
        if (t.id == id) return t;
    throw std::runtime_error("no message " + std::string(id));
}

// Returns the first result for item that is marked wrong. It returns null when the item is right
// or absent, so the tests read non-null as "named as wrong".
const KeyResult* key(const std::vector<KeyResult>& keys, KeyItem item) {
    for (const auto& k : keys)
        if (k.item == item && !k.right) return &k;
    return nullptr;
}

// A full answer for E01 that the dictation tests change one phrase at a time.
const std::string kE01 =
    "MAYDAY MAYDAY MAYDAY, this is sailing yacht Sea Eagle, Sea Eagle, Sea Eagle, call sign "
    "DJ2345, MMSI 211234560. MAYDAY Sea Eagle, call sign DJ2345, MMSI 211234560. My position "
    "54°30'N 007°15'E. I am on fire after an explosion in the engine room. I require immediate "
    "assistance. Four persons on board. Over.";

// Replaces only the first occurrence. from must occur in text: otherwise find gives npos and
// std::string::replace throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Position, nature and persons are changed while most words still align, so the alignment passes
// but the check fails. Identity is untouched, so key returns null for it. Removing the persons
// sentence names that item with an empty given and "fehlt".
TEST(AnswerSubstance, DictationWithWrongKeyItemsFailsAndNamesThemFirst) {
    const std::string answer =
        replaced(replaced(replaced(kE01, "54°30'N", "54°50'N"), "on fire", "sinking"),
                 "Four persons", "5 persons");
    const DictationCheck check = checkDictation(message("E01"), answer);
    EXPECT_TRUE(check.alignment.passed()) << "most words are right";
    EXPECT_FALSE(check.passed());
    const struct {
        KeyItem item;
        const char* given;
    } wrong[] = {{KeyItem::Position, "54°50'N 007°15'E"},
                 {KeyItem::Nature, "sinking"},
                 {KeyItem::Persons, "5 persons"}};
    for (const auto& w : wrong) {
        const KeyResult* k = key(check.keys, w.item);
        ASSERT_TRUE(k) << keyItemName(w.item);
        EXPECT_EQ(k->given, w.given);
    }
    EXPECT_EQ(keyVerdictLine(*key(check.keys, KeyItem::Position)),
              "Position: erwartet 54°30'N 007°15'E – geschrieben 54°50'N 007°15'E");
    EXPECT_FALSE(key(check.keys, KeyItem::Identity));
    // A key item left out is named with nothing written.
    const auto missing =
        checkDictation(message("E01"), replaced(kE01, "Four persons on board. ", ""));
    ASSERT_TRUE(key(missing.keys, KeyItem::Persons));
    EXPECT_EQ(key(missing.keys, KeyItem::Persons)->given, "");
    EXPECT_EQ(keyVerdictLine(*key(missing.keys, KeyItem::Persons)),
              "Personen an Bord: erwartet Four persons – fehlt");
}

// Forms the exam takes as the same: each answer passes with every key item
// right and no mark on the words it changes.
TEST(AnswerSubstance, HarmlessFormsPassTheDictation) {
    // The answers vary only harmless forms: phonetic call signs and figures, digits for words, "4
    // POB", missing punctuation and apostrophes, line breaks, accents and joined words. Each
    // answer needs both every key item right and every aligned word marked Right.
    const struct {
        const char* id;
        const char* answer;
    } cases[] = {
        {"E01", "MAYDAY MAYDAY MAYDAY this is sailing yacht Sea Eagle Sea Eagle Sea Eagle call "
                "sign DJ 2345 MMSI 211234560 MAYDAY Sea Eagle call sign delta juliett two tree "
                "fower fife MMSI two one one two three four five six zero my position 54 30 N 007 "
                "15 E I am on fire after an explosion in the engine room I require immediate "
                "assistance 4 POB over"},
        {"E16", "MAYDAY all stations all stations all stations this is Bremen Rescue, Bremen "
                "Rescue, Bremen Rescue, 1745 sailing yacht Dolphin. All 5 persons have been "
                "rescued. SILENCE FINI. Out."},
        {"E14", "MAYDAY Sea Eagle Sea Eagle Sea Eagle this is motor yacht Helena Helena Helena "
                "call sign DF2857 received MAYDAY. I am proceeding to your position at 12 kts. "
                "My ETA is 1530 UTC. Over."},
        {"E36", "SÉCURITÉ SÉCURITÉ SÉCURITÉ all stations all stations all stations this is "
                "Bremen Rescue Radio Bremen Rescue Radio Bremen Rescue Radio. Gale warning for "
                "the German Bight. Wind SW force 9, strong gale, gusts up to force 11. Sea state "
                "very high. Out."},
        {"E09", "MAYDAY\nRELAY MAYDAY\nRELAY MAYDAY RELAY all stations all stations all stations "
                "this is Bremen Rescue Radio Bremen Rescue Radio Bremen Rescue Radio. Following "
                "received from sailing yacht Dolphin call sign DM6127 MMSI 211890120 position "
                "54°05N 007°50E on fire abandoning vessel 5 POB. All vessels in the vicinity "
                "keep a sharp lookout and report to Bremen Rescue Radio. Over."},
        {"E28", "SECURITE SECURITE SECURITE all stations all stations all stations this is Kiel "
                "Traffic Kiel Traffic Kiel Traffic. Navigational warning. The light buoy No. 4 in "
                "position 54°26'N 010°13'E is unlit. Vessels are advised to navigate with "
                "caution. Out."},
        {"E17", "PANPAN PAN PAN PAN-PAN all stations all stations all stations this is motor "
                "yacht Victoria Victoria Victoria call sign DJ5519. Position 54°01'N 007°40'E. I "
                "have engine failure and I am drifting towards the TSS. I require a tow. 3 "
                "persons on board. Over."},
    };
    for (const auto& c : cases) {
        const DictationCheck check = checkDictation(message(c.id), c.answer);
        EXPECT_TRUE(check.keysRight()) << c.id << "\n"
                                       << verdictReport({false, 0, check.keys, {}, {}});
        EXPECT_EQ(check.alignment.count(WordMark::Right),
                  static_cast<int>(check.alignment.words.size()))
            << c.id << "\n"
            << verdictReport({false, 0, {}, check.alignment, {}});
    }
}

// Each fault changes one phrase of a right translation. The given text is the whole key item as
// written, so changing only the longitude still reports the full position "54°30' N 007°51' E".
// Dropping the "4 " leaves the persons item with nothing given. Adding "keine" fails the
// assistance item whichever verb is used.
TEST(AnswerSubstance, TranslationKeepsOrderNumbersAndNegation) {
    const RadioText& e01 = message("E01");
    const auto model = parseModelTranslation(e01.german);
    ASSERT_TRUE(model);
    const std::string right =
        "MAYDAY MAYDAY MAYDAY, hier ist die Segelyacht Sea Eagle, Rufzeichen DJ2345, MMSI "
        "211234560. Meine Position 54°30' N 007°15' E. Ich brenne nach einer Explosion im "
        "Maschinenraum. Ich benötige sofortige Hilfe. 4 Personen an Bord. Over.";
    EXPECT_TRUE(checkTranslation(*model, right, Language::German).passed());
    const struct {
        const char* from;
        const char* to;
        KeyItem item;
        const char* given;
    } faults[] = {
        {"54°30' N 007°15' E", "45°03' N 051°07' E", KeyItem::Position, "45°03' N 051°07' E"},
        {"007°15' E", "007°51' E", KeyItem::Position, "54°30' N 007°51' E"},
        {"benötige sofortige Hilfe", "benötige keine sofortige Hilfe", KeyItem::Assistance,
         "benötige keine sofortige Hilfe"},
        {"benötige sofortige Hilfe", "brauche keine sofortige Hilfe", KeyItem::Assistance,
         "brauche keine sofortige Hilfe"},
        {"4 Personen", "5 Personen", KeyItem::Persons, "5 Personen an Bord"},
        {"4 Personen an Bord", "Personen an Bord", KeyItem::Persons, ""},
    };
    for (const auto& f : faults) {
        const PhraseCheck check =
            checkTranslation(*model, replaced(right, f.from, f.to), Language::German);
        EXPECT_FALSE(check.passed()) << f.to;
        const KeyResult* k = key(check.keys, f.item);
        ASSERT_TRUE(k) << f.to;
        EXPECT_EQ(k->given, f.given) << f.to;
    }
    // The model's own negation must be there too, and a place is the place.
    const auto negated = parseModelTranslation("{No immediate danger}, {Fog warning} for the "
                                               "{position: Kiel Fjord|Kiel Firth}");
    ASSERT_TRUE(negated);
    const struct {
        const char* answer;
        std::vector<bool> found;
    } english[] = {
        {"No immediate danger. Fog warning for the Kiel Fjord.", {true, true, true}},
        {"Immediate danger. Fog warning for Kiel Firth.", {false, true, true}},
        {"There is no immediate danger, fog warning for the Bay of Kiel", {true, true, false}},
        {"danger immediate, warning fog, Fjord Kiel", {false, false, false}},
    };
    for (const auto& c : english)
        EXPECT_EQ(checkTranslation(*negated, c.answer, Language::English).found, c.found)
            << c.answer;
}

// Each variant comes after "delta" for "D" plus the item and must score 100%. preferredForms names
// only the spoken words that differ from the preferred form, here THREE and FIVE. Of the wrong
// answers, one repeats a digit, one drops a digit, one adds SIX and one misspells JULIETT. OSPREY
// fails with an extra HOTEL.
TEST(AnswerSubstance, EverySpellingVariantPassesAndAWrongWordFails) {
    const struct {
        const char* item;
        const char* spelt;
    } variants[] = {
        {"3", "THREE"},     {"3", "TREE"},     {"4", "FOUR"},       {"4", "FOWER"},
        {"5", "FIVE"},      {"5", "FIFE"},     {"9", "NINE"},       {"9", "NINER"},
        {"8", "EIGHT"},     {"8", "AIT"},      {"0", "ZERO"},       {"0", "NADAZERO"},
        {"1", "UNAONE"},    {"2", "BISSOTWO"}, {"3", "TERRATHREE"}, {"4", "KARTEFOUR"},
        {"5", "PANTAFIVE"}, {"6", "SOXISIX"},  {"7", "SETTESEVEN"}, {"8", "OKTOEIGHT"},
        {"9", "NOVENINE"},  {"A", "ALPHA"},    {"J", "JULIET"},     {"W", "WHISKY"},
        {"X", "X-RAY"},
    };
    for (const auto& v : variants) {
        const Alignment a = checkSpelt(std::string("D") + v.item, std::string("delta ") + v.spelt);
        EXPECT_TRUE(spellingPassed(a)) << v.spelt;
        EXPECT_EQ(percentOf(a.points, a.maxPoints), 100) << v.spelt;
    }
    const Alignment right = checkSpelt("DJ2345", "DELTA JULIETT TWO THREE FOUR FIVE");
    EXPECT_TRUE(spellingPassed(right));
    EXPECT_EQ(preferredForms(right), "THREE → TREE, FIVE → FIFE");
    for (const char* wrong :
         {"DELTA JULIETT TWO THREE FOUR FOUR", "DELTA JULIETT TWO THREE FOUR",
          "DELTA JULIET TWO TREE FOUR FIFE SIX", "DELTA JULLIET TWO TREE FOUR FIFE"})
        EXPECT_FALSE(spellingPassed(checkSpelt("DJ2345", wrong))) << wrong;
    EXPECT_FALSE(spellingPassed(checkSpelt("OSPREY", "OSCAR SIERRA PAPA ROMEO ECHO HOTEL")));
}

// The answers of tests/english/data/answers.tsv, each with the verdict a
// fair examiner gives it; the count of agreeing verdicts is printed.
TEST(AnswerSubstance, LearnerAnswersGetTheFairVerdict) {
    // Columns are task kind, id or text, pass or fail, the answer with \n escapes, and an optional
    // note. Empty lines and lines starting with '#' are skipped. spell and write become
    // {"spelling", kind, text}, and other kinds become {kind, id}.
    std::ifstream in(std::filesystem::path(BRELVOX_SOURCE_DIR) / "tests" / "english" / "data" /
                     "answers.tsv");
    ASSERT_TRUE(in);
    std::string line;
    int total = 0, fair = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        ASSERT_GE(fields.size(), 4u) << line;
        std::string answer = fields[3];
        // Every literal backslash-n becomes a newline. Searching again from the start still ends,
        // because each replacement removes one pair.
        for (auto at = answer.find("\\n"); at != std::string::npos; at = answer.find("\\n"))
            answer.replace(at, 2, "\n");
        const std::vector<std::string> task =
            fields[0] == "spell" || fields[0] == "write"
                ? std::vector<std::string>{"spelling", fields[0], fields[1]}
                : std::vector<std::string>{fields[0], fields[1]};
        const AnswerVerdict v = judgeAnswer(shipped(), task, answer);
        ASSERT_EQ(v.error, "") << line;
        ++total;
        const bool agrees = v.passed == (fields[2] == "pass");
        fair += agrees ? 1 : 0;
        EXPECT_TRUE(agrees) << fields[0] << ' ' << fields[1] << " should " << fields[2] << " ("
                            << (fields.size() > 4 ? fields[4] : "") << ")\n"
                            << verdictReport(v);
    }
    // At least 30 answers must be judged. Each disagreement is already a failure, and the count is
    // printed as well.
    EXPECT_GE(total, 30);
    std::printf("fair verdicts: %d of %d\n", fair, total);
}

// status stays -1 when popen fails or the checker does not exit normally.
struct CheckerRun {
    int status = -1;
    std::string output;
};

// Writes the answer to a temporary file and runs the checker with stdin taken from that file and
// stderr merged into the output. It reads the output to the end, then decodes the exit code with
// WIFEXITED and WEXITSTATUS.
CheckerRun runChecker(const std::string& args, const std::string& answer) {
    const auto input = std::filesystem::temp_directory_path() / "brelvox-english-answer.txt";
    std::ofstream(input, std::ios::binary) << answer;
    const std::string cmd =
        std::string(BRELVOX_ENGLISH_PATH) + " " + args + " < " + input.string() + " 2>&1";
    CheckerRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::filesystem::remove(input);
    return run;
}

// Exit codes are 0 for pass, 1 for fail and 2 for any error: an unknown text, D01 under dictation,
// an unknown command or a missing data directory. The E37 answer differs only in channel 23
// against 22. It scores 96% but fails on the channel key item, and the mark line shows the digit
// as the words "two" and "three".
TEST(AnswerSubstance, CommandLineCheckerAnswersLineByLine) {
    const std::string dir = "--dir " + kData.string() + " ";
    const CheckerRun fail = runChecker(
        dir + "dictation E37", "Kiel Traffic, Kiel Traffic, this is sailing yacht Lucy, Lucy, "
                               "call sign DA6820, radio check on channel 23, how do you \"read\" "
                               "me? Over.");
    EXPECT_EQ(fail.status, 1);
    EXPECT_EQ(fail.output, "verdict: fail\n"
                           "score: 96%\n"
                           "key: identity right \"Lucy\" \"Lucy\"\n"
                           "key: identity right \"DA6820\" \"DA6820\"\n"
                           "key: assistance right \"radio check\" \"radio check\"\n"
                           "key: channel wrong \"channel 22\" \"channel 23\"\n"
                           "mark: wrong \"two\" \"three\"\n");

    const CheckerRun pass = runChecker(
        dir + "translation D16", "Kiel Traffic, this is sailing yacht Jupiter, call sign DL1147, "
                                 "radio check on channel 22. Over.");
    EXPECT_EQ(pass.status, 0) << pass.output;
    // Only the first 27 characters are compared: the verdict, the score and the "k" that begins
    // the first key line.
    EXPECT_EQ(pass.output.substr(0, 27), "verdict: pass\nscore: 100%\nk");

    // ALFA is accepted next to ALPHA in the same answer. A spelling that is all right prints no
    // key or mark lines.
    const CheckerRun spelt = runChecker(dir + "spelling spell \"SEA EAGLE\"",
                                        "SIERRA ECHO ALPHA ECHO ALFA GOLF LIMA ECHO");
    EXPECT_EQ(spelt.status, 0);
    EXPECT_EQ(spelt.output, "verdict: pass\nscore: 100%\n");
    // Swapping 4 and 5 scores 83% and marks both positions as swapped.
    const CheckerRun written = runChecker(dir + "spelling write DJ2345", "DJ2354");
    EXPECT_EQ(written.status, 1);
    EXPECT_EQ(written.output, "verdict: fail\nscore: 83%\n"
                              "mark: swapped \"4\" \"5\"\nmark: swapped \"5\" \"4\"\n");

    EXPECT_EQ(runChecker(dir + "dictation E99", "x").output, "error: \"no text: E99\"\n");
    EXPECT_EQ(runChecker(dir + "dictation E99", "x").status, 2);
    EXPECT_EQ(runChecker(dir + "dictation D01", "x").status, 2);
    EXPECT_EQ(runChecker(dir + "nonsense", "x").status, 2);
    EXPECT_EQ(runChecker("--dir /nowhere dictation E01", "x").status, 2);
}

} // namespace
} // namespace brelvox::english
