/*
 * Runs the English exercises as a state machine over one TrainerPanel: next() picks a task for the
 * current mode and starts it, check() marks the answer according to the panel's stage, and
 * translate() turns a checked dictation into a translation into German of the same message. Each
 * step rewrites the panel's flags (canCheck, canListen, canShowText, canTranslate), and each event
 * returns early when its flag is off, so calls out of order do nothing. Tasks come first from the
 * due repetitions, then from the injected picker, then from a shuffled bag per mode. Speech,
 * clearing the answer field and keeping results go through the view; checked exercises are
 * recorded with the clock's time.
 */
#include "EnglishTrainer.h"

#include "DictationCheck.h"
#include "SpellingDrill.h"

#include <algorithm>
#include <random>

namespace brelvox::english {
namespace {

// Formats a score as the percentage from percentOf followed by " %".
std::string percentText(int score, int max) {
    return std::to_string(percentOf(score, max)) + " %";
}

std::string passText(bool passed) {
    return passed ? "bestanden" : "nicht bestanden";
}

// The default voice notice for every mode; resetPanel replaces it with a narrower one for
// spelling.
const char* const kNoVoice =
    "Keine Sprachausgabe verfügbar. Lassen Sie sich die Meldung vorlesen: „Text zeigen“ zeigt sie.";

} // namespace

// bags_ gets one bag per Mode value, in the order the enum declares them, matching due_. The panel
// starts in dictation mode at Stage::None, with no task until next().
EnglishTrainer::EnglishTrainer(EnglishTexts texts, TrainerView& view)
    : texts_(std::move(texts)), view_(view), now_(learnerResultTimeNow), bags_(3) {
    resetPanel(Mode::Dictation);
}

bool EnglishTrainer::hasTasks(Mode mode) const {
    switch (mode) {
    case Mode::Dictation:
        return !texts_.messages.empty();
    case Mode::IntoEnglish:
        return !texts_.germanTexts.empty();
    case Mode::Spelling:
        return !texts_.spelling.empty();
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

// Each item is looked up first among the messages, then the German texts, then the spelling names,
// and the first list that holds it decides its mode. With a duplicate id, the first entry in that
// list wins. Unknown items are skipped. Found indices are queued per mode in the given order.
bool EnglishTrainer::practise(const std::vector<std::string>& items) {
    std::optional<Mode> first;
    for (const std::string& item : items) {
        const auto indexIn = [&](const auto& list, auto idOf) -> std::optional<std::size_t> {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (idOf(list[i]) == item) return i;
            return std::nullopt;
        };
        const auto textId = [](const RadioText& t) { return t.id; };
        const auto name = [](const std::string& s) { return s; };
        std::optional<std::size_t> at;
        Mode mode = Mode::Dictation;
        if ((at = indexIn(texts_.messages, textId)))
            mode = Mode::Dictation;
        else if ((at = indexIn(texts_.germanTexts, textId)))
            mode = Mode::IntoEnglish;
        else if ((at = indexIn(texts_.spelling, name)))
            mode = Mode::Spelling;
        if (!at) continue;
        due_[static_cast<std::size_t>(mode)].push_back(*at);
        if (!first) first = mode;
    }
    if (!first) return false;
    // setMode clears any current task, so the queued repetitions are handed out by the following
    // next() calls, not right away.
    setMode(*first);
    return true;
}

// count must not be zero, because every branch takes a remainder by it; next() ensures this by
// calling hasTasks first. The modulo also keeps a picker's result in range, so for example 7 with
// count 5 gives 2.
std::size_t EnglishTrainer::pick(Mode mode, std::size_t count) {
    auto& due = due_[static_cast<std::size_t>(mode)];
    if (!due.empty()) {
        const std::size_t index = due.front();
        due.erase(due.begin());
        // A due task is taken without being removed from the bag, so it can come again in the same
        // round.
        return index % count;
    }
    if (pick_) return pick_(count) % count;
    // Every task once, in a new order each round, so that a learner who
    // practises a while meets them all.
    auto& bag = bags_[static_cast<std::size_t>(mode)];
    if (bag.empty()) {
        for (std::size_t i = 0; i < count; ++i)
            bag.push_back(i);
        // A single static generator, seeded once, is shared by all trainers.
        static std::mt19937 random{std::random_device{}()};
        // With count 3 the bag might become {2, 0, 1}. Taking from the back then gives 1, 0, 2,
        // and the next call refills and reshuffles.
        std::shuffle(bag.begin(), bag.end(), random);
    }
    const std::size_t index = bag.back();
    bag.pop_back();
    return index % count;
}

void EnglishTrainer::resetPanel(Mode mode) {
    // Resets every flag, stage and result field to its default, so each start or mode change
    // begins from an empty panel.
    panel_ = TrainerPanel{};
    panel_.mode = mode;
    if (!view_.voiceAvailable()) panel_.voiceNotice = kNoVoice;
    switch (mode) {
    case Mode::Dictation:
        panel_.heading = "Diktat";
        // Without a voice the message is read, not heard: the instruction
        // must not promise what the notice beside it takes back.
        panel_.instruction =
            view_.voiceAvailable()
                ? "Eine englische Funkmeldung wird zweimal gesprochen, wie in der Prüfung. "
                  "Schreiben Sie sie mit und übersetzen Sie sie danach ins Deutsche. „Neue "
                  "Aufgabe“ beginnt."
                : "Eine englische Funkmeldung ist mitzuschreiben und danach ins Deutsche zu "
                  "übersetzen. „Neue Aufgabe“ beginnt.";
        break;
    case Mode::IntoEnglish:
        panel_.heading = "Übersetzung ins Englische";
        panel_.instruction = "Ein deutscher Text ist so ins Englische zu übersetzen, wie Sie ihn "
                             "über Funk sprechen würden. „Neue Aufgabe“ beginnt.";
        break;
    case Mode::Spelling:
        panel_.heading = "Buchstabieren";
        panel_.instruction = "Schiffsnamen und Rufzeichen im Buchstabieralphabet: abwechselnd "
                             "aufschreiben, was buchstabiert wird, und selbst buchstabieren. "
                             "„Neue Aufgabe“ beginnt.";
        if (!view_.voiceAvailable())
            panel_.voiceNotice = "Keine Sprachausgabe verfügbar: Es wird nur das selbst "
                                 "Buchstabieren geübt.";
        break;
    }
}

std::string EnglishTrainer::speechOf(const std::vector<SpokenWord>& words) const {
    return speechText(words, texts_.pronunciations);
}

void EnglishTrainer::record(const char* kind, const std::string& item, int score, int max,
                            bool passed) {
    // The time comes from now_, which is learnerResultTimeNow unless setClock replaced it.
    view_.recordResult(LearnerResult{now_(), kind, item, score, max, passed});
}

void EnglishTrainer::setMode(Mode mode) {
    // Speech of the old task is stopped and its answer cleared before the panel is reset. Stage
    // returns to None, and spellingRound_ keeps its count across mode changes.
    view_.stopSpeaking();
    view_.clearAnswer();
    text_ = nullptr;
    spellingItem_.clear();
    resetPanel(mode);
}

void EnglishTrainer::next() {
    // With nothing to practise in the mode, the panel and any speech stay as they are.
    if (!hasTasks(panel_.mode)) return;
    view_.stopSpeaking();
    view_.clearAnswer();
    switch (panel_.mode) {
    case Mode::Dictation:
        startDictation();
        break;
    case Mode::IntoEnglish:
        startIntoEnglish();
        break;
    case Mode::Spelling:
        startSpelling();
        break;
    }
}

void EnglishTrainer::startDictation() {
    resetPanel(Mode::Dictation);
    // text_ points into texts_.messages; later stages reach the message through it.
    text_ = &texts_.messages[pick(Mode::Dictation, texts_.messages.size())];
    // Reset for each dictation, so reading one message's text affects only that message's result.
    textPeeked_ = false;
    panel_.stage = Stage::Dictating;
    panel_.heading = "Diktat " + text_->id + " · " + kindTitle(text_->kind);
    panel_.sourceLabel = "Englische Meldung:";
    panel_.answerLabel = "Ihre Mitschrift:";
    panel_.answerEnabled = true;
    panel_.canCheck = true;
    panel_.canShowText = true;
    // Without a voice, canListen stays off and sourceText stays empty, so the message can only be
    // read through showText.
    if (view_.voiceAvailable()) {
        panel_.instruction = "Hören Sie zu und schreiben Sie mit; die Meldung kommt zweimal. "
                             "Zahlen und Positionen dürfen Sie in Ziffern schreiben "
                             "(54°30'N). Dann „Prüfen“.";
        panel_.canListen = true;
        panel_.listenCaption = "Noch einmal anhören";
        view_.speak(speechOf(spokenWords(text_->english)), 2);
    } else {
        panel_.instruction = "Lassen Sie sich die Meldung vorlesen und schreiben Sie mit. Dann "
                             "„Prüfen“.";
    }
}

void EnglishTrainer::startIntoEnglish() {
    resetPanel(Mode::IntoEnglish);
    text_ = &texts_.germanTexts[pick(Mode::IntoEnglish, texts_.germanTexts.size())];
    panel_.stage = Stage::Translating;
    panel_.heading = "Übersetzung " + text_->id + " · " + kindTitle(text_->kind);
    panel_.instruction = "Übersetzen Sie den Text ins Englische, so wie Sie ihn über Funk "
                         "sprechen würden. Es zählen die Schlüsselbegriffe, nicht der genaue "
                         "Wortlaut. Dann „Prüfen“.";
    panel_.sourceLabel = "Deutscher Text:";
    // Unlike the dictation, the German text is shown from the start and nothing is spoken.
    panel_.sourceText = text_->german;
    panel_.answerLabel = "Ihre Übersetzung ins Englische:";
    panel_.answerEnabled = true;
    panel_.canCheck = true;
}

void EnglishTrainer::startSpelling() {
    resetPanel(Mode::Spelling);
    spellingItem_ = texts_.spelling[pick(Mode::Spelling, texts_.spelling.size())];
    // Without a voice nothing can be spelt to the learner.
    const bool writeDown = view_.voiceAvailable() && spellingRound_ % 2 == 0;
    ++spellingRound_;
    panel_.answerEnabled = true;
    panel_.canCheck = true;
    if (writeDown) {
        panel_.stage = Stage::WritingDown;
        panel_.heading = "Buchstabieren · aufschreiben";
        panel_.instruction = "Ein Schiffsname oder Rufzeichen wird buchstabiert. Schreiben Sie "
                             "die Buchstaben und Ziffern auf (zum Beispiel DB2345). Dann "
                             "„Prüfen“.";
        panel_.sourceLabel = "Buchstabiert wird:";
        panel_.answerLabel = "Ihre Buchstaben:";
        panel_.canListen = true;
        panel_.listenCaption = "Noch einmal anhören";
        view_.speak(speechOf(spokenSpelling(spellingItem_)), 2);
    } else {
        panel_.stage = Stage::Spelling;
        panel_.heading = "Buchstabieren · selbst buchstabieren";
        panel_.instruction = "Buchstabieren Sie mit dem Buchstabieralphabet, ein Codewort für "
                             "jedes Zeichen; Ziffern als Funkzahlen (TREE, FIFE, NINER). Dann "
                             "„Prüfen“.";
        panel_.sourceLabel = "Zu buchstabieren:";
        panel_.sourceText = spellingItem_;
        panel_.answerLabel = "Ihre Buchstabierung:";
    }
}

// Each replay speaks the text once; only a task's first speech repeats it twice.
void EnglishTrainer::listen() {
    if (!panel_.canListen) return;
    switch (panel_.stage) {
    case Stage::Dictating:
    case Stage::DictationChecked:
    // In Translating, only a dictation's message is spoken; canListen stays on from the dictation
    // because translate() does not clear it. In the IntoEnglish mode canListen is still off at
    // that stage.
    case Stage::Translating:
        if (text_ && panel_.mode == Mode::Dictation)
            view_.speak(speechOf(spokenWords(text_->english)), 1);
        break;
    case Stage::TranslationChecked:
        if (text_ && panel_.model) {
            const std::string& english =
                panel_.mode == Mode::Dictation ? text_->english : panel_.model->plain();
            view_.speak(speechOf(spokenWords(english)), 1);
        }
        break;
    case Stage::WritingDown:
    case Stage::SpellingChecked:
        view_.speak(speechOf(spokenSpelling(spellingItem_)), 1);
        break;
    // Stage::Spelling and None speak nothing; their panels also leave canListen off.
    default:
        break;
    }
}

void EnglishTrainer::showText() {
    // Showing works once per task: canShowText is cleared, and checkDictation clears it as well.
    if (!panel_.canShowText || !text_) return;
    panel_.sourceText = text_->english;
    panel_.canShowText = false;
    // Only a reveal before the check marks the dictation as peeked; after the check the text is
    // shown anyway.
    if (panel_.stage == Stage::Dictating) {
        textPeeked_ = true;
        panel_.instruction = "Der Text ist sichtbar: Ihre Mitschrift wird geprüft, aber nicht "
                             "als Diktat in Ihren Ergebnissen gezählt.";
    }
}

void EnglishTrainer::check(const std::string& answer) {
    if (!panel_.canCheck) return;
    view_.stopSpeaking();
    // The stage, not the mode, selects the check, so the same "Prüfen" also serves the translation
    // that follows a dictation.
    switch (panel_.stage) {
    case Stage::Dictating:
        checkDictation(answer);
        break;
    case Stage::Translating:
        checkTranslation(answer);
        break;
    case Stage::WritingDown:
    case Stage::Spelling:
        checkSpelling(answer);
        break;
    default:
        break;
    }
}

namespace {

// The key items that are wrong, one line each, before the points.
std::string keyLines(const std::vector<KeyResult>& keys) {
    std::string lines;
    for (const auto& k : keys)
        if (!k.right) lines += keyVerdictLine(k) + "\n";
    return lines;
}

} // namespace

void EnglishTrainer::checkDictation(const std::string& answer) {
    const DictationCheck check = english::checkDictation(*text_, answer);
    const Alignment& a = check.alignment;
    panel_.stage = Stage::DictationChecked;
    panel_.alignment = a;
    panel_.sourceText = text_->english;
    panel_.canShowText = false;
    panel_.canCheck = false;
    panel_.answerEnabled = false;
    panel_.canTranslate = true;
    panel_.passed = check.passed();
    // Gives, for example, "Diktat: 40 von 50 Punkten (…): bestanden." after the lines for wrong
    // key items. The pass comes from check.passed(), and the key-item sentence is added
    // separately.
    panel_.verdict = keyLines(check.keys) + "Diktat: " + std::to_string(a.points) + " von " +
                     std::to_string(a.maxPoints) + " Punkten (" +
                     percentText(a.points, a.maxPoints) + "): " + passText(check.passed()) + ".";
    if (!check.keysRight()) panel_.verdict += " Ein Schlüsselbegriff ist falsch oder fehlt.";
    panel_.instruction = "Ihre Mitschrift ist Wort für Wort markiert. Übersetzen Sie die Meldung "
                         "nun ins Deutsche: „Übersetzen“.";
    if (textPeeked_)
        panel_.verdict += " Nicht gezählt: Der Text war vor dem Prüfen sichtbar.";
    else
        record(kResultDictation, text_->id, a.points, a.maxPoints, check.passed());
}

// The mode stays Dictation, so checkTranslation compares the answer with the message's German
// model. The alignment and verdict of the dictation are dropped.
void EnglishTrainer::translate() {
    if (!panel_.canTranslate || !text_) return;
    view_.stopSpeaking();
    view_.clearAnswer();
    panel_.stage = Stage::Translating;
    panel_.alignment.reset();
    panel_.canTranslate = false;
    panel_.canCheck = true;
    panel_.answerEnabled = true;
    panel_.verdict.clear();
    panel_.sourceText = text_->english;
    panel_.answerLabel = "Ihre Übersetzung ins Deutsche:";
    panel_.instruction = "Übersetzen Sie die Meldung ins Deutsche. Es zählen die "
                         "Schlüsselbegriffe der Musterübersetzung, nicht der genaue Wortlaut. "
                         "Dann „Prüfen“.";
}

void EnglishTrainer::checkTranslation(const std::string& answer) {
    // The mode tells the direction: after a dictation the German side holds the key phrases; for a
    // German text the English side holds them.
    const bool intoGerman = panel_.mode == Mode::Dictation;
    const auto model = parseModelTranslation(intoGerman ? text_->german : text_->english);
    // A text whose model cannot be parsed leaves the panel unchanged and records nothing.
    if (!model) return; // the content check keeps such texts out of the file
    panel_.stage = Stage::TranslationChecked;
    panel_.model = *model;
    panel_.phrases = english::checkTranslation(*model, answer,
                                               intoGerman ? Language::German : Language::English);
    panel_.answerText = answer;
    panel_.canCheck = false;
    panel_.answerEnabled = false;
    const auto& p = panel_.phrases;
    panel_.passed = p.passed();
    // The score is the number of key phrases found out of all of them, for example "5 von 7
    // Schlüsselbegriffen gefunden".
    panel_.verdict = keyLines(p.keys) + std::to_string(p.foundCount) + " von " +
                     std::to_string(p.total()) + " Schlüsselbegriffen gefunden (" +
                     percentText(p.foundCount, p.total()) + "): " + passText(p.passed()) + ".";
    panel_.instruction = "Die Schlüsselbegriffe der Musterübersetzung sind markiert: grün, was "
                         "Ihre Übersetzung enthält, rot, was ihr fehlt.";
    if (view_.voiceAvailable()) {
        panel_.canListen = true;
        panel_.listenCaption =
            intoGerman ? "Meldung noch einmal anhören" : "Musterübersetzung anhören";
    }
    record(intoGerman ? kResultIntoGerman : kResultIntoEnglish, text_->id, p.foundCount, p.total(),
           p.passed());
}

void EnglishTrainer::checkSpelling(const std::string& answer) {
    // The direction is read from the stage that startSpelling set, not from spellingRound_, which
    // has already moved on.
    const bool writeDown = panel_.stage == Stage::WritingDown;
    const Alignment a =
        writeDown ? checkWrittenDown(spellingItem_, answer) : checkSpelt(spellingItem_, answer);
    panel_.stage = Stage::SpellingChecked;
    panel_.alignment = a;
    panel_.sourceLabel = writeDown ? "Buchstabiert wurde:" : "Zu buchstabieren war:";
    // The solution shows the name above its full spelling line.
    panel_.sourceText = spellingItem_ + "\n" + spellingLine(spellingItem_);
    panel_.canCheck = false;
    panel_.answerEnabled = false;
    const bool passed = spellingPassed(a);
    panel_.passed = passed;
    const int right = a.count(WordMark::Right);
    // The total given is half of the alignment's maximum points, so maxPoints 12 is reported as
    // "von 6".
    panel_.verdict = std::to_string(right) + " von " + std::to_string(a.maxPoints / 2) +
                     (writeDown ? " Zeichen" : " Codewörtern") + " richtig: " + passText(passed) +
                     ".";
    // Preferred radio forms are mentioned only when the learner spelt, never when they wrote down.
    if (const std::string preferred = preferredForms(a); !writeDown && !preferred.empty())
        panel_.verdict += " Auch richtig; im Funk üblich: " + preferred + ".";
    panel_.instruction = writeDown ? "Ihre Eingabe ist Zeichen für Zeichen markiert."
                                   : "Ihre Buchstabierung ist Codewort für Codewort markiert.";
    if (view_.voiceAvailable()) {
        panel_.canListen = true;
        panel_.listenCaption = "Richtige Buchstabierung anhören";
    }
    record(writeDown ? kResultWriteDown : kResultSpell, spellingItem_, a.points, a.maxPoints,
           passed);
}

} // namespace brelvox::english
