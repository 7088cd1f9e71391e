#pragma once
// Reads the shipped guidance file "wie.gms" strictly, line by line as it is
// stored, so that the content checks can report a rule by file line. The
// program's own reader is lenient; these checks keep the file such that the
// lenient reading and the strict one agree.
#include <map>
#include <string>
#include <vector>

namespace brelvox::test {

struct GuideFileLine {
    int number = 0;   // 1-based line of the file
    std::string text; // without the line end, Windows-1252
};

struct GuideFileTopic {
    int topic = 0;
    GuideFileLine header;
    std::vector<GuideFileLine> lines; // between the header and its end line
    bool ended = false;               // an end line closed it
};

struct GuideFile {
    std::vector<GuideFileLine> all;
    std::vector<GuideFileLine> outside;                // lines outside every topic
    std::map<int, std::vector<GuideFileTopic>> topics; // by number, in file order
    std::vector<int> linesWithoutCrlf;
};

// Characters 3-7 of a line with the blanks taken out, as the program compares
// them with a topic name or "INDEX".
inline std::string guideNameField(const std::string& line) {
    std::string field;
    for (std::size_t i = 2; i < 7 && i < line.size(); ++i)
        if (line[i] != ' ') field += line[i];
    return field;
}

inline GuideFile readGuideFile(const std::string& bytes) {
    GuideFile f;
    std::size_t start = 0;
    int number = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string text = bytes.substr(start, end - start);
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        else
            f.linesWithoutCrlf.push_back(number);
        f.all.push_back({number, text});
        start = end + 1;
    }
    GuideFileTopic* open = nullptr;
    for (const auto& line : f.all) {
        const std::string name = guideNameField(line.text);
        if (open) {
            if (name == "INDEX") {
                open->ended = true;
                open = nullptr;
            } else {
                open->lines.push_back(line);
            }
            continue;
        }
        if (name.size() > 3 && name.starts_with("[T") && name.back() == ']') {
            const std::string digits = name.substr(2, name.size() - 3);
            if (digits.find_first_not_of("0123456789") == std::string::npos) {
                const int topic = std::stoi(digits);
                auto& list = f.topics[topic];
                list.push_back({topic, line, {}, false});
                open = &list.back();
                continue;
            }
        }
        f.outside.push_back(line);
    }
    return f;
}

} // namespace brelvox::test
