#pragma once
// One answer judged as the exercises judge it, for the command-line checker
// and the tests: the task named as on the command line ("dictation E01",
// "translation D05", "spelling spell DJ2345"), the verdict, the score, the
// key items and the word marks, and the report of them line by line.
#include "EnglishTexts.h"
#include "KeyItems.h"
#include "WordAlignment.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

struct AnswerVerdict {
    bool passed = false;
    int percent = 0;                // rounded down
    std::vector<KeyResult> keys;    // dictation and translation
    std::optional<Alignment> marks; // dictation and spelling
    std::string error;              // why the task could not be judged
};

// task: {"dictation", ID}, {"translation", ID}, {"spelling", "write"|"spell", NAME}.
AnswerVerdict judgeAnswer(const EnglishTexts& texts, const std::vector<std::string>& task,
                          std::string_view answer);

// The report, one line each:
//     verdict: pass|fail
//     score: P%
//     key: ITEM right|wrong "expected" "given"
//     mark: missing|extra|misspelt|swapped|wrong "expected" "given"
// or, for an error, error: "why". Inside quotes '"' is written '\"'.
std::string verdictReport(const AnswerVerdict& verdict);

} // namespace brelvox::english
