/*
 * Reads one topic's guidance list out of the text of "wie.gms". The file overload loads the whole
 * file within a size limit and passes its text to the stream overload. That overload scans for
 * every header line naming the topic, takes the optional window size from it, and collects
 * colour-digit lines up to the next INDEX line. Each line is first stripped of a trailing carriage
 * return and cut to 50 characters. Errors are German Windows-1252 text, and the file overload
 * prefixes them with the file's base name.
 */
#include "Guidance.h"

#include "Controller.h"
#include "Text.h"

#include "Cp1252.h"
#include "SafeFile.h"

#include <istream>
#include <sstream>

namespace brelvox {

namespace {

// Every line read is cut to this length, so the text of a list line is at most characters 3-50.
constexpr std::size_t kLineLength = 50;

// Characters from..from+count-1 (1-based), as far as the line reaches.
std::string_view field(std::string_view line, std::size_t from, std::size_t count) {
    // Returns empty when the line ends before from. substr shortens the result when fewer than
    // count characters follow, so a 9-character line gives characters 8-9 for field(line, 8, 3).
    if (line.size() < from) return {};
    return line.substr(from - 1, count);
}

// A size field: digits, blanks around them allowed.
std::optional<int> number(std::string_view s) {
    // Blanks anywhere are dropped, so " 1 2" reads as 12. An all-blank field has no number, and
    // any other non-digit makes the whole field fail.
    const std::string digits = RemoveChar(s, ' ');
    if (digits.empty()) return std::nullopt;
    int n = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + (ch - '0');
    }
    return n;
}

bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // The carriage return of a CRLF line is dropped before the cut, so it never counts toward the
    // 50 characters or ends up in the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kLineLength) line.resize(kLineLength);
    return true;
}

} // namespace

std::string guideTopicName(int topic) {
    return "[T" + std::to_string(topic) + "]";
}

GuideList LoadFG(std::istream& file, std::string_view topicName, int mainWindowHeight) {
    GuideList list;
    std::string line;
    int lineNo = 0;
    while (readLine(file, line)) {
        ++lineNo;
        // Header names are compared with all blanks removed. Lines of other topics, their list
        // lines included, are passed over here.
        if (RemoveChar(field(line, 3, 5), ' ') != topicName) continue;

        // A blank width keeps the window's size.
        if (!RemoveChar(field(line, 8, 3), ' ').empty()) {
            const auto width = number(field(line, 8, 3));
            const auto height = number(field(line, 11, 3));
            if (!width || !height) {
                // Only the first bad size is reported; the topic's lines are still read after it.
                if (list.error.empty())
                    list.error = "Zeile " + std::to_string(lineNo) + " (Thema " +
                                 std::string(topicName) +
                                 "): die Fenstergr\xF6\xDF"
                                 "e ist keine Zahl: \"" +
                                 line + "\"";
            } else if (*height > mainWindowHeight) {
                // Example: width 300 and height 700 in a 600-pixel main window give 320 by 570.
                list.size = GuideSize{*width + 20, mainWindowHeight - 30};
            } else {
                list.size = GuideSize{*width, *height};
            }
        }

        // A topic without its end line ends with the file.
        while (readLine(file, line)) {
            ++lineNo;
            // The end line is matched exactly, without removing blanks, and before the colour
            // digit is checked, so its first character may be anything.
            if (field(line, 3, 5) == "INDEX") break;
            if (line.empty() || line[0] < '0' || line[0] > '9') {
                // What was read so far stays shown; the rest is not trusted.
                list.error = "Zeile " + std::to_string(lineNo) + " (Thema " +
                             std::string(topicName) +
                             "): die Zeile beginnt nicht mit einer Farbziffer: \"" + line + "\"";
                // This error replaces any size error recorded earlier.
                return list;
            }
            // A line of one or two characters gets an empty text.
            list.lines.push_back({line[0] - '0', std::string(field(line, 3, kLineLength))});
        }
    }
    return list;
}

// The guidance lists fill some tens of kilobytes.
constexpr std::uint64_t kGuideFileLimit = 1u << 20;

GuideList LoadFG(const std::string& fileName, std::string_view topicName, int mainWindowHeight) {
    const FileText text = readFileSafely(fileName, kGuideFileLimit);
    if (!text.ok()) {
        GuideList list;
        list.error = text.refused() ? utf8ToCp1252(text.message(fileName))
                                    : "Datei nicht gefunden: " + fileName;
        return list;
    }
    std::istringstream file(text.text);
    auto list = LoadFG(file, topicName, mainWindowHeight);
    if (!list.error.empty()) {
        const auto slash = fileName.find_last_of("/\\");
        // Only the base name after the last '/' or '\' is prefixed, so for a file in some folder
        // the error starts "wie.gms, Zeile ...".
        list.error.insert(0, fileName.substr(slash == std::string::npos ? 0 : slash + 1) + ", ");
    }
    return list;
}

GuideList loadGuideTopic(const Controller& c, int topic, int mainWindowHeight) {
    return LoadFG(c.file("wie.gms"), guideTopicName(topic), mainWindowHeight);
}

} // namespace brelvox
