// The vocabulary trainer's reader of "dict.voc", with the quiz over it.
#include "FuzzTargets.h"

#include "VocabularyQuiz.h"

#include <string>

namespace brelvox::fuzz {

void vocabulary(const std::uint8_t* data, std::size_t size) {
    const auto path = workDir() / "dict.voc";
    put(path, {reinterpret_cast<const char*>(data), size});
    // The draws come from the input too, so they reach every pair.
    std::size_t next = 0;
    VocabularyQuiz quiz(path.string(),
                        [&](int count) { return size ? data[next++ % size] % count : 0; });
    quiz.countLines();
    const auto all = quiz.file().readAll();
    check(all.size() == static_cast<std::size_t>(quiz.VocLineCount() + 1) / 2,
          "the pairs are the lines taken two at a time");
    for (const auto& p : all)
        check(p.german.find('\n') == std::string::npos && p.english.find('\n') == std::string::npos,
              "a word never holds a line end");
    for (int round = 0; round < 4; ++round) {
        quiz.setEnglishToGerman(round & 1);
        quiz.drawPair();
        if (!quiz.hasPair()) break;
        quiz.expectedCode();
        quiz.answer(round < 2 ? quiz.expectedWord() : quiz.askedWord());
    }
    check(quiz.RightCount() <= quiz.AskedCount(), "no more right answers than questions");
    // Sorting with a comparator that is not a strict order would run wild.
    check(quiz.printLines().size() == quiz.listLines().size(),
          "the printout has a line per list line");
}

} // namespace brelvox::fuzz
