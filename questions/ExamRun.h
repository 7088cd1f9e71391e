#pragma once
// The exam run without a window: starting, pausing, the countdown with its
// warnings and expiry, the answer check and its bookkeeping, moving through
// the selection, the keyboard, the overtime and the report. The run writes
// what the window shows into a plain model (RunPanel) and asks its view for
// what only a window can do (the answer document, dialogs, sounds). The
// window renders the model after every event; tests read it directly and
// drive the three timers on virtual time.
#include "ExamState.h"
#include "ExamTimers.h"
#include "QuestionTable.h"
#include "Report.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace quenlit {

// Everything of the exam window that follows the run.
struct RunPanel {
    bool StartB = true, PauseB = false, AuswB = true, VFB = false, NFB = false, FRCheck = false,
         Cheat = false;
    QString StartCaption = QStringLiteral("&Start");
    bool NewBogVisible = false;
    bool PopStart = true, PopPause = false, PopNext = false, PopPrior = false, PopCheck = false;
    bool SheetListEnabled = true;
    bool KindBoxesEnabled = true;
    // The groups " Fragebogen Auswahl ", " Bitte Antwort eingeben ", " Funktionen ".
    bool GroupsEnabled = true;
    bool AnswerReadOnly = true;
    QString Label1, Label2, Label10, Label11, Label13;
    bool Panel1Visible = false;
    QString Panel1Text;
    bool Panel1Centred = true;
    bool EndePrVisible = false;
    bool Panel3Visible = false;
    QString Label4;
};

enum class TextStyle { Normal = 0, Heading = 1, Outline = 2 };

enum class ReportClose { CloseBox, CloseButton, Failed };

// What only the window can do.
class RunView {
public:
    virtual ~RunView() = default;
    // The answer view.
    virtual QString answerText() const = 0; // the whole content as plain text
    virtual bool answerEmpty() const = 0;   // no item, or one empty text item
    virtual void clearAnswer() = 0;
    virtual void appendParagraph(const QString& text, TextStyle style) = 0;
    virtual void appendDocument(const QString& html) = 0;
    virtual QString answerDocument() const = 0;
    virtual bool loadAnswer(const QString& html) = 0;
    virtual void focusAnswer() = 0;
    // The question and the model answer of the current record (none: empty).
    virtual void showQuestion(const Question* q) = 0;
    // Dialogs. askEndOfSheet is true for "Von Vorne beginnen".
    virtual bool askEndOfSheet(bool allAnswered) = 0;
    virtual void lastQuestionInfo(const QString& text) = 0;
    virtual bool askStart(const QString& text) = 0;
    virtual void dropDownSheetList() = 0;
    virtual void showHelp() = 0;
    virtual void showError(const QString& caption, const QString& text) = 0;
    // Shows "erg2.rtf" modally; how it was closed, or Failed when it could
    // not be shown.
    virtual ReportClose showReport(const QString& file) = 0;
    virtual void closeWindow() = 0;
    // Sounds play asynchronously; one asked for while another plays is
    // skipped.
    virtual void playSound(int number) = 0;
    virtual void stopSound() = 0;
};

// The keys the run reacts to.
enum class RunKey { F1, F2, F3, F4, F5, F8, Enter, Other };

class ExamRun {
public:
    ExamRun(ModuleState& module, ExamWindowState& state, RunView& view);

    // The catalogue; null when it could not be opened.
    void setTable(QuestionTable* table) { table_ = table; }

    RunPanel panel;
    ExamTimers timers;
    // The selection controls as the window shows them.
    int SheetIndex = 0;
    bool Simplified = false;
    bool Full = true;

    // Told once per run when a report shows the sheet finished (see
    // freeTextResult); returns whether the result was kept, so that a
    // result that could not be written is offered again by the next report.
    std::function<bool(const ReportInput&, const ReportFigures&)> sheetFinished;

    const Question* currentQuestion() const;
    const std::vector<std::size_t>& selection() const { return selection_; }
    ReportInput reportInput() const;

    // Events, by the controls and menu items that raise them.
    void LoadSelection();
    void DataChange();
    void EnterPauseState();
    void StartBClick();
    void PauseBClick();
    void NewBogClick();
    void NFBClick() { move(1); }
    void VFBClick() { move(2); }
    void FRCheckClick();
    void CheatClick();
    void PAnotCheckClick();
    void PACheckClick();
    void EndePrClick();
    void AuswBClick();
    // True when the key was consumed.
    bool FormKeyDown(RunKey key, bool modifiers, bool mouseDown);
    // Whether a new status-bar hint plays the hint sound.
    bool hintSound(const QString& hint, const QString& shownBefore) const;

    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // The plain check: key words found in the text (as KeyWordMatch.h
    // finds them), and the verdict. The model answer, as plain text, only
    // tells which key words it negates itself.
    struct Check {
        int keyWords = 0;
        int found = 0;
        bool right = false;
    };
    static Check checkAnswer(const std::array<QString, 5>& keyWords, const QString& answer,
                             const QString& modelAnswer = {});

private:
    void loadSelection(bool newRun);
    void move(int direction);
    void carryOutMove(int direction);
    void navigatorBookkeeping(int direction);
    void doCheck();
    void leaveWarning();
    void runningButtons();
    void warning(int minutes);
    void expiry();
    void playWarningSound(int number);
    void play(int number);
    QString timeText() const;

    ModuleState& m_;
    ExamWindowState& s_;
    RunView& view_;
    QuestionTable* table_ = nullptr;
    std::vector<std::size_t> selection_;
    std::size_t cursor_ = 0;
    bool resultKept_ = false;
};

// Texts of the run.
extern const QString kUncheckedForward;
extern const QString kUncheckedBack;
extern const QString kExpiredText;
extern const QString kStartQuestion;
extern const QString kReportFailed;

} // namespace quenlit
