#include "RtfReader.h"

#include "Catalogue.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace quenlit {
namespace {

struct CharState {
    bool bold = false;
    bool underline = false;
    int colour = 0;
    // 24 half points is 12 pt; \fs without a usable parameter falls back to it as well.
    int halfPoints = 24;
};

struct GroupState {
    CharState chars;
    bool skip = false; // a destination we do not show
    bool colourTable = false;
    int unicodeSkip = 1; // characters that stand in for a \uN
};

// Size counts as format too, so a run is split whenever any of the four fields differs.
bool sameFormat(const RtfRun& r, const CharState& c) {
    return r.bold == c.bold && r.underline == c.underline && r.colour == c.colour &&
           r.halfPoints == c.halfPoints;
}

// These names drop their group whole, but only when the name is the first control word after an
// opening brace.
bool skippedDestination(std::string_view word) {
    static constexpr std::string_view kSkipped[] = {
        "fonttbl",   "stylesheet",       "info",    "pict",    "header",  "footer",
        "headerl",   "headerr",          "footerl", "footerr", "rsidtbl", "generator",
        "listtable", "listoverridetable"};
    for (const auto w : kSkipped)
        if (w == word) return true;
    return false;
}

} // namespace

QString RtfParagraph::text() const {
    QString t;
    for (const auto& r : runs)
        t += r.text;
    return t;
}

