#pragma once
// TForm1: the program's one window. It shows the start screen or the
// controller workspace and launches the vocabulary trainer and the exam
// question module.
#include "PanelModel.h"
#include "ProgramPaths.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace brelvox {

class ControllerHost;
class ControllerPanel;
class GuidanceWindow;
class PeerStationPanel;
class PowerSwitch;
class QtServices;
class RadioPanel;
class UserDialogs;
class BackgroundWidget;
class ExerciseBar;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Opens the vocabulary trainer on the program folder; the trainer calls
    // onClosed when it closes.
    using TrainerFactory =
        std::function<QWidget*(const QString& programDir, std::function<void()> onClosed)>;

    MainWindow(const ProgramPaths& paths, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    void setTrainerFactory(TrainerFactory factory) { trainerFactory_ = std::move(factory); }
    // Opens the English exercises, in the same way.
    void setEnglishFactory(TrainerFactory factory) { englishFactory_ = std::move(factory); }
    // Opens "Mein Lernstand", in the same way.
    void setProgressFactory(TrainerFactory factory) { progressFactory_ = std::move(factory); }

    ControllerHost& host() { return *host_; }
    ControllerPanel* controllerPanel() const { return controllerPanel_; }
    RadioPanel* radioPanel() const { return radio_; }
    PeerStationPanel* peerPanel() const { return peer_; }
    PowerSwitch* powerSwitch() const { return powerSwitch_; }
    ExerciseBar* exerciseBar() const { return exerciseBar_; }
    QPushButton* startControllerButton() const { return TBtn1_; }
    bool workspaceShown() const;
    int largeFonts() const { return largeFonts_; }

    // The launchers and buttons, callable as their clicks.
    void TBtn1Click();
    void InhaltClick();
    void Prfungsfragen1Click();
    void Vocabeltrainer1Click();
    void Englisch1Click();
    void Lernstand1Click();
    // Opens a trainer window from a factory; missing is said when there is
    // none. The main window hides until the trainer closes.
    void openTrainer(const TrainerFactory& factory, const QString& missing);
    // Opens the workspace and draws the next task of the series from these
    // first (due repetitions).
    void practiseDscTasks(std::vector<int> tasks);
    void BitBtn3Click();
    void BitBtn10Click();
    // Brings the window to the front: restored if minimised, else raised.
    void activateFromOutside();

    // Opens the guidance list of a topic beside the controller, in place of
    // an open one.
    void SHAW(int topic);
    // The open guidance window, or none.
    GuidanceWindow* guidanceWindow() const;
    // Every key of the workspace, for the tool bar's tooltip.
    static QString keyboardShortcutsText();

signals:
    // The learner has confirmed leaving the program; the program ends on
    // this and on nothing else.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    void FormCreate();
    void AdaptLayout();
    void SetTBSize();
    void buildStartScreen();
    void buildWorkspace();
    void ensureWorkspace();
    void showStartScreen();
    void refresh();
    void loadBackground(const QString& name);
    void prepareForLaunch();
    void returnFromModule();
    void tickAnimation();
    void placeNotice();
    void loadTransmitFrames();
    // The solution menu and the device menu it opens.
    void buildSolutionMenus();
    QPoint solutionMenuPlace() const;
    // Before one of the tool bar's menus or dialogs opens.
    void closeGuidance();
    // Puts a new guidance window where the learner last had it, or where
    // it hides none of the pictures the steps ask for.
    void placeGuidance(GuidanceWindow* w);
    void rememberGuidancePlace(const GuidanceWindow* w);

    ProgramPaths paths_;
    UserDialogs& dialogs_;
    std::unique_ptr<QtServices> services_;
    std::unique_ptr<ControllerHost> host_;
    TrainerFactory trainerFactory_;
    TrainerFactory englishFactory_;
    TrainerFactory progressFactory_;

    BackgroundWidget* background_ = nullptr;
    QWidget* startPage_ = nullptr;
    QWidget* workspace_ = nullptr;
    QPushButton* TBtn1_ = nullptr;
    QPushButton* TBtn4_ = nullptr;
    QPushButton* progressButton_ = nullptr; // "Mein Lernstand"
    ControllerPanel* controllerPanel_ = nullptr;
    RadioPanel* radio_ = nullptr;
    PeerStationPanel* peer_ = nullptr;
    QWidget* Panel11_ = nullptr; // the notice with the peer station, over the workspace
    QLabel* noticeText_ = nullptr;
    QLabel* Image2_ = nullptr;
    PowerSwitch* powerSwitch_ = nullptr;
    ExerciseBar* exerciseBar_ = nullptr;
    QPushButton* solutionsButton_ = nullptr;
    QPushButton* configButton_ = nullptr;
    QMenu* FragPop_ = nullptr;
    QMenu* solutionsMenu_ = nullptr;
    QMenu* Popu2_ = nullptr;
    QPointer<GuidanceWindow> guidance_;

    std::vector<QImage> frames_;
    QTimer animationTimer_;
    bool framesLoaded_ = false;
    int frame_ = 0;
    int largeFonts_ = 3;
    int taskbarHeight_ = 0;
    bool closing_ = false;
};

} // namespace brelvox
