// "english.txt": the texts of the English exercises.
#include "FuzzTargets.h"

#include "EnglishTexts.h"

namespace brelvox::fuzz {

void englishTexts(const std::uint8_t* data, std::size_t size) {
    // Any bytes are taken as text, without a copy.
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const auto parsed = english::parseEnglishTexts(content);
    for (const auto* list : {&parsed.messages, &parsed.germanTexts})
        for (const auto& text : *list)
            check(text.line >= 1 && static_cast<std::size_t>(text.line) <= size + 1,
                  "a text's line lies in the file");
    // Read from the file, the same texts.
    const auto path = workDir() / "english.txt";
    // The same bytes through the file reader must give as many texts of each kind.
    put(path, content);
    const auto read = english::readEnglishTexts(path);
    check(read.messages.size() == parsed.messages.size() &&
              read.germanTexts.size() == parsed.germanTexts.size(),
          "the file reads as its content parses");
}

} // namespace brelvox::fuzz
