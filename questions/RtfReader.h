#pragma once
// A reader for the rich text the module writes itself (the report): groups,
// paragraphs with their tab stops and space after, bold, underline, colour
// and size, tabs, \'hh and \uN characters. Destinations it has no use for
// (fonts, styles, information, anything marked \*) are skipped. It is not a
// reader for arbitrary RTF, and need not be.
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace quenlit {

struct RtfRun {
    QString text;
    bool bold = false;
    bool underline = false;
    int colour = 0;      // index into RtfDocument::colours; 0 is the automatic colour
    int halfPoints = 24; // font size in half points
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    std::vector<int> tabStops; // twips
    int spaceAfter = 0;        // twips
    int halfPoints = 24;       // size of the paragraph mark: the height of an empty line
    QString text() const;
};

struct RtfDocument {
    std::vector<std::array<int, 3>> colours; // red, green, blue; entry 0 the automatic colour
    std::vector<RtfParagraph> paragraphs;
};

// Nothing when the bytes are not an RTF document or its groups do not close.
std::optional<RtfDocument> readRtf(std::string_view bytes);

} // namespace quenlit
