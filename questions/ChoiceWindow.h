#pragma once
// The two multiple-choice windows of the exam module: the exam sheet
// (24 questions, 30 minutes, the report at the end) and the practice round
// of one subject area with immediate feedback. Both are answered with the
// mouse or entirely by keyboard: 1-4 or A-D mark an answer, the arrows up
// and down move the mark, Enter goes on.
#include "ChoiceSheet.h"
#include "ExamState.h"
#include "RunClock.h"
#include "SRCFragen.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <set>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace quenlit {

class WavePlayer;

// The four answers as radio buttons, in their shown order, "A)" to "D)" on
// the buttons so the keys can be seen and the answer's text wrapped beside.
class AnswerChoices : public QWidget {
    Q_OBJECT
public:
    explicit AnswerChoices(QWidget* parent);
    // Shows the answers; marked: the shown position to tick, -1 none;
    // right: the shown position of the right answer once it may be told.
    void present(const std::array<QString, kChoiceAnswers>& answers, int marked, bool enabled,
                 int right = -1);
    std::array<QRadioButton*, kChoiceAnswers> buttons{};
    std::array<QLabel*, kChoiceAnswers> texts{};

signals:
    void clicked(int shownPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QButtonGroup* group_;
};

// The answers of a question in shown order.
std::array<QString, kChoiceAnswers> shownAnswers(const ChoiceQuestion& q, const ChoiceItem& item);

class TChoiceSheet : public QDialog {
    Q_OBJECT
public:
    TChoiceSheet(QWidget* parent, const std::vector<ChoiceQuestion>& pool, ModuleState& module,
                 const ExamEnvironment& environment, std::uint32_t seed);
    ~TChoiceSheet() override;

    ChoiceRun& run() { return run_; }
    // Moves the sheet's clock on (with virtual time).
    void advanceTime(Millis ms);
    // Whether the sheet was handed in and scored.
    bool scored() const { return scored_; }

    QLabel* LabelNr;
    QLabel* LabelArea;
    QLabel* LabelTime;
    QLabel* LabelAnswered;
    QLabel* Notice;
    QPushButton* EndePr;
    QLabel* QuestionText;
    AnswerChoices* Answers;
    std::array<QToolButton*, kChoiceSheetSize> Overview{};
    QPushButton* Back;
    QPushButton* Forward;
    QPushButton* Finish;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void render();
    void syncClock() { clock_.sync(); }
    void handIn();
    void score();
    template <typename F> void act(F&& f) {
        syncClock();
        f();
        if (run_.wantsFinish) handIn();
        render();
    }

    ModuleState& module_;
    ExamEnvironment environment_;
    ChoiceRun run_;
    WavePlayer* player_;
    RunClock clock_;
    bool scored_ = false;
};

class TChoicePractice : public QDialog {
    Q_OBJECT
public:
    TChoicePractice(QWidget* parent, const std::vector<ChoiceQuestion>& pool, ModuleState& module,
                    std::uint32_t seed);

    ChoicePractice* practice() { return practice_.get(); }
    // Starts the round of the area at this position of the area list.
    void chooseArea(int index);

    QComboBox* AreaList;
    QLabel* Progress;
    QLabel* QuestionText;
    AnswerChoices* Answers;
    QLabel* Feedback;
    QPushButton* Check;
    QPushButton* Next;
    QPushButton* Close;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void render();
    void answer();
    void next();
    void finished();

    const std::vector<ChoiceQuestion>& pool_;
    ModuleState& module_;
    std::uint32_t seed_;
    std::vector<int> areaIds_;
    std::unique_ptr<ChoicePractice> practice_;
    int marked_ = -1;
    bool recorded_ = false;
    std::set<int> judged_; // questions whose first answer of the round is recorded
};

} // namespace quenlit
