#include "PhoneticCode.h"

#include <array>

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

bool AnswerIsRight(std::string_view answer, std::string_view expected, int expectedCode) {
    return equalsIgnoringAsciiCase(answer, expected) || PhoneticCode(answer) == expectedCode;
}

} // namespace brelvox
