#pragma once
// The guidance lists: for a topic, the coloured step-by-step list of what to
// press on the controller, read from the program file "wie.gms". The window
// that shows a list, and the simulator that prints it, both read it here.
//
// The file is plain text, one line cut to 50 characters. A topic starts with
// a header whose characters 3-7 hold its name ("[T7]", blanks there do not
// count) and, optionally, the window width (characters 8-10) and height
// (11-13). Each following line is a colour digit, one unused character and
// the text, until a line with "INDEX" at characters 3-7. A name that occurs
// again adds its lines to the list.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox {

class Controller;

// The colour digits of a list line; any other digit keeps the list's colour.
enum GuideColour { GuideBlack = 1, GuideRed = 2, GuideBlue = 3 };

struct GuideLine {
    int colour = 0;   // the line's colour digit, 0-9
    std::string text; // characters 3-50 of the file line, Windows-1252
    bool operator==(const GuideLine&) const = default;
};

struct GuideSize {
    int width = 0;
    int height = 0;
    bool operator==(const GuideSize&) const = default;
};

struct GuideList {
    std::vector<GuideLine> lines;
    // The window size the topic's header asks for; none keeps the window's.
    std::optional<GuideSize> size;
    // Why the list stopped early (Windows-1252); the lines read before stay.
    std::string error;
};

// The name a topic has in the file, "[T" + number + "]".
std::string guideTopicName(int topic);

// Reads one topic. A height larger than the main window's becomes the main
// window's height less 30, and the width then grows by 20 for the scroll bar.
GuideList LoadFG(std::istream& file, std::string_view topicName, int mainWindowHeight);
GuideList LoadFG(const std::string& fileName, std::string_view topicName, int mainWindowHeight);

// The topic from the program's "wie.gms".
GuideList loadGuideTopic(const Controller& c, int topic, int mainWindowHeight);

} // namespace brelvox
