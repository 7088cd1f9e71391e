/*
 * Holds the logic of the multiple-choice sheet. It loads the answer choices and joins them to the
 * question table, draws a sheet spread over the areas, shuffles answer order, scores, and maps
 * keys. ChoiceRun is the timed exam: it draws its items once at construction, drives the countdown
 * and warnings through its timers, and hands the result to the report via reportInput.
 * ChoicePractice walks one area as a queue and puts each wrongly answered question back at the
 * end. In every item, order maps shown positions to stored answers, and stored answer 0 is the
 * right one.
 */
#include "ChoiceSheet.h"

#include "Catalogue.h"
#include "Dbf.h"
#include "ExamRun.h"
#include "ExamTexts.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <numeric>

namespace quenlit {

QString plainTextOf(const QString& html) {
    QString text = html;
    // Paragraph ends and line breaks become newlines before the tags are stripped, so
    // "<p>a</p><p>b</p>" ends up as "a\nb" after trimming.
    static const QRegularExpression paragraphEnd(QStringLiteral("</p\\s*>|<br\\s*/?>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.replace(paragraphEnd, QStringLiteral("\n"));
    text.remove(tag);
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    QString out;
    qsizetype from = 0;
    // Numeric references are decoded here because memo text keeps every non-ASCII character as
    // one. A zero or out-of-range number is dropped.
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const uint cp = m.captured(1).toUInt();
        out += cp > 0 && cp < 0x110000
                   ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1)
                   : QString();
        from = m.capturedEnd();
    }
    out += text.mid(from);
    out.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // &amp; is replaced last, so "&amp;lt;" becomes the literal "&lt;" and not "<".
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out.trimmed();
}

std::optional<std::vector<ChoiceQuestion>> loadChoiceQuestions(const QuestionTable& table,
                                                               const std::filesystem::path& dir) {
    const auto path = dir / kChoiceTableName;
    std::error_code ec;
    // A missing choice table gives nullopt, meaning the sheet is unavailable. This differs from a
    // table that matches no question, which gives an empty vector.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const dbf::Table choices = dbf::Table::open(path, dir / "ZIRIAUSW.DBT");
    std::array<std::size_t, 1 + kWrongChoices> field{};
    const char* names[] = {"RICHTIG", "FALSCH1", "FALSCH2", "FALSCH3"};
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto f = choices.fieldIndex(names[i]);
        if (!f) throw dbf::DbfError(std::string("the answer choices lack the field ") + names[i]);
        field[i] = *f;
    }
    const auto frnrField = choices.fieldIndex("FRNR");
    if (!frnrField) throw dbf::DbfError("the answer choices lack the field FRNR");

    std::map<qint64, std::array<QString, kChoiceAnswers>> byNumber;
    // Every record is taken. One without a FRNR is skipped, and a later record with the same
    // number replaces an earlier one.
    for (const std::size_t r : choices.select([](std::size_t) { return true; })) {
        const auto nr = choices.integer(r, *frnrField);
        if (!nr) continue;
        std::array<QString, kChoiceAnswers> answers;
        bool complete = true;
        for (std::size_t i = 0; i < field.size(); ++i) {
            const auto t = choices.text(r, field[i]);
            if (t) answers[i] = fromCp1252(*t).trimmed();
            // A blank answer would stand on the sheet as an empty choice:
            // such a question is not asked.
            if (!t || answers[i].isEmpty()) complete = false;
        }
        if (complete) byNumber[*nr] = answers;
    }
    std::vector<ChoiceQuestion> out;
    // Questions come out in table order, and only those present in both tables. Their texts are
    // reduced to plain text for the sheet.
    for (std::size_t r = 0; r < table.size(); ++r) {
        const Question& q = table.at(r);
        if (!q.frnr) continue;
        const auto it = byNumber.find(*q.frnr);
        if (it == byNumber.end()) continue;
        ChoiceQuestion c;
        c.frnr = static_cast<int>(*q.frnr);
        c.bereich = q.bereich.value_or(QString());
        c.frage = plainTextOf(q.frage);
        c.loesung = plainTextOf(q.loesung);
        c.answers = it->second;
        out.push_back(std::move(c));
    }
    // BEREICHID is not part of the window's question record; areas are
    // told apart by their names, numbered in order of first appearance.
    std::map<QString, int> areaIds;
    for (auto& c : out) {
        // emplace keeps the number of a name already seen, so areas met as A, B, A get 1, 2, 1.
        const auto [it, fresh] = areaIds.emplace(c.bereich, static_cast<int>(areaIds.size()) + 1);
        c.bereichId = it->second;
    }
    return out;
}

