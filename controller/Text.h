#pragma once
// String helpers shared by the menu routines. Texts are Windows-1252 bytes;
// a "blank" is any character with a code below 33. Results are cut to 255
// characters, the longest string the menu routines work with.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brelvox {

constexpr std::size_t kMaxShortString = 255;

inline bool isBlank(char ch) {
    return static_cast<unsigned char>(ch) < 33;
}

std::string StripLeft(std::string_view s);
std::string StripRight(std::string_view s);
std::string StripBoth(std::string_view s);
std::string RemoveBlanks(std::string_view s);
std::string RemoveChar(std::string_view s, char ch);
std::string FillString(char ch, int n);

enum class Align { Left = 0, Centre = 1, Right = 2 };
std::string PadAlign(std::string_view s, char fill, int width, int align);

// Character positions in the rules count from 1; 0 means "not found".
std::size_t posOf(std::string_view s, char ch);

// Deletes the character at 1-based position pos and inserts ch there, the
// way a template placeholder is filled; the result is cut to maxLen.
std::string replaceAt(std::string_view s, std::size_t pos, char ch, std::size_t maxLen);

// A whole decimal number that fills the text; nothing for empty or other text.
std::optional<int> wholeNumber(std::string_view text);

// The decimal digits of the text, in order (an MMSI or a telephone number
// however it was grouped); not cut, the text is short already.
std::string digitsOf(std::string_view text);

// Case-insensitive comparison for section and key names (ASCII and the
// Latin letters of Windows-1252).
bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace brelvox
