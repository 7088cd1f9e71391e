#include "KeyDispatch.h"

#include "Controller.h"

namespace brelvox {

bool keyIsHandled(Key) { return false; }

void dispatchKey(Controller&, Key) {}

const char* keyName(Key key) {
    static constexpr const char* kNames[] = {"SOS", "CALL", "CLR", "RST", "NEXT", "ENT", "1", "2",
                                             "3",   "4",    "5",   "6",   "7",    "8",   "9", "0"};
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kNames) ? kNames[i] : "?";
}

Key digitKey(int digit) {
    if (digit == 0) return Key::D0;
    return static_cast<Key>(static_cast<int>(Key::D1) + digit - 1);
}

} // namespace brelvox