std::vector<std::size_t> drawChoiceSheet(const std::vector<ChoiceQuestion>& pool,
                                         ChoiceRandom& random, int count) {
    std::map<int, std::vector<std::size_t>> areas; // area -> pool positions
    for (std::size_t i = 0; i < pool.size(); ++i)
        areas[pool[i].bereichId].push_back(i);
    const std::size_t total = pool.size();
    // A negative count draws nothing, and a count above the pool size draws the whole pool.
    const std::size_t want =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), total);
    if (want == 0) return {};

    // Shares by size, largest remainders first; then every empty share that
    // the count still allows takes one from the largest share.
    struct Share {
        int area;
        std::size_t size, quota, remainder;
    };
    std::vector<Share> shares;
    std::size_t given = 0;
    for (const auto& [area, members] : areas) {
        // Example: a pool of 10 with areas of 5, 3 and 2, and want 4. The exact values are 20, 12
        // and 8, giving quotas 2, 1, 0 and remainders 0, 2, 8. So given is 3, and the last place
        // goes to the area of 2, which has the largest remainder.
        const std::size_t exact = want * members.size();
        shares.push_back({area, members.size(), exact / total, exact % total});
        given += exact / total;
    }
    std::vector<std::size_t> byRemainder(shares.size());
    std::iota(byRemainder.begin(), byRemainder.end(), 0);
    // stable_sort keeps ties in area-id order, because the map yields the shares by ascending id.
    std::stable_sort(byRemainder.begin(), byRemainder.end(), [&](std::size_t a, std::size_t b) {
        return shares[a].remainder > shares[b].remainder;
    });
    // Cycles through the shares until the count is met, skipping any share already as large as its
    // area. want never exceeds the pool, so the loop ends.
    for (std::size_t k = 0; given < want; k = (k + 1) % byRemainder.size()) {
        auto& s = shares[byRemainder[k]];
        if (s.quota < s.size) {
            ++s.quota;
            ++given;
        }
    }
    // Only when there are at least as many places as areas can each area get one. Each area still
    // at zero takes one place from the current largest quota, so the total stays at want.
    if (want >= shares.size()) {
        for (auto& s : shares) {
            if (s.quota > 0) continue;
            auto largest =
                std::max_element(shares.begin(), shares.end(),
                                 [](const Share& a, const Share& b) { return a.quota < b.quota; });
            --largest->quota;
            s.quota = 1;
        }
    }

    std::vector<std::size_t> drawn;
    for (const auto& s : shares) {
        std::vector<std::size_t> members = areas[s.area];
        // A partial Fisher-Yates shuffle: the first quota places are the draw.
        for (std::size_t i = 0; i < s.quota; ++i)
            std::swap(members[i], members[i + random.below(members.size() - i)]);
        members.resize(s.quota);
        // Within each area the drawn questions return to pool order, and the areas follow in id
        // order, so the sheet is grouped by area.
        std::sort(members.begin(), members.end());
        drawn.insert(drawn.end(), members.begin(), members.end());
    }
    return drawn;
}

int ChoiceItem::rightPosition() const {
    // Gives the shown position of stored answer 0. Items here get their order from shuffledOrder,
    // which holds each of 0..3 exactly once.
    return static_cast<int>(std::find(order.begin(), order.end(), 0) - order.begin());
}

std::array<int, kChoiceAnswers> shuffledOrder(ChoiceRandom& random) {
    std::array<int, kChoiceAnswers> order{0, 1, 2, 3};
    // Fisher-Yates from the back: position i swaps with one of 0..i, so any of the 24 orders can
    // result.
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[random.below(i + 1)]);
    return order;
}

ChoiceScore scoreOf(const std::vector<ChoiceItem>& items) {
    ChoiceScore s;
    for (const auto& item : items) {
        if (item.chosen < 0)
            ++s.unanswered;
        else if (item.right())
            ++s.right;
        else
            ++s.wrong;
    }
    return s;
}

