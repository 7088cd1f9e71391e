#pragma once
// Panel12: the DSC exercise bar below the controller, with the power switch
// at its right end. "DSC-Fragen" / "Nächste Frage" (FRGBut), "Fragen Ende"
// (EndFrg), "Prüfen" beside them and the task list M3 draw the exercise
// logic of the core.
#include "Exercises.h"

#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace brelvox {

class ControllerHost;
class PowerSwitch;

class ExerciseBar final : public QWidget {
    Q_OBJECT
public:
    ExerciseBar(ControllerHost& host, PowerSwitch* power, QWidget* parent);
    ~ExerciseBar() override;

    // Height of a list line, and of the bar: six lines and the list's frame.
    static constexpr int kLineHeight = 16;
    static constexpr int kHeight = 6 * kLineHeight + 12;

    ExerciseMode& exercise() { return *exercise_; }
    QPushButton* FRGBut() const { return FRGBut_; }
    QPushButton* EndFrg() const { return EndFrg_; }
    QPushButton* checkButton() const { return check_; }
    QListWidget* M3() const { return M3_; }

    void FRGButClick();
    void EndFrgClick();
    // Due repetitions: a series whose draws take these tasks first.
    void practiseTasks(std::vector<int> tasks);
    // "Prüfen": the verdict on the shown task goes under it.
    void checkClick();
    // Draws the bar from the exercise state.
    void refresh();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    ControllerHost& host_;
    std::unique_ptr<ExerciseMode> exercise_;
    PowerSwitch* power_;
    QPushButton* FRGBut_;
    QPushButton* EndFrg_;
    QPushButton* check_;
    QListWidget* M3_;
    QLabel* label_;
};

} // namespace brelvox
