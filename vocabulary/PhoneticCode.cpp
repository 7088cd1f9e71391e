#include "PhoneticCode.h"

#include "TextFold.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace brelvox {

int LetterIndex(char c) {
    // Clearing bit 5 upper-cases a..z and also ä ö ü (0xE4 0xF6 0xFC become
    // Ä Ö Ü); the four characters between Z and the underscore are not letters.
    const int u = static_cast<unsigned char>(c) & ~0x20;
    switch (u) {
    case '[':
    case '\\':
    case ']':
    case '^':
        return 0;
    case 0xC4: // Ä
        return 27;
    case 0xD6: // Ö
        return 28;
    case 0xDC: // Ü
        return 29;
    case 0xDF: // ß
        return 30;
    default:
        break;
    }
    const int index = u - 64;
    return index >= 1 && index <= 30 ? index : 0;
}

int LetterDigit(int letterIndex) {
    // One digit per letter index; the first is for index 0 (no letter).
    //                                       .ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß
    static constexpr std::string_view kDigits = "0012301200224550126230102020002";
    if (letterIndex < 0 || letterIndex >= static_cast<int>(kDigits.size())) return 0;
    return kDigits[static_cast<std::size_t>(letterIndex)] - '0';
}

int PhoneticCode(std::string_view word) {
    if (word.empty()) return 0;
    static constexpr std::array<int, 4> kPlace = {4096, 256, 16, 1};
    int code = LetterIndex(word.front()) * 65536;
    int remembered = 0;
    std::size_t placed = 0;
    for (std::size_t i = 1; i < word.size() && placed < kPlace.size(); ++i) {
        const int d = LetterDigit(LetterIndex(word[i]));
        if (d == 0 || d == remembered) continue;
        remembered = d;
        code += d * kPlace[placed++];
    }
    return code;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto upper = [](char ch) {
        return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

namespace {

// Windows-1252 text as UTF-8 for the shared folding; the signs of 0x80 to
// 0x9F (no letters a learner types here) become blanks.
std::string utf8Of(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (const char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            out += ' ';
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// The same word once case, the German letters written out (ue for ü, ss
// for ß) and punctuation are folded away.
bool sameWhenFolded(std::string_view answer, std::string_view expected) {
    const std::string given = foldText(utf8Of(answer));
    return !given.empty() && given == foldText(utf8Of(expected));
}

} // namespace

bool AnswerIsRight(std::string_view answer, std::string_view expected, int expectedCode) {
    return equalsIgnoringAsciiCase(answer, expected) || sameWhenFolded(answer, expected) ||
           PhoneticCode(answer) == expectedCode;
}

namespace {

// Windows-1252 letters folded to upper case: a..z and the accented small
// letters (0xE0..0xFE but the division sign) lose bit 5. ß stays.
char foldCase(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b & ~0x20);
    return ch;
}

std::string folded(std::string_view word) {
    std::string out(word);
    std::transform(out.begin(), out.end(), out.begin(), foldCase);
    return out;
}

// Letters to insert, delete or replace to turn one word into the other.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

bool AnswerIsRight(std::string_view answer, std::string_view expected, int expectedCode,
                   const std::vector<std::string_view>& otherTerms) {
    if (equalsIgnoringAsciiCase(answer, expected) || sameWhenFolded(answer, expected)) return true;
    if (PhoneticCode(answer) != expectedCode) return false;
    const std::string given = folded(answer);
    const std::string right = folded(expected);
    const std::size_t toRight = editDistance(given, right);
    for (const std::string_view term : otherTerms) {
        const std::string other = folded(term);
        if (other == right) continue;
        if (other == given) return false;
        if (PhoneticCode(term) == expectedCode && editDistance(given, other) < toRight)
            return false;
    }
    return true;
}

} // namespace brelvox
