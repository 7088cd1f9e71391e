/*
 * Reads named sections of a line-based screen script and keeps the two panel display lines and
 * their working copies, DisplayLine1 and DisplayLine2, in step. LoadMemo clears the panel display,
 * reads one section through readScriptSection, and copies that section's first two lines to both
 * the panel and the working copies. WriteMemoL and WriteMemoLine2 then put a typed digit into the
 * first "_" of a working copy, keep its place in TemplatePos, and push both copies back to the
 * panel through setMemoLine. TrimmString and TrimmString2 shape IniValue for a display line.
 */
#include "Display.h"

#include "Controller.h"
#include "Errors.h"
#include "Text.h"

#include "SafeFile.h"

#include <sstream>

namespace brelvox {
namespace {

// The screens fill a few kilobytes; a larger file is no screen script.
constexpr std::uint64_t kScriptFileLimit = 1u << 20;

std::string cut(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, n));
}

} // namespace

ScriptSection readScriptSection(const std::string& fileName, std::string_view sectionName) {
    // The size limit is passed to readFileSafely. A refused read throws with the message
    // readFileSafely gives, converted to CP1252; any other failure throws the generic
    // unreadable-file text.
    const FileText file = readFileSafely(fileName, kScriptFileLimit);
    if (file.refused()) throw FileError(utf8ToCp1252(file.message(fileName)));
    if (!file.ok()) throw FileError(fileErrorText(fileName, "kann nicht gelesen werden."));
    std::istringstream in(file.text);
    ScriptSection result;
    std::string line;
    bool inSection = false;
    // Each line is cut to 24 characters before it is compared, so a header longer than that never
    // matches. A line equal to the header starts collecting, or starts it again after an INDEX, so
    // a header that occurs twice collects the lines of both sections.
    while (std::getline(in, line)) {
        // A trailing carriage return is dropped, so a script saved with CRLF line ends compares
        // the same as one with LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kScriptLineWidth) line.resize(kScriptLineWidth);
        if (!inSection) {
            if (line == sectionName) {
                inSection = true;
                result.found = true;
            }
            continue;
        }
        if (line == "INDEX") {
            inSection = false;
            continue;
        }
        result.lines.push_back(line);
    }
    // A hard stream error is checked only after the loop, so lines read before it are discarded
    // along with the throw.
    if (in.bad()) throw FileError(fileErrorText(fileName, "kann nicht gelesen werden."));
    // A section cut short by the end of the file shows the lines read so far.
    return result;
}

void setMemoLine(Controller& c, int index, std::string_view text) {
    if (index < 0 || index > 1) return;
    c.panel.display[static_cast<std::size_t>(index)] = std::string(text);
}

void setMemoLines(Controller& c, std::string_view line1, std::string_view line2) {
    setMemoLine(c, 0, line1);
    setMemoLine(c, 1, line2);
}

void LoadMemo(Controller& c, const std::string& fileName, std::string_view sectionName) {
    // The display is cleared before the file is opened: a missing script
    // leaves it empty, and the working copies keep their old values.
    c.panel.display = {std::string(), std::string()};
    const auto section = readScriptSection(fileName, sectionName);
    // A section with fewer than two lines leaves the remaining line empty, and lines after the
    // second are not shown.
    for (std::size_t i = 0; i < section.lines.size() && i < 2; ++i)
        c.panel.display[i] = section.lines[i];
    // The working copies now show the new screen, so the digit entry works on its templates.
    c.state.DisplayLine1 = cut(c.panel.display[0], kDisplayLineMax);
    c.state.DisplayLine2 = cut(c.panel.display[1], kDisplayLineMax);
}

void LoadMemo(Controller& c, std::string_view sectionName) {
    LoadMemo(c, c.file("Option1.txt"), sectionName);
}

