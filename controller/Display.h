#pragma once
// The two-line display: screens loaded by name from the screen script
// "Option1.txt", and digit entry into "_" templates.
#include <string>
#include <string_view>
#include <vector>

namespace brelvox {

class Controller;

constexpr std::size_t kScriptLineWidth = 24; // characters of a script line that count
constexpr std::size_t kDisplayLineMax = 35;  // longest DisplayLine1/2

// The display lines of one section of a screen script, in order (all of
// them, also the invisible third and later ones). Throws FileError when the
// file cannot be read.
struct ScriptSection {
    bool found = false;
    std::vector<std::string> lines;
};
ScriptSection readScriptSection(const std::string& fileName, std::string_view sectionName);

// Memo1 line 0 or 1; any other index has no effect.
void setMemoLine(Controller& c, int index, std::string_view text);
// Both lines of Memo1 at once.
void setMemoLines(Controller& c, std::string_view line1, std::string_view line2);

void LoadMemo(Controller& c, const std::string& fileName, std::string_view sectionName);
// The usual call: the program's own "Option1.txt".
void LoadMemo(Controller& c, std::string_view sectionName);

void WriteMemoL(Controller& c, char digit, int mode);
void WriteMemoLine2(Controller& c, char digit, int mode);

void TrimmString(Controller& c);
void TrimmString2(Controller& c);

} // namespace brelvox
