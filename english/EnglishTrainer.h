#pragma once
// The English exercises without a window: dictation of a spoken radio
// message and its translation into German, translation of a German text
// into English, and the spelling drill. The trainer writes what the window
// shows into a plain model (TrainerPanel) and asks its view for what only
// the window can do (speak, empty the answer field, keep a result). The
// window renders the panel after every event; tests read it directly.
#include "EnglishTexts.h"
#include "LearnerResults.h"
#include "ModelTranslation.h"
#include "WordAlignment.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brelvox::english {

enum class Mode { Dictation, IntoEnglish, Spelling };

enum class Stage {
    None,               // no task yet
    Dictating,          // the message is spoken, the learner writes it down
    DictationChecked,   // the dictation marked word by word
    Translating,        // the learner translates (into German or English)
    TranslationChecked, // the translation compared with the model
    WritingDown,        // a name is spelt, the learner writes it down
    Spelling,           // a name is shown, the learner spells it
    SpellingChecked,    // the spelling marked letter by letter
};

// What the window shows. Texts are UTF-8.
struct TrainerPanel {
    Mode mode = Mode::Dictation;
    Stage stage = Stage::None;
    std::string heading;     // the task and its kind
    std::string instruction; // what to do now
    std::string sourceLabel; // above the text to work on
    std::string sourceText;  // the text to work on; empty while it is only heard
    std::string answerLabel; // above the answer field
    bool answerEnabled = false;
    bool canCheck = false;     // "Prüfen"
    bool canListen = false;    // "Anhören": speak (again)
    bool canShowText = false;  // "Text zeigen": the message to read instead of hearing it
    bool canTranslate = false; // "Übersetzen": on from a checked dictation
    std::string listenCaption;
    // The marks of a checked dictation or spelling.
    std::optional<Alignment> alignment;
    // The comparison of a checked translation.
    std::optional<ModelTranslation> model;
    PhraseCheck phrases;
    std::string answerText; // the translation as the learner gave it
    std::string verdict;    // points and whether passed
    bool passed = false;
    std::string voiceNotice; // why nothing is heard, when there is no voice
};

// What only the window can do.
class TrainerView {
public:
    virtual ~TrainerView() = default;
    // Whether there is a voice to speak with.
    virtual bool voiceAvailable() const = 0;
    // Speaks the text (as speechText makes it) the given number of times
    // with a pause between, and returns at once.
    virtual void speak(const std::string& speech, int times) = 0;
    virtual void stopSpeaking() = 0;
    virtual void clearAnswer() = 0;
    // Keeps a finished exercise with the learner's results.
    virtual void recordResult(const LearnerResult& result) = 0;
};

// The kinds of result, as they appear in the results file.
inline constexpr const char* kResultDictation = "english-dictation";
inline constexpr const char* kResultIntoGerman = "english-translation-de";
inline constexpr const char* kResultIntoEnglish = "english-translation-en";
inline constexpr const char* kResultWriteDown = "english-spelling-write";
inline constexpr const char* kResultSpell = "english-spelling-spell";

class EnglishTrainer {
public:
    // Chooses the next task from count tasks (the default shuffles them and
    // goes through all before one comes again).
    using Picker = std::function<std::size_t(std::size_t count)>;

    EnglishTrainer(EnglishTexts texts, TrainerView& view);

    void setPicker(Picker pick) { pick_ = std::move(pick); }
    // Due repetitions: these texts (ids "E07", "D03") or spelling names come
    // first, each in its own mode, before the mode draws as usual. The mode
    // of the first one that exists is chosen. False when none exists.
    bool practise(const std::vector<std::string>& items);
    // Where the date and time of a result come from.
    void setClock(std::function<std::string()> now) { now_ = std::move(now); }

    const TrainerPanel& panel() const { return panel_; }
    const EnglishTexts& texts() const { return texts_; }
    // Whether the mode has anything to practise.
    bool hasTasks(Mode mode) const;

    // Events, by the controls that raise them.
    void setMode(Mode mode);               // the mode buttons: no task until "Neue Aufgabe"
    void next();                           // "Neue Aufgabe"
    void listen();                         // "Anhören" / "Noch einmal anhören"
    void showText();                       // "Text zeigen"
    void check(const std::string& answer); // "Prüfen"
    void translate();                      // "Übersetzen" after a dictation

    // The current message or text (none before the first task).
    const RadioText* currentText() const { return text_; }
    const std::string& currentSpellingItem() const { return spellingItem_; }

private:
    std::size_t pick(Mode mode, std::size_t count);
    void startDictation();
    void startIntoEnglish();
    void startSpelling();
    void checkDictation(const std::string& answer);
    void checkTranslation(const std::string& answer);
    void checkSpelling(const std::string& answer);
    void resetPanel(Mode mode);
    void record(const char* kind, const std::string& item, int score, int max, bool passed);
    std::string speechOf(const std::vector<SpokenWord>& words) const;

    EnglishTexts texts_;
    TrainerView& view_;
    Picker pick_;
    std::function<std::string()> now_;
    TrainerPanel panel_;

    const RadioText* text_ = nullptr;
    std::string spellingItem_;
    bool textPeeked_ = false;                      // the dictation text was read before the check
    int spellingRound_ = 0;                        // even: write down, odd: spell
    std::vector<std::vector<std::size_t>> bags_;   // per mode: tasks not yet given this round
    std::vector<std::vector<std::size_t>> due_{3}; // per mode: due repetitions, in order
};

} // namespace brelvox::english
