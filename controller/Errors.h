#pragma once
// Errors raised inside a key or timer handler. The one runner of handlers
// catches them, shows the text once, and the rest of that handler does not run.
#include "Cp1252.h"
#include "SafeFile.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brelvox {

// A program file could not be read or written; the text names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of a file error as the core keeps every text, in Windows-1252:
// "Die Datei "<path>" <what>". The path comes from the system (UTF-8) and is
// converted here; what is the program's own Windows-1252 text.
inline std::string fileErrorText(std::string_view path, std::string_view what) {
    std::string text = "Die Datei \"" + utf8ToCp1252(path) + "\" ";
    text += what;
    return text;
}

// The system's reason for an error number, in Windows-1252: the common ones
// in German, the rest as the system gives them (UTF-8, in the language of
// its locale).
inline std::string systemReason(int error) {
    return utf8ToCp1252(germanSystemReason(error));
}

// A value outside its allowed range (the tone generator's limits).
class RangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brelvox
