#pragma once
// The controller keeps every text as Windows-1252 bytes, one byte one
// character, because every rule of the program counts characters. These two
// functions are the only crossing between that world and Unicode.
#include <string>
#include <string_view>

namespace brelvox {

std::string cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToCp1252(std::string_view text);

} // namespace brelvox
