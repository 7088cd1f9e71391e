/*
 * Holds the quiz state behind the vocabulary window. drawPair asks the picker for an index,
 * rereads the whole file and keeps that pair with the phonetic codes of both sides; answer judges
 * against the side that setEnglishToGerman selects and updates the score. countLines must run
 * before drawPair, since pairCount comes from the stored line count. The list and printout lines
 * are built anew on each call from a fresh read, sorted by listOrder.
 */
#include "VocabularyQuiz.h"

#include "PhoneticCode.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace brelvox {
namespace {

constexpr std::size_t kPrintColumn = 30;
constexpr std::string_view kPrintArrow = "    >>>    ";

VocabularyQuiz::Picker clockPicker() {
    // One generator seeded from the clock: every session asks in a new order.
    auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}()));
    // The engine sits behind a shared pointer, so copies of the picker continue one sequence
    // instead of restarting it.
    return
        [engine](int count) { return std::uniform_int_distribution<int>(0, count - 1)(*engine); };
}

// Upper case with the umlauts on their base letters and ß as "SS", so that
// "achteraus" stands among the A and "Ölverschmutzung" among the O.
std::string sortKey(std::string_view s) {
    std::string key;
    // The key can be longer than the word, one extra byte for each ß, so the reserve is only a
    // starting size.
    key.reserve(s.size());
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 'a' && b <= 'z')
            key += static_cast<char>(b - 'a' + 'A');
        else if (b == 0xE4 || b == 0xC4)
            key += 'A';
        else if (b == 0xF6 || b == 0xD6)
            key += 'O';
        else if (b == 0xFC || b == 0xDC)
            key += 'U';
        else if (b == 0xDF)
            key += "SS";
        else
            key += ch;
    }
    return key;
}

} // namespace

VocabularyQuiz::Picker duePairsFirst(std::vector<int> pairNumbers) {
    // The position in the list lives behind a shared pointer, so it can advance although the
    // lambda is not mutable and the picker is copied into std::function.
    auto next = std::make_shared<std::size_t>(0);
    auto random = clockPicker();
    return [pairNumbers = std::move(pairNumbers), next, random](int count) {
        while (*next < pairNumbers.size()) {
            const int pair = pairNumbers[(*next)++];
            // Numbers outside 1..count are skipped, not clamped: with count 10 the list 3, 0, 12,
            // 7 draws indexes 2 and 6, then turns random.
            if (pair >= 1 && pair <= count) return pair - 1;
        }
        return random(count);
    };
}

VocabularyQuiz::VocabularyQuiz(std::string vocPath, Picker pick)
    : file_(std::move(vocPath)), pick_(pick ? std::move(pick) : clockPicker()) {}

void VocabularyQuiz::setPicker(Picker pick) {
    if (pick) pick_ = std::move(pick);
}

void VocabularyQuiz::countLines() {
    vocLineCount_ = file_.countLines();
}

void VocabularyQuiz::drawPair() {
    const int count = pairCount();
    if (count <= 0) return;
    // The clamp keeps any picker's result inside the file: 12 from a count of 10 becomes index 9.
    const int k = std::clamp(pick_(count), 0, count - 1);
    // The whole file, read once: the other entries' words decide whether a
    // sound-alike answer is a misspelling or another term.
    dictionary_ = file_.readAll();
    drawnIndex_ = static_cast<std::size_t>(k);
    // If the file has shrunk since countLines, the index can lie past the pairs read now, and the
    // pair comes out empty.
    const VocPair pair = drawnIndex_ < dictionary_.size() ? dictionary_[drawnIndex_] : VocPair{};
    vocGerman_ = pair.german;
    vocEnglish_ = pair.english;
    germanCode_ = PhoneticCode(vocGerman_);
    englishCode_ = PhoneticCode(vocEnglish_);
    hasPair_ = true;
}

const std::string& VocabularyQuiz::askedWord() const {
    return englishToGerman_ ? vocEnglish_ : vocGerman_;
}

