#include "WordAlignment.h"

#include "PhoneticAlphabet.h"
#include "RadioWording.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brelvox::english {
namespace {

// The costs of the marks: a misspelling is a smaller fault than a wrong
// word, a wrong word smaller than a word missing and another added, and two
// swapped words one fault, not two.
constexpr int kCostMisspelt = 2;
constexpr int kCostWrong = 3;
constexpr int kCostMissing = 2;
constexpr int kCostExtra = 2;
constexpr int kCostSwapped = 2;

constexpr std::size_t kMaxTypedPerSaid = 3;
constexpr std::size_t kMaxTypedBeyond = 50;

// Edit distance with transposed neighbours counted as one edit.
int editDistance(std::string_view a, std::string_view b) {
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; ++i)
        d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j)
        d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

enum class Step {
    Right,
    JoinTyped,
    JoinExpected,
    Letters, // "dj" written for the code words "delta juliett"
    Swapped,
    Misspelt,
    Wrong,
    Missing,
    Extra
};

// The typed word is the letters of the code words said from i on.
std::size_t lettersSpelt(const std::vector<std::string>& expected, std::size_t i,
                         const std::string& typed) {
    if (typed.empty() || typed.size() > 3) return 0;
    for (char c : typed)
        if (c < 'a' || c > 'z') return 0;
    return spellsLetters(expected, i, typed) ? typed.size() : 0;
}

} // namespace

int Alignment::count(WordMark mark) const {
    return static_cast<int>(std::count_if(words.begin(), words.end(),
                                          [mark](const auto& w) { return w.mark == mark; }));
}

bool misspeltWord(std::string_view expected, std::string_view typed) {
    if (expected == typed) return false;
    if (isFigureWord(expected) && isFigureWord(typed)) return false;
    const std::size_t length = std::max(expected.size(), typed.size());
    if (std::min(expected.size(), typed.size()) < 2) return false;
    if (length <= 3) {
        // One changed letter in a short word usually makes another word
        // ("the", "she"); only letters in the wrong order are a slip.
        std::string a(expected), b(typed);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    }
    const int allowed = length <= 5 ? 1 : length <= 9 ? 2 : 3;
    return editDistance(expected, typed) <= allowed;
}

Alignment alignWords(const std::vector<std::string>& expected,
                     const std::vector<std::string>& typed, bool lettersForCode) {
    // The table grows with both lengths: text pasted far beyond what was
    // said is not aligned word by word; every word past the limit is extra.
    const std::size_t n = expected.size();
    const std::size_t m = std::min(typed.size(), kMaxTypedPerSaid * n + kMaxTypedBeyond);
    constexpr int kInf = std::numeric_limits<int>::max() / 4;
    // cost[i][j]: the cheapest marking of expected[i..] against typed[j..].
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, kInf));
    std::vector<std::vector<Step>> step(n + 1, std::vector<Step>(m + 1, Step::Right));
    cost[n][m] = 0;
    for (std::size_t i = n + 1; i-- > 0;)
        for (std::size_t j = m + 1; j-- > 0;) {
            if (i == n && j == m) continue;
            int best = kInf;
            Step bestStep = Step::Right;
            // Candidates in order of preference: on equal cost the first wins.
            const auto offer = [&](Step s, int c) {
                if (c < best) {
                    best = c;
                    bestStep = s;
                }
            };
            if (i < n && j < m && expected[i] == typed[j]) offer(Step::Right, cost[i + 1][j + 1]);
            if (i < n && j + 1 < m && expected[i] == typed[j] + typed[j + 1])
                offer(Step::JoinTyped, cost[i + 1][j + 2]);
            if (i + 1 < n && j < m && expected[i] + expected[i + 1] == typed[j])
                offer(Step::JoinExpected, cost[i + 2][j + 1]);
            if (j < m && lettersForCode)
                if (const std::size_t k = lettersSpelt(expected, i, typed[j]))
                    offer(Step::Letters, cost[i + k][j + 1]);
            if (i + 1 < n && j + 1 < m && expected[i] != expected[i + 1] &&
                expected[i] == typed[j + 1] && expected[i + 1] == typed[j])
                offer(Step::Swapped, kCostSwapped + cost[i + 2][j + 2]);
            if (i < n && j < m && misspeltWord(expected[i], typed[j]))
                offer(Step::Misspelt, kCostMisspelt + cost[i + 1][j + 1]);
            if (i < n && j < m) offer(Step::Wrong, kCostWrong + cost[i + 1][j + 1]);
            if (i < n) offer(Step::Missing, kCostMissing + cost[i + 1][j]);
            if (j < m) offer(Step::Extra, kCostExtra + cost[i][j + 1]);
            cost[i][j] = best;
            step[i][j] = bestStep;
        }

    Alignment a;
    a.maxPoints = 2 * static_cast<int>(n);
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        const std::size_t entries = a.words.size();
        const std::size_t i0 = i, j0 = j;
        switch (step[i][j]) {
        case Step::Right:
            a.words.push_back({WordMark::Right, expected[i++], typed[j++]});
            a.points += 2;
            break;
        case Step::JoinTyped:
            a.words.push_back({WordMark::Right, expected[i], typed[j] + ' ' + typed[j + 1]});
            i += 1;
            j += 2;
            a.points += 2;
            break;
        case Step::JoinExpected:
            a.words.push_back({WordMark::Right, expected[i] + ' ' + expected[i + 1], typed[j]});
            i += 2;
            j += 1;
            a.points += 4;
            break;
        case Step::Letters: {
            const std::size_t k = typed[j].size();
            std::string said = expected[i];
            for (std::size_t x = 1; x < k; ++x)
                said += ' ' + expected[i + x];
            a.words.push_back({WordMark::Right, said, typed[j++]});
            i += k;
            a.points += 2 * static_cast<int>(k);
            break;
        }
        case Step::Swapped:
            a.words.push_back({WordMark::Swapped, expected[i], typed[j]});
            a.words.push_back({WordMark::Swapped, expected[i + 1], typed[j + 1]});
            i += 2;
            j += 2;
            a.points += 2;
            break;
        case Step::Misspelt:
            a.words.push_back({WordMark::Misspelt, expected[i++], typed[j++]});
            a.points += 1;
            break;
        case Step::Wrong:
            a.words.push_back({WordMark::Wrong, expected[i++], typed[j++]});
            break;
        case Step::Missing:
            a.words.push_back({WordMark::Missing, expected[i++], {}});
            break;
        case Step::Extra:
            a.words.push_back({WordMark::Extra, {}, typed[j++]});
            a.points -= 1;
            break;
        }
        // Each entry of this step gets its place; two swapped words one each.
        const std::size_t made = a.words.size() - entries;
        for (std::size_t e = entries; e < a.words.size(); ++e) {
            auto& w = a.words[e];
            const std::size_t part = e - entries;
            w.expectedAt = i0 + (made > 1 ? part : 0);
            w.expectedCount = made > 1 ? 1 : i - i0;
            w.typedAt = j0 + (made > 1 ? part : 0);
            w.typedCount = made > 1 ? 1 : j - j0;
        }
    }
    for (std::size_t k = m; k < typed.size(); ++k) {
        a.words.push_back({WordMark::Extra, {}, typed[k], n, 0, k, 1});
        a.points -= 1;
    }
    a.points = std::max(0, a.points);
    return a;
}

} // namespace brelvox::english
