#pragma once
// "dict.voc": German and English terms on alternate lines, Windows-1252,
// lines ended by CR LF. A line is taken whole; there is no header and no
// comment syntax. The file is only read, and opened anew for every use, so a
// dictionary edited while the trainer is open is seen at the next question.
#include <string>
#include <vector>

namespace brelvox {

struct VocPair {
    std::string german;
    std::string english;
    bool operator==(const VocPair&) const = default;
};

class VocabularyFile {
public:
    explicit VocabularyFile(std::string path);

    const std::string& path() const { return path_; }

    // Throw FileError (naming the file) when the file cannot be read.
    int countLines() const;
    // Pair k counted from 0; a pair past the end of the file reads as empty.
    VocPair readPair(int k) const;
    // Every pair in file order. A last line without a partner comes with an
    // empty English side: the list shows it, the quiz never asks it.
    std::vector<VocPair> readAll() const;

private:
    std::vector<std::string> lines() const;

    std::string path_;
};

} // namespace brelvox
