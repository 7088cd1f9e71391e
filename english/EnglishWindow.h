#pragma once
// The window of the English exercises: dictation of spoken radio messages
// with their translation into German, translation of German texts into
// English, and the spelling drill. It draws the trainer's panel after every
// event, speaks through a Speaker that never holds the window up, and adds
// each finished exercise to the learner's results file. The main window
// hides itself while this window is open; it comes back when this closes.
#include "EnglishTrainer.h"
#include "RadioVoice.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

namespace brelvox::english {

class EnglishWindow : public QWidget, private TrainerView {
    Q_OBJECT
public:
    // programDir holds "english.txt" and the help pages. onClosed runs on
    // every close.
    explicit EnglishWindow(const QString& programDir, std::function<void()> onClosed = {},
                           QWidget* parent = nullptr);
    ~EnglishWindow() override;

    // What the window asks of the world around it; tests replace these.
    void setSpeaker(std::unique_ptr<Speaker> speaker);
    void setResultsFile(const QString& path) { resultsFile_ = path; }
    // Due repetitions first (text ids or spelling names), in their mode.
    void practise(const std::vector<std::string>& items);
    void setInformationBox(std::function<void()> show) { informationBox_ = std::move(show); }

    EnglishTrainer& trainer() { return *trainer_; }
    QString resultsFile() const { return resultsFile_; }

signals:
    void closedToMainWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TrainerView
    bool voiceAvailable() const override;
    void speak(const std::string& speech, int times) override;
    void stopSpeaking() override;
    void clearAnswer() override;
    void recordResult(const LearnerResult& result) override;

    void buildControls();
    void render();
    void onSpeechFailed(const QString& reason);
    QString noVoiceNotice(Mode mode) const;
    QString resultHtml() const;

    QString programDir_;
    QString resultsFile_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<EnglishTrainer> trainer_;
    std::function<void()> informationBox_;
    QString speechProblem_;  // set when playing failed
    QString resultsProblem_; // set when a result could not be kept
    QString textsProblem_;   // set when there is nothing to practise

    QLabel* titleLabel = nullptr;
    QPushButton* infoButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* closeButton = nullptr;
    QButtonGroup* modeGroup = nullptr;
    QPushButton* modeDictation = nullptr;
    QPushButton* modeIntoEnglish = nullptr;
    QPushButton* modeSpelling = nullptr;
    QComboBox* paceBox = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* listenButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* showTextButton = nullptr;
    QLabel* voiceNotice = nullptr;
    QLabel* headingLabel = nullptr;
    QLabel* instructionLabel = nullptr;
    QLabel* sourceLabel = nullptr;
    QTextBrowser* sourceView = nullptr;
    QLabel* answerLabel = nullptr;
    QPlainTextEdit* answerEdit = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* translateButton = nullptr;
    QLabel* verdictLabel = nullptr;
    QTextBrowser* resultView = nullptr;
    QLabel* legendLabel = nullptr;
    QVBoxLayout* rightColumn = nullptr; // its last item takes the room the hidden views leave
};

} // namespace brelvox::english
