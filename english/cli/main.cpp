// brelvox-english [--dir DIR] dictation ID
// brelvox-english [--dir DIR] translation ID
// brelvox-english [--dir DIR] spelling write|spell NAME
//
// Checks a learner's answer (UTF-8, from standard input) as the English
// exercises do, with the texts of "english.txt" in the program folder (the
// folder it is started in, or DIR), and prints the verdict, the score, the
// key items and the word marks (AnswerVerdict.h). Exit status 0 for a pass,
// 1 for a fail, 2 for an error.
#include "AnswerVerdict.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using namespace brelvox::english;

int main(int argc, char** argv) {
    std::vector<std::string> task(argv + 1, argv + argc);
    std::filesystem::path dir = ".";
    if (task.size() >= 2 && task[0] == "--dir") {
        dir = task[1];
        task.erase(task.begin(), task.begin() + 2);
    }
    const EnglishTexts texts = readEnglishTexts(dir / "english.txt");
    if (texts.messages.empty() && texts.germanTexts.empty() && !texts.errors.empty()) {
        AnswerVerdict v;
        v.error = texts.errors.front();
        std::cout << verdictReport(v);
        return 2;
    }
    const std::string answer{std::istreambuf_iterator<char>(std::cin),
                             std::istreambuf_iterator<char>()};
    const AnswerVerdict v = judgeAnswer(texts, task, answer);
    std::cout << verdictReport(v);
    return !v.error.empty() ? 2 : v.passed ? 0 : 1;
}
