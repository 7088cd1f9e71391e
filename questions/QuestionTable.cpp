/*
 * Builds an in-memory list of questions from the DBF table and its memo file. Opening first checks
 * that every field the window reads exists with the expected type, then decodes each record once
 * into a Question. Selection passes acceptQuestion to the table's own record filter as the
 * predicate, and totals add up the points that were decoded at open.
 */
#include "QuestionTable.h"

#include "Catalogue.h"

#include <algorithm>
#include <climits>

namespace quenlit {

bool acceptQuestion(const Question& q, int p, bool simplified) {
    // Position kSheets stands for the whole catalogue, so p may run from 0 to kSheets inclusive;
    // any other value selects nothing. The simplified filter is checked before the whole-catalogue
    // case, so it also thins the whole catalogue.
    if (p < 0 || p > kSheets) return false;
    if (simplified && q.nichtKurz.value_or(false)) return false;
    if (p == kSheets) return true;
    // Example: p = 2 reads BOGEN3, and a blank value there counts as 0, which leaves the question
    // out.
    return q.bogen[static_cast<std::size_t>(p)].value_or(0) >= 1;
}

std::array<QString, 5> keyWordsOf(const Question& q) {
    std::array<QString, 5> words;
    std::size_t next = 0;
    for (const auto& sw : q.sw)
        if (sw) words[next++] = sw->left(80);
    return words;
}

int requiredKeyWords(int n) {
    static constexpr int kMinimum[] = {0, 1, 1, 2, 2, 3};
    // The array is indexed by n, so n = 4 needs 2 and n = 5 needs 3; any n outside 0..5, negatives
    // included, falls back to 3.
    return n >= 0 && n <= 5 ? kMinimum[n] : 3;
}

QuestionTable QuestionTable::open(const std::filesystem::path& dir) {
    QuestionTable t(dbf::Table::open(dir / kTableName, dir / kMemoName));
    const auto& table = t.table_;
    const auto need = [&](const std::string& name, char type) -> std::size_t {
        const auto i = table.fieldIndex(name);
        if (!i) throw dbf::DbfError("the table has no field " + name);
        const char have = table.fields()[*i].type;
        // An 'F' field is accepted where 'N' is required; no other type substitution passes.
        if (have != type && !(type == 'N' && have == 'F'))
            throw dbf::DbfError("field " + name + " has the wrong type");
        return *i;
    };
    const auto frage = need("FRAGE", 'M');
    const auto bereich = need("BEREICH", 'C');
    t.antwortField_ = need("ANTWORT", 'M');
    std::array<std::size_t, 5> sw{};
    for (int i = 0; i < 5; ++i)
        sw[i] = need("SW" + std::to_string(i + 1), 'C');
    const auto loesung = need("LOESUNG", 'M');
    const auto nichtKurz = need("NICHTKURZ", 'L');
    const auto frnr = need("FRNR", 'N');
    const auto punkte = need("PUNKTE", 'N');
    std::array<std::optional<std::size_t>, kSheetFields> bogen{};
    for (int i = 0; i < kSheetFields; ++i) {
        const auto name = "BOGEN" + std::to_string(i + 1);
        // Only the first kSheets BOGEN fields are required. The rest, up to kSheetFields, are used
        // when present, and a non-numeric one is dropped, which leaves that slot null in every
        // Question.
        bogen[i] = i < kSheets ? need(name, 'N') : table.fieldIndex(name);
        if (bogen[i] && table.fields()[*bogen[i]].type != 'N') bogen[i].reset();
    }

    const auto text = [&](std::size_t r, std::size_t f) -> std::optional<QString> {
        const auto s = table.text(r, f);
        if (!s) return std::nullopt;
        return fromCp1252(*s);
    };
    t.questions_.reserve(table.recordCount());
    for (std::size_t r = 0; r < table.recordCount(); ++r) {
        Question q;
        q.frage = htmlFromMemo(table.memo(r, frage));
        q.bereich = text(r, bereich);
        q.antwort = htmlFromMemo(table.memo(r, t.antwortField_));
        for (int i = 0; i < 5; ++i)
            q.sw[i] = text(r, sw[i]);
        q.loesung = htmlFromMemo(table.memo(r, loesung));
        q.nichtKurz = table.logical(r, nichtKurz);
        q.frnr = table.integer(r, frnr);
        for (int i = 0; i < kSheetFields; ++i)
            if (bogen[i]) q.bogen[i] = table.integer(r, *bogen[i]);
        q.punkte = table.integer(r, punkte);
        // Rejecting points outside 0..kMaxPoints here is what keeps the sums in totalPoints
        // bounded. The record number in the message counts from 1.
        if (q.punkte && (*q.punkte < 0 || *q.punkte > kMaxPoints))
            throw dbf::DbfError("PUNKTE of record " + std::to_string(r + 1) + " is " +
                                std::to_string(*q.punkte) + ", outside 0 to " +
                                std::to_string(kMaxPoints));
        t.questions_.push_back(std::move(q));
    }
    return t;
}

std::vector<std::size_t> QuestionTable::select(int p, bool simplified) const {
    return table_.select(
        [&](std::size_t r) { return acceptQuestion(questions_[r], p, simplified); });
}

int QuestionTable::totalPoints(const std::vector<std::size_t>& selection) const {
    // Each question at most kMaxPoints, and a table of at most 64 MB: the
    // sum stays far inside 64 bits; the labels need an int.
    long long total = 0;
    for (const auto r : selection)
        total += questions_.at(r).punkte.value_or(0);
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

void QuestionTable::saveAnswer(std::size_t record, const QString& html) {
    if (record >= questions_.size()) throw dbf::DbfError("no such record");
    // The memo is written before the cached copy changes, so when setMemo throws, questions_ still
    // holds the old answer.
    table_.setMemo(record, antwortField_, memoFromHtml(html));
    questions_[record].antwort = html;
}

} // namespace quenlit
