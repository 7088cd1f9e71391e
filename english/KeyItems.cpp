/*
 * Maps each key item to its file name and German title through one constant table, searched from
 * the front on every lookup. parseKeyMarks turns a "key:" line into marks by looking up each
 * entry's first word with keyItemNamed, and keyVerdictLine joins an item's title with the expected
 * and given wordings.
 */
#include "KeyItems.h"

#include <array>
#include <utility>

namespace brelvox::english {
namespace {

struct ItemNames {
    KeyItem item;
    std::string_view name;
    std::string_view title;
};

// An item left out of this table gets an empty name and title, and a name not in it is unknown to
// the parser.
constexpr std::array<ItemNames, 8> kItems = {{
    {KeyItem::Identity, "identity", "Identität"},
    {KeyItem::Position, "position", "Position"},
    {KeyItem::Time, "time", "Zeit"},
    {KeyItem::Nature, "nature", "Art des Notfalls"},
    {KeyItem::Assistance, "assistance", "Erbetene Hilfe"},
    {KeyItem::Persons, "persons", "Personen an Bord"},
    {KeyItem::Channel, "channel", "Kanal"},
    {KeyItem::Number, "number", "Zahl"},
}};

// Only blanks and tabs are taken off; a text of nothing else gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string_view keyItemName(KeyItem item) {
    for (const auto& i : kItems)
        if (i.item == item) return i.name;
    return {};
}

std::optional<KeyItem> keyItemNamed(std::string_view name) {
    for (const auto& i : kItems)
        if (i.name == name) return i.item;
    return std::nullopt;
}

std::string_view keyItemTitle(KeyItem item) {
    for (const auto& i : kItems)
        if (i.item == item) return i.title;
    return {};
}

std::string keyVerdictLine(const KeyResult& key) {
    std::string line = std::string(keyItemTitle(key.item)) + ": erwartet " + key.expected;
    // An empty given reads as missing: "Zeit: erwartet 1430 – fehlt".
    line += key.given.empty() ? " – fehlt" : " – geschrieben " + key.given;
    return line;
}

std::optional<std::vector<KeyMark>> parseKeyMarks(std::string_view line, std::string* error) {
    const auto fail = [&](std::string reason) -> std::optional<std::vector<KeyMark>> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    std::vector<KeyMark> marks;
    std::size_t start = 0;
    // Looping while start equals the size reads the text after the last ';' too. For "time 1430;"
    // the second pass finds an empty entry at the end and stops, while an empty line or ";;" in
    // the middle fails.
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(';', start), line.size());
        const std::string_view entry = trimmed(line.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) {
            if (end == line.size() && !marks.empty()) break; // a closing ';'
            return fail("empty key item");
        }
        const std::size_t blank = entry.find(' ');
        const std::string_view name = entry.substr(0, blank);
        const auto item = keyItemNamed(name);
        if (!item) return fail("unknown key item '" + std::string(name) + "'");
        const std::string_view text =
            blank == std::string_view::npos ? std::string_view() : trimmed(entry.substr(blank));
        if (text.empty()) return fail("key item '" + std::string(name) + "' without its words");
        marks.push_back({*item, std::string(text)});
    }
    return marks;
}

} // namespace brelvox::english
