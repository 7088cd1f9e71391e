#pragma once
// The exam window: sheet choice, question, answer, the function buttons and
// the catalogue behind them. The controls keep the names of the window's
// definition so the behaviour can be followed into the code.
#include "ChoiceSheet.h"
#include "ExamRun.h"
#include "ExamState.h"
#include "Provision.h"
#include "QuestionTable.h"
#include "RunClock.h"
#include "SRCconf.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;

namespace quenlit {

// The sheet list: pictures and captions, chosen with the mouse only.
class SheetList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

// The answer view: a return never becomes a line break (ENTER checks the
// answer and moves on); it tells the window when it has the focus.
class AnswerView : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

signals:
    void focusChanged(bool focused);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A one-line label that shortens its text with "…" rather than cutting it
// off mid-word when the window is narrow.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// What the window gets from its surroundings rather than from the module state.
struct ExamEnvironment {
    bool soundDevice = true;
    // Tests move the run's timers themselves (advanceTime) instead of the
    // clock on the wall.
    bool virtualTime = false;
    // Milliseconds since the window was made; empty: the system's clock.
    std::function<qint64()> wallClock;
    std::filesystem::path
        tempRoot; // where the private catalogue directory goes; empty: the system's
    // The draw of the multiple-choice sheets; empty: a new one every time.
    std::optional<std::uint32_t> choiceSeed;
};

class WavePlayer;
class ResultsPanel;

class TfrmSRCFragen : public QMainWindow, public ConfigHost, public RunView {
    Q_OBJECT
public:
    TfrmSRCFragen(QWidget* owner, ModuleState& module, const ExamEnvironment& environment);
    ~TfrmSRCFragen() override;

    ExamWindowState& state() { return state_; }
    ModuleState& module() { return module_; }
    const QuestionTable* table() const { return table_ ? &*table_ : nullptr; }
    const std::vector<std::size_t>& selection() const { return run_.selection(); }
    const Question* currentQuestion() const { return run_.currentQuestion(); }
    ExamRun& run() { return run_; }
    // Moves the run's clock on and shows the result (with virtual time).
    void advanceTime(Millis ms);
    // The questions with answer choices; empty when the catalogue has none.
    const std::vector<ChoiceQuestion>& choicePool() const { return choicePool_; }
    const std::filesystem::path& catalogueDirectory() const { return catalogue_.directory(); }
    QString statusText() const;

    // ConfigHost
    bool wholeCatalogue() const override;
    void setStatusText(const QString& text) override;
    void setAnswerHint(const QString& hint) override;

    // Event handlers, by control and event.
    void FBwahlClick(int index);
    void KPruefClick(bool ticked);
    void NormPruefClick(bool ticked);
    void LoadSelection();
    void DataChange();
    void EnterPauseState();
    void Einstellungen1Click();
    void Beenden1Click();
    void Uber1Click();
    void Hotline1Click();
    bool FormKeyDown(QKeyEvent* e);
    void ApplicationHint(const QString& hint);
    void MCPruefClick();
    void MCUebungClick();

    QGroupBox* GroupBox1;
    SheetList* FBwahl;
    QPushButton* NewBog;
    QCheckBox* KPruef;
    QCheckBox* NormPruef;
    QLabel* Label3;
    QPushButton* MCPruef;
    QPushButton* MCUebung;
    ResultsPanel* GroupBox6;

    QGroupBox* GroupBox2;
    QLabel* Label10;
    QLabel* Label13;
    QLabel* Label1;
    QLabel* Label11;
    QLabel* Label2;
    QLabel* Panel1;
    QPushButton* EndePr;

    QGroupBox* GroupBox3;
    QTextEdit* RVFrage;
    QFrame* Panel3;
    QLabel* Panel4;
    QLabel* Label4;
    QPushButton* PAnotCheck;
    QPushButton* PACheck;

    QGroupBox* GroupBox4;
    AnswerView* RichView1;

    QGroupBox* GroupBox5;
    QPushButton* StartB;
    QPushButton* PauseB;
    QPushButton* AuswB;
    QPushButton* VFB;
    QPushButton* NFB;
    QPushButton* FRCheck;
    QPushButton* Cheat;

    QTextEdit* RVAntw;
    QLabel* SBar;
    QMenuBar* MainMenu1;
    QMenu* PopFR;
    QAction* PopNext;
    QAction* PopPrior;
    QAction* PopCheck;
    QAction* PopStart;
    QAction* PopPause;
    QAction* PopResult;

    // RunView
    QString answerText() const override;
    bool answerEmpty() const override;
    void clearAnswer() override;
    void appendParagraph(const QString& text, TextStyle style) override;
    void appendDocument(const QString& html) override;
    QString answerDocument() const override;
    bool loadAnswer(const QString& html) override;
    void focusAnswer() override;
    void showQuestion(const Question* q) override;
    bool askEndOfSheet(bool allAnswered) override;
    void lastQuestionInfo(const QString& text) override;
    bool askStart(const QString& text) override;
    void dropDownSheetList() override;
    void showHelp() override;
    void showError(const QString& caption, const QString& text) override;
    ReportClose showReport(const QString& file) override;
    void closeWindow() override;
    void playSound(int number) override;
    void stopSound() override;

signals:
    void closed();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildWindow();
    void buildMenus();
    void provideCatalogue();
    void applyFontSizes();
    void placeOverlays();
    // Maximised, or on a screen larger than its limits, centred at them.
    void maximiseWithinLimits();
    bool programDirUsable() const;
    // Shows what the run has written into its panel, then arms the clock
    // for the run's next timer.
    void render();
    // Runs one event of the run and shows its result.
    template <typename F> void act(F&& f) {
        syncClock();
        f();
        render();
    }
    // Brings the run's clock up to the wall clock before an event, so a
    // timer switched on now counts from now.
    void syncClock() { clock_.sync(); }
    QObject* firstKeyReceiver();
    // Whether the window may close now: asks when a sheet is under way.
    bool mayLeaveSheet();

    ModuleState& module_;
    ExamEnvironment environment_;
    ExamWindowState state_;
    ExtractedCatalogue catalogue_;
    std::optional<QuestionTable> table_;
    ExamRun run_;
    std::vector<ChoiceQuestion> choicePool_;
    WavePlayer* player_;
    RunClock clock_;
    bool closedOnce_ = false;
    bool leaveAsked_ = false;
};

// Shows the window modally and returns when it has been closed (or destroyed).
void runModal(TfrmSRCFragen* window);

// Everything ShowQuenlit does: the window on the caller's window, shown
// modally, and nothing of it left behind on return.
void showExamModule(QWidget* owner, const char* programDir);

} // namespace quenlit