std::optional<ChoiceKey> choiceKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_1:
    case Qt::Key_A:
        return ChoiceKey::Answer1;
    case Qt::Key_2:
    case Qt::Key_B:
        return ChoiceKey::Answer2;
    case Qt::Key_3:
    case Qt::Key_C:
        return ChoiceKey::Answer3;
    case Qt::Key_4:
    case Qt::Key_D:
        return ChoiceKey::Answer4;
    case Qt::Key_Up:
        return ChoiceKey::Up;
    case Qt::Key_Down:
        return ChoiceKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ChoiceKey::Enter;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        return ChoiceKey::Forward;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        return ChoiceKey::Back;
    default:
        return std::nullopt;
    }
}

std::optional<int> markAfter(ChoiceKey key, int marked) {
    switch (key) {
    case ChoiceKey::Answer1:
    case ChoiceKey::Answer2:
    case ChoiceKey::Answer3:
    case ChoiceKey::Answer4:
        // Relies on Answer1..Answer4 being consecutive enumerators; for example, Answer3 gives
        // mark 2.
        return static_cast<int>(key) - static_cast<int>(ChoiceKey::Answer1);
    case ChoiceKey::Up:
        // Up and Down wrap. From no mark (-1) or the top, Up goes to 3. From no mark or the
        // bottom, Down goes to 0.
        return marked <= 0 ? kChoiceAnswers - 1 : marked - 1;
    case ChoiceKey::Down:
        return marked < 0 || marked >= kChoiceAnswers - 1 ? 0 : marked + 1;
    default:
        return std::nullopt;
    }
}

// ---- The exam form ----

ChoiceRun::ChoiceRun(const std::vector<ChoiceQuestion>& pool, std::uint32_t seed, bool noTimeLimit,
                     bool warnings, std::function<void(int)> sound)
    : pool_(pool), noTimeLimit_(noTimeLimit), warnings_(warnings), sound_(std::move(sound)) {
    // The seed fixes both the drawn questions and each item's answer order, so a run can be
    // repeated from its seed.
    ChoiceRandom random(seed);
    for (const std::size_t q : drawChoiceSheet(pool, random))
        items_.push_back(ChoiceItem{q, shuffledOrder(random), -1});
    timers.setInterval(ExamTimer::Timer1, 1000);
    timers.setInterval(ExamTimer::Timer2, 5000);
    // Timer1 is the one-second countdown. Timer2 is a five-second delay that clears a warning and
    // then stops itself.
    timers.setDispatcher([this](ExamTimer t) {
        if (t == ExamTimer::Timer1) {
            tick();
        } else if (t == ExamTimer::Timer2) {
            // A warning goes after five seconds; the expiry notice stays.
            timers.stop(ExamTimer::Timer2);
            if (!expired_) panel.noticeText.clear();
        }
    });
    if (!noTimeLimit_) {
        panel.timeText = minutesLeftText(kChoiceMinutes, 0);
        timers.start(ExamTimer::Timer1);
    }
    if (items_.empty()) panel.answering = false;
}

void ChoiceRun::tick() {
    if (finished_ || expired_) return;
    --remaining_;
    panel.timeText = minutesLeftText(remaining_ / 60, remaining_ % 60);
    // Warnings fire only on the exact seconds when 10:00 and 5:00 remain. Sounds 1, 2 and 3 mark
    // ten minutes, five minutes and the end.
    if (remaining_ == 10 * 60 && warnings_)
        warning(10);
    else if (remaining_ == 5 * 60 && warnings_)
        warning(5);
    else if (remaining_ <= 0) {
        // Time is up: the sheet is scored as it stands, unanswered
        // questions count as errors.
        expired_ = true;
        panel.answering = false;
        panel.noticeText = kExpiredText;
        timers.stop(ExamTimer::Timer1);
        if (sound_) sound_(3);
    }
}

void ChoiceRun::warning(int minutes) {
    panel.noticeText = endWarningText(minutes);
    if (sound_) sound_(minutes == 10 ? 1 : 2);
    timers.start(ExamTimer::Timer2);
}

void ChoiceRun::choose(int shownPosition) {
    // Choices are ignored once answering is off, after expiry or finishing, so the sheet stays as
    // it was scored.
    if (!panel.answering || shownPosition < 0 || shownPosition >= kChoiceAnswers) return;
    items_.at(cursor_).chosen = shownPosition;
}

void ChoiceRun::forward() {
    if (cursor_ + 1 < items_.size()) ++cursor_;
}

void ChoiceRun::back() {
    if (cursor_ > 0) --cursor_;
}

void ChoiceRun::goTo(std::size_t index) {
    if (index < items_.size()) cursor_ = index;
}

