#pragma once
// Errors raised inside a key or timer handler. The one runner of handlers
// catches them, shows the text once, and the rest of that handler does not run.
#include <stdexcept>
#include <string>

namespace brelvox {

// A program file could not be read or written; the text names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value outside its allowed range (the tone generator's limits).
class RangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brelvox