std::optional<RtfDocument> readRtf(std::string_view in) {
    if (in.substr(0, 5) != "{\\rtf") return std::nullopt;
    RtfDocument doc;
    RtfParagraph para;
    std::vector<GroupState> stack;
    GroupState g;
    // Components gathered until the ';' that closes a colour-table entry.
    std::array<int, 3> colour{0, 0, 0};
    int pendingSkip = 0; // characters still to drop after a \uN
    bool groupStart = false;
    bool ended = false;

    const auto addText = [&](const QString& t) {
        if (g.skip || t.isEmpty()) return;
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (para.runs.empty() || !sameFormat(para.runs.back(), g.chars))
            para.runs.push_back(RtfRun{QString(), g.chars.bold, g.chars.underline, g.chars.colour,
                                       g.chars.halfPoints});
        para.runs.back().text += t;
    };

    std::size_t i = 0;
    while (i < in.size() && !ended) {
        const char c = in[i];
        if (c == '{') {
            stack.push_back(g);
            groupStart = true;
            pendingSkip = 0;
            ++i;
            continue;
        }
        if (c == '}') {
            if (stack.empty()) return std::nullopt;
            // Restoring the saved state undoes format and skip flags set inside the group; the
            // paragraph being built is not restored, so text continues across braces.
            g = stack.back();
            stack.pop_back();
            if (stack.empty()) ended = true;
            groupStart = false;
            ++i;
            continue;
        }
        // Only the token straight after a brace may name a destination; any other character, a
        // line end included, clears this.
        const bool atGroupStart = groupStart;
        groupStart = false;
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            // In the colour table other plain characters are ignored and each ';' completes one
            // entry, so a leading ';' gives entry 0 as {0, 0, 0}.
            if (g.colourTable && c == ';') {
                doc.colours.push_back(colour);
                colour = {0, 0, 0};
            } else if (!g.colourTable) {
                addText(fromCp1252(in.substr(i, 1)));
            }
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= in.size()) return std::nullopt;
        const char s = in[i];
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            ++i;
            if (s == '\\' || s == '{' || s == '}') {
                addText(QString(QLatin1Char(s)));
            } else if (s == '\'') {
                // \'hh needs exactly two hex digits; fewer bytes or a non-hex digit rejects the
                // whole document.
                if (i + 2 > in.size()) return std::nullopt;
                const std::string hex(in.substr(i, 2));
                i += 2;
                char* end = nullptr;
                const long v = std::strtol(hex.c_str(), &end, 16);
                if (end != hex.c_str() + 2) return std::nullopt;
                const char byte = static_cast<char>(v);
                addText(fromCp1252(std::string_view(&byte, 1)));
            } else if (s == '*') {
                // \* marks the enclosing group as dropped, whatever word follows.
                g.skip = true;
            } else if (s == '~') {
                addText(QString(QChar(0xA0)));
            }
            continue;
        }
        std::size_t start = i;
        while (i < in.size() && std::isalpha(static_cast<unsigned char>(in[i])))
            ++i;
        const std::string_view word = in.substr(start, i - start);
        bool hasParam = false;
        long param = 0;
        // A parameter is an optional minus sign followed by digits; a lone '-' parses as 0.
        if (i < in.size() && (in[i] == '-' || std::isdigit(static_cast<unsigned char>(in[i])))) {
            const std::size_t p0 = i;
            ++i;
            while (i < in.size() && std::isdigit(static_cast<unsigned char>(in[i])))
                ++i;
            // Kept within int: every use of a parameter is an int.
            param = std::clamp<long>(
                std::strtol(std::string(in.substr(p0, i - p0)).c_str(), nullptr, 10), INT_MIN,
                INT_MAX);
            hasParam = true;
        }
        // One space after a control word is its delimiter, not text.
        if (i < in.size() && in[i] == ' ') ++i;

        if (atGroupStart && skippedDestination(word)) {
            g.skip = true;
        } else if (word == "colortbl") {
            g.colourTable = true;
            g.skip = true;
        } else if (g.colourTable) {
            if (word == "red") colour[0] = static_cast<int>(param);
            if (word == "green") colour[1] = static_cast<int>(param);
            if (word == "blue") colour[2] = static_cast<int>(param);
        } else if (g.skip) {
            // inside a destination nothing changes what is shown
        } else if (word == "par") {
            // A paragraph records the size in force at its \par, which gives an empty line its
            // height.
            para.halfPoints = g.chars.halfPoints;
            doc.paragraphs.push_back(para);
            para.runs.clear();
        } else if (word == "tab") {
            addText(QStringLiteral("\t"));
        } else if (word == "line") {
            addText(QStringLiteral("\n"));
        } else if (word == "b") {
            g.chars.bold = !hasParam || param != 0;
        } else if (word == "ul") {
            g.chars.underline = !hasParam || param != 0;
        } else if (word == "ulnone") {
            g.chars.underline = false;
        } else if (word == "cf") {
            // A negative or missing parameter gives the automatic colour 0.
            g.chars.colour = param > 0 ? static_cast<int>(param) : 0; // 0: the automatic colour
        } else if (word == "fs") {
            g.chars.halfPoints = hasParam && param > 0 ? static_cast<int>(param) : 24;
        } else if (word == "plain") {
            g.chars = CharState{};
        } else if (word == "pard") {
            // \pard resets tab stops and spacing of the paragraph being built, not of earlier
            // ones.
            para.tabStops.clear();
            para.spaceAfter = 0;
        } else if (word == "tx") {
            para.tabStops.push_back(static_cast<int>(param));
        } else if (word == "sa") {
            para.spaceAfter = static_cast<int>(param);
        } else if (word == "uc") {
            g.unicodeSkip = static_cast<int>(param);
        } else if (word == "u") {
            const char16_t unit = static_cast<char16_t>(param < 0 ? param + 65536 : param);
            addText(QString(QChar(unit)));
            pendingSkip = g.unicodeSkip;
        }
    }
    // Input that ran out before the outermost group closed is rejected.
    if (!ended) return std::nullopt;
    // After the document's last brace only line ends may follow.
    for (; i < in.size(); ++i)
        if (!std::isspace(static_cast<unsigned char>(in[i])) && in[i] != '\0') return std::nullopt;
    // Text after the last \par still forms a final paragraph; one with no runs is not added.
    if (!para.runs.empty()) doc.paragraphs.push_back(para);
    return doc;
}

} // namespace quenlit