void WriteMemoL(Controller& c, char digit, int mode) {
    auto& s = c.state;
    const auto pos1 = posOf(s.DisplayLine1, '_');
    s.TemplatePos = static_cast<std::uint8_t>(pos1);
    if (pos1 != 0) {
        if (mode == 0) {
            if (pos1 == 13) {
                // The hemisphere place of a latitude: 2 is north, 8 is south.
                if (digit == '2')
                    s.DisplayLine1 = replaceAt(s.DisplayLine1, 13, 'N', kDisplayLineMax);
                else if (digit == '8')
                    s.DisplayLine1 = replaceAt(s.DisplayLine1, 13, 'S', kDisplayLineMax);
            } else {
                s.DisplayLine1 = replaceAt(s.DisplayLine1, pos1, digit, kDisplayLineMax);
            }
        } else if (mode == 1) {
            // "hh:mm" with the hours at 11-12 and the minutes at 14-15.
            bool accept = false;
            // The hours' tens are at place 11 (index 10). On a shorter line they read as blank, so
            // every units digit is refused. With "   time:  2_:__ UTC", place 12 takes only 0-3,
            // so "23" is accepted and "24" is not.
            const char tens = s.DisplayLine1.size() >= 11 ? s.DisplayLine1[10] : ' ';
            switch (pos1) {
            case 11:
                accept = digit >= '0' && digit <= '2';
                break;
            case 12:
                accept = (tens == '0' || tens == '1') ? (digit >= '0' && digit <= '9')
                         : tens == '2'                ? (digit >= '0' && digit <= '3')
                                                      : false;
                break;
            case 14:
                accept = digit >= '0' && digit <= '5';
                break;
            case 15:
                accept = digit >= '0' && digit <= '9';
                break;
            // Any other place, such as the colon at 13, refuses every digit.
            default:
                break;
            }
            if (accept) {
                s.DisplayLine1 = replaceAt(s.DisplayLine1, pos1, digit, kDisplayLineMax);
                // EntryCount counts only accepted digits, which is what CLR in the time step uses
                // to find the place to reopen.
                ++s.EntryCount;
            }
        }
    } else {
        const auto pos2 = posOf(s.DisplayLine2, '_');
        s.TemplatePos = static_cast<std::uint8_t>(pos2);
        if (pos2 == 13) {
            // The hemisphere place of a longitude: 4 is west, 6 is east.
            if (digit == '4')
                s.DisplayLine2 = replaceAt(s.DisplayLine2, 13, 'W', kDisplayLineMax);
            else if (digit == '6')
                s.DisplayLine2 = replaceAt(s.DisplayLine2, 13, 'E', kDisplayLineMax);
        } else if (pos2 != 0) {
            s.DisplayLine2 = replaceAt(s.DisplayLine2, pos2, digit, kDisplayLineMax);
        }
    }
    setMemoLine(c, 0, s.DisplayLine1);
    setMemoLine(c, 1, s.DisplayLine2);
}

void WriteMemoLine2(Controller& c, char digit, int mode) {
    auto& s = c.state;
    if (mode == 0) {
        const auto pos = posOf(s.DisplayLine2, '_');
        s.TemplatePos = static_cast<std::uint8_t>(pos);
        if (pos != 0) s.DisplayLine2 = replaceAt(s.DisplayLine2, pos, digit, kDisplayLineMax);
    } else if (mode == 1) {
        // Corrects the digit entered last; a position outside the line changes nothing.
        if (s.TemplatePos >= 1 && s.TemplatePos <= s.DisplayLine2.size())
            s.DisplayLine2 = replaceAt(s.DisplayLine2, s.TemplatePos, digit, kDisplayLineMax);
    }
    setMemoLine(c, 1, s.DisplayLine2);
}

// Right-aligns IniValue in 12 characters by padding with spaces at the front, and cuts it to 80.
// For example, "sinking" becomes five spaces followed by "sinking".
void TrimmString(Controller& c) {
    auto& v = c.state.IniValue;
    if (v.size() < 12) v.insert(0, 12 - v.size(), ' ');
    if (v.size() > 80) v.resize(80);
}

void TrimmString2(Controller& c) {
    // Only an exact match of the whole value is shortened, e.g. "fire, explosion" becomes "fire,
    // expl"; any other value is left as it is.
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"fire, explosion", "fire, expl"},   {"danger of capsizing", "capsizing"},
        {"disabled and adrift", "disabled"}, {"abandoning ship", "abandoning"},
        {"person over board", "over board"},
    };
    for (const auto& [longForm, shortForm] : kShort) {
        if (c.state.IniValue == longForm) {
            c.state.IniValue = std::string(shortForm);
            return;
        }
    }
}

} // namespace brelvox
