/*
 * Implements the string helpers declared in Text.h: stripping and removing blanks or a character,
 * filling and aligning, 1-based search and replacement, whole-number parsing, digit extraction and
 * case-insensitive comparison. Most results pass through cut, so they never exceed kMaxShortString
 * characters; replaceAt cuts to its own maxLen instead, and digitsOf is not cut at all.
 */
#include "Text.h"

#include <algorithm>
#include <charconv>

namespace brelvox {
namespace {

std::string cut(std::string s) {
    if (s.size() > kMaxShortString) s.resize(kMaxShortString);
    return s;
}

unsigned char foldCase(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    // ASCII letters move to capitals by subtracting 32, for example 'a' (97) becomes 'A' (65).
    if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 32);
    // à..þ fold onto À..Þ, except ÷ (0xF7), which has no capital.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 32);
    return b;
}

} // namespace

std::string StripLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return cut(std::string(s.substr(i)));
}

std::string StripRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return cut(std::string(s.substr(0, n)));
}

std::string StripBoth(std::string_view s) {
    // Both steps cut, so the result holds at most 255 characters.
    return StripLeft(StripRight(s));
}

std::string RemoveBlanks(std::string_view s) {
    std::string out = StripBoth(s);
    // Blanks inside the text go too, so "12 34 5" becomes "12345".
    std::erase_if(out, isBlank);
    return out;
}

std::string RemoveChar(std::string_view s, char ch) {
    std::string out(s);
    std::erase(out, ch);
    return cut(std::move(out));
}

std::string FillString(char ch, int n) {
    if (n <= 0) return {};
    return std::string(std::min<std::size_t>(static_cast<std::size_t>(n), kMaxShortString), ch);
}

std::string PadAlign(std::string_view s, char fill, int width, int align) {
    // An empty text gives an empty result, not a line of fill characters.
    if (s.empty() || width <= 0) return {};
    const auto w = std::min<std::size_t>(static_cast<std::size_t>(width), kMaxShortString);
    // A text at least as wide as w is cut to w and gets no padding.
    if (s.size() >= w) return std::string(s.substr(0, w));
    std::string out(w, fill);
    std::size_t start = 0; // 0-based
    switch (align) {
    case 0:
        start = 0;
        break;
    case 1:
        // Here s.size() < w, so nothing underflows: with w = 10 and a 3-character text, start =
        // (10 - 3 + 1) / 2 - 1 = 3, which leaves 3 fill characters on the left and 4 on the right.
        start = (w - s.size() + 1) / 2 - 1;
        break; // the larger margin goes right
    case 2:
        start = w - s.size();
        break;
    default:
        // An unknown alignment returns only the fill characters, without the text.
        return out;
    }
    out.replace(start, s.size(), s);
    return out;
}

std::size_t posOf(std::string_view s, char ch) {
    const auto i = s.find(ch);
    // Turns the 0-based find into a 1-based position, so ':' in "ab:c" gives 3.
    return i == std::string_view::npos ? 0 : i + 1;
}

std::string replaceAt(std::string_view s, std::size_t pos, char ch, std::size_t maxLen) {
    std::string out(s);
    // A pos outside 1..size leaves the text as it is, but the cut to maxLen still applies.
    if (pos >= 1 && pos <= out.size()) out[pos - 1] = ch;
    if (out.size() > maxLen) out.resize(maxLen);
    return out;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The text must be consumed to its end: "12a" stops at 'a' and gives nothing, and so does a
    // value out of int's range. "-5" is accepted.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string digitsOf(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') out += ch;
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldCase(x) == foldCase(y);
           });
}

} // namespace brelvox
