#pragma once
// The question table as the exam window uses it: every record read once
// when the table is opened (a damaged record then fails the opening, not a
// later question), the sheet filter, the totals of a selection, and the
// one field the window writes back, ANTWORT.
#include "Dbf.h"

#include <QString>

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

namespace quenlit {

struct Question {
    QString frage; // rich text
    std::optional<QString> bereich;
    QString antwort; // rich text; empty when no answer is saved
    std::array<std::optional<QString>, 5> sw;
    QString loesung; // rich text
    std::optional<bool> nichtKurz;
    std::optional<qint64> frnr;
    std::array<std::optional<qint64>, 20> bogen; // BOGEN1..BOGEN20; null when blank or absent
    std::optional<qint64> punkte;
};

// The filter rule for list position p (0..9 the sheets, 10 the whole
// catalogue) and the simplified exam. A null BOGEN counts as 0.
bool acceptQuestion(const Question& q, int p, bool simplified);

// The key words filled without gaps from slot 1, each cut to 80 characters.
std::array<QString, 5> keyWordsOf(const Question& q);

// Key words that a right answer must contain out of n (0 for n = 0).
int requiredKeyWords(int n);

class QuestionTable {
public:
    // A question is worth at most this many points: every sheet of the
    // catalogue has 45 in all. Bounded points keep every sum in range.
    static constexpr qint64 kMaxPoints = 100;

    // Opens "ZIRIDIVUD.dbf" with its memo file in the directory. Throws
    // dbf::DbfError when a file is missing or damaged, a field the window
    // needs is missing or of the wrong type, or a question's points are
    // below 0 or above kMaxPoints.
    static QuestionTable open(const std::filesystem::path& dir);

    std::size_t size() const { return questions_.size(); }
    const Question& at(std::size_t record) const { return questions_.at(record); }

    // Record numbers of the selection, in stored order (deleted records left out).
    std::vector<std::size_t> select(int p, bool simplified) const;
    // The points of the selection; a null PUNKTE counts as 0.
    int totalPoints(const std::vector<std::size_t>& selection) const;

    // Writes the answer document into ANTWORT (empty clears it); on failure
    // the table and this copy keep the previous answer. Throws dbf::DbfError.
    void saveAnswer(std::size_t record, const QString& html);

private:
    explicit QuestionTable(dbf::Table table) : table_(std::move(table)) {}
    dbf::Table table_;
    std::vector<Question> questions_;
    std::size_t antwortField_ = 0;
};

} // namespace quenlit