bool ChoiceRun::key(ChoiceKey k) {
    if (finished_ || items_.empty()) return false;
    // Any key that markAfter maps to a position marks that position on the current item.
    if (const auto mark = markAfter(k, marked())) {
        choose(*mark);
        return true;
    }
    switch (k) {
    case ChoiceKey::Enter:
        // Enter on the last question, or after time is up, only sets wantsFinish. The owner of the
        // run then calls finish.
        if (!panel.answering || cursor_ + 1 == items_.size())
            wantsFinish = true;
        else
            forward();
        return true;
    case ChoiceKey::Forward:
        forward();
        return true;
    case ChoiceKey::Back:
        back();
        return true;
    default:
        return false;
    }
}

void ChoiceRun::finish() {
    finished_ = true;
    wantsFinish = false;
    panel.answering = false;
    // Both timers stop, so no later tick or warning can change the panel.
    timers.stop(ExamTimer::Timer1);
    timers.stop(ExamTimer::Timer2);
}

ChoiceReportInput ChoiceRun::reportInput() const {
    ChoiceReportInput in;
    const ChoiceScore sc = score();
    in.right = sc.right;
    in.errors = sc.errors();
    in.unanswered = sc.unanswered;
    in.maxErrors = kChoiceMaxErrors;
    in.passed = sc.passed();
    in.noTimeLimit = noTimeLimit_;
    in.expired = expired_;
    in.usedSeconds = usedSeconds();
    in.limitMinutes = kChoiceMinutes;
    std::vector<int> areas;
    for (const auto& item : items_) {
        const ChoiceQuestion& q = pool_[item.question];
        if (std::find(areas.begin(), areas.end(), q.bereichId) == areas.end())
            areas.push_back(q.bereichId);
        ChoiceReportLine l;
        l.frage = q.frage;
        // The chosen text goes back through order from shown position to stored answer. For
        // example, order {2,0,3,1} with chosen 0 reports answers[2], a wrong answer.
        l.chosen = item.chosen < 0 ? QString()
                                   : q.answers[static_cast<std::size_t>(
                                         item.order[static_cast<std::size_t>(item.chosen)])];
        l.right = q.answers[0];
        l.correct = item.right();
        in.lines.push_back(l);
    }
    // Counts the distinct area ids among the drawn items, not among those in the pool.
    in.areas = static_cast<int>(areas.size());
    return in;
}

// ---- The practice form ----

ChoicePractice::ChoicePractice(const std::vector<ChoiceQuestion>& pool, int bereichId,
                               std::uint32_t seed)
    : pool_(pool), random_(seed), missed_(pool.size(), false) {
    // The queue holds only the given area's questions in pool order, each with its own shuffled
    // answers. count_ keeps that starting size while repeats lengthen the queue.
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i].bereichId == bereichId)
            queue_.push_back(ChoiceItem{i, shuffledOrder(random_), -1});
    count_ = static_cast<int>(queue_.size());
}

void ChoicePractice::answer(int shownPosition) {
    if (done() || answered_ || shownPosition < 0 || shownPosition >= kChoiceAnswers) return;
    auto& item = queue_.front();
    item.chosen = shownPosition;
    answered_ = true;
    lastRight_ = item.right();
    ++attempts_;
    // firstRight_ counts only questions never missed, so a question answered right on a later
    // round does not count. attempts_ counts every answer.
    if (lastRight_ && !missed_[item.question]) ++firstRight_;
    if (!lastRight_) missed_[item.question] = true;
}

QString ChoicePractice::feedback() const {
    if (!answered_ || done()) return {};
    const ChoiceQuestion& q = question();
    return (lastRight_ ? QStringLiteral("Richtig!") : QStringLiteral("Leider falsch.")) +
           QStringLiteral("\nRichtige Antwort: ") + q.answers[0] +
           QStringLiteral("\nErläuterung: ") + q.loesung;
}

void ChoicePractice::next() {
    if (!answered_ || done()) return;
    // A wrong answer sends a copy to the back of the queue, while a right one removes the question
    // for good. The queue therefore empties only once every question has been answered right.
    ChoiceItem item = queue_.front();
    queue_.pop_front();
    if (!lastRight_) {
        // Asked again at the end, with the answers in a new order so the
        // place is not what is remembered.
        item.chosen = -1;
        item.order = shuffledOrder(random_);
        queue_.push_back(item);
    }
    answered_ = false;
    lastRight_ = false;
}

} // namespace quenlit