const std::string& VocabularyQuiz::expectedWord() const {
    return englishToGerman_ ? vocGerman_ : vocEnglish_;
}

int VocabularyQuiz::expectedCode() const {
    return englishToGerman_ ? germanCode_ : englishCode_;
}

std::vector<std::string_view> VocabularyQuiz::otherTerms() const {
    std::vector<std::string_view> terms;
    terms.reserve(dictionary_.size());
    for (std::size_t i = 0; i < dictionary_.size(); ++i) {
        // Only the drawn entry is skipped, by position; empty words, such as the missing English
        // side of an unpaired last line, are left out too.
        if (i == drawnIndex_) continue;
        const std::string& term = englishToGerman_ ? dictionary_[i].german : dictionary_[i].english;
        if (!term.empty()) terms.push_back(term);
    }
    return terms;
}

bool VocabularyQuiz::answer(std::string_view given) {
    const bool right = AnswerIsRight(given, expectedWord(), expectedCode(), otherTerms());
    ++askedCount_;
    if (right) ++rightCount_;
    // askedCount_ was just raised, so the division has a divisor of at least 1; it rounds down, 2
    // right of 3 giving 66.
    rightPercent_ = rightCount_ * 100 / askedCount_;
    return right;
}

void VocabularyQuiz::clearScore() {
    askedCount_ = 0;
    rightCount_ = 0;
    rightPercent_ = 0;
}

std::string VocabularyQuiz::scoreLine() const {
    return "Sie haben " + std::to_string(rightCount_) + " von " + std::to_string(askedCount_) +
           " bearbeiteten Fragen richtig beantwortet ! (" + std::to_string(rightPercent_) + "%)";
}

bool VocabularyQuiz::listOrder(std::string_view a, std::string_view b) {
    const auto ka = sortKey(a);
    const auto kb = sortKey(b);
    if (ka != kb) return ka < kb;
    // Keys that tie, such as those of "Abend" and "abend", fall back to the raw bytes, so equal
    // keys still get a fixed order.
    return a < b;
}

std::pair<const std::string&, const std::string&> VocabularyQuiz::sides(const VocPair& p) const {
    if (englishToGerman_) return {p.english, p.german};
    return {p.german, p.english};
}

std::vector<VocPair> VocabularyQuiz::sortedPairs() const {
    auto pairs = file_.readAll();
    std::vector<std::string> keys;
    std::vector<std::size_t> order(pairs.size());
    keys.reserve(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto [asked, expected] = sides(pairs[i]);
        // The tab joins both sides, so pairs sharing an asked word sort by the expected word, and
        // because a tab sorts below every letter, "ABEND" comes before "ABENDROT".
        keys.push_back(asked + '\t' + expected);
        order[i] = i;
    }
    // Sorting indexes stably keeps file order among identical lines, and each pair is moved only
    // once afterwards.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return listOrder(keys[a], keys[b]); });
    std::vector<VocPair> sorted;
    sorted.reserve(pairs.size());
    for (const auto i : order)
        sorted.push_back(std::move(pairs[i]));
    return sorted;
}

std::vector<std::string> VocabularyQuiz::listLines() const {
    std::vector<std::string> out;
    for (const auto& pair : sortedPairs()) {
        const auto [asked, expected] = sides(pair);
        out.push_back(asked + '\t' + expected);
    }
    return out;
}

std::vector<std::string> VocabularyQuiz::printLines() const {
    std::vector<std::string> out;
    for (const auto& pair : sortedPairs()) {
        const auto [asked, expected] = sides(pair);
        std::string line = asked;
        // Asked words shorter than 30 bytes are padded with spaces so the arrows line up in
        // Courier; a longer word is not cut and pushes its arrow to the right.
        if (line.size() < kPrintColumn) line.append(kPrintColumn - line.size(), ' ');
        line += kPrintArrow;
        line += expected;
        out.push_back(std::move(line));
    }
    return out;
}

} // namespace brelvox
