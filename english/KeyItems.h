#pragma once
// The key items of a radio message: what a rescue centre acts on, so what a
// dictation or a translation must get right whatever else it gets right.
// A message that names the wrong vessel, the wrong position or the wrong
// number of persons is useless however few words are wrong.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

enum class KeyItem {
    Identity,   // the vessel's or station's name, call sign, MMSI
    Position,   // latitude and longitude, or bearing and distance
    Time,       // a time of day (UTC)
    Nature,     // the nature of distress or urgency, the danger warned of
    Assistance, // the assistance wanted
    Persons,    // persons on board
    Channel,    // a channel
    Number,     // any other number (speed, distance, buoy, force ...)
};

// "identity", "position", ...: the name in the text file and in the output
// of the command-line checker.
std::string_view keyItemName(KeyItem item);
std::optional<KeyItem> keyItemNamed(std::string_view name);
// The German name shown in a verdict: "Position", "Art des Notfalls", ...
std::string_view keyItemTitle(KeyItem item);

// A key item as the text file marks it: the item and its wording in the
// message ("position", "54°30'N 007°15'E").
struct KeyMark {
    KeyItem item;
    std::string text;
};

// How an answer rendered a key item.
struct KeyResult {
    KeyItem item;
    std::string expected; // as the model writes it
    std::string given;    // as the learner wrote it; empty when missing
    bool right = false;
};

// The German line of a verdict for an item that is wrong:
// "Position: erwartet 54°30'N 007°15'E – geschrieben 54°50'N 007°15'E".
std::string keyVerdictLine(const KeyResult& key);

// Reads the key items of a "key:" line: "ITEM wording; ITEM wording ...".
// nullopt, with the reason in error, for an unknown item or an empty wording.
std::optional<std::vector<KeyMark>> parseKeyMarks(std::string_view line,
                                                  std::string* error = nullptr);

} // namespace brelvox::english
