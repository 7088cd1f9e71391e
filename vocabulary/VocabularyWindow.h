#pragma once
// The vocabulary trainer window. It asks single words of "dict.voc" in
// either direction, checks the answer, keeps a score, lists and prints all
// pairs. The main window hides itself while the trainer is open; the trainer
// hands it back when it closes.
#include "VocabularyQuiz.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QTimer;

namespace brelvox {

class TFormABC : public QWidget {
    Q_OBJECT
public:
    // programDir holds "dict.voc", the flag pictures and the help pages.
    // onClosedToMainWindow runs on every close, after closedToMainWindow().
    explicit TFormABC(const QString& programDir, std::function<void()> onClosedToMainWindow = {},
                      QWidget* parent = nullptr);
    ~TFormABC() override;

    // What the trainer asks of the world around it; tests replace these.
    // The print dialog sets the printer up and returns true to print.
    using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void setPrintDialogRunner(PrintDialogRunner run);
    // Error messages for the learner (a message box by default).
    void setMessageSink(std::function<void(const QString& text)> show);
    // The program information box of the main program.
    void setInformationBox(std::function<void()> show);
    // How pairs are drawn (at random by default).
    void setPicker(VocabularyQuiz::Picker pick);
    // Where each answer is kept as a line of the learner's results (none
    // when empty, the default).
    void setResultsFile(const QString& path) { resultsFile_ = path; }

    const VocabularyQuiz& quiz() const { return quiz_; }
    // False when "dict.voc" is missing, unreadable or holds no pair.
    bool quizAvailable() const { return quizAvailable_; }
    const QString& resultsFile() const { return resultsFile_; }

signals:
    // The trainer has closed: the main window shows its start screen again.
    void closedToMainWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void BitBtn8Click();
    void SButClick();
    void Timer1Timer();
    void Edit2Return();
    void BitBtn4Click();
    void delResClick();
    void allbutClick();
    void PButClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    struct Placement {
        QWidget* widget;
        QRect design;        // in the 640 x 480 design of the window
        int designPointSize; // 0: the font is not scaled
    };

    void buildControls();
    void place(QWidget* widget, QRect design, int designPointSize);
    void applyLayout();
    void centreInPlex(QLabel* label);
    void centreResultBlock();
    void showScore();
    void loadDirectionPicture(const QString& fileName);
    bool setDirection(bool englishToGerman);
    void showList();
    void setEdit2Greyed(bool greyed);
    void report(const QString& text);
    void reportUnreadable();
    QString vocPath() const;

    QString programDir_;
    VocabularyQuiz quiz_;
    bool quizAvailable_ = false;
    QString resultsFile_;
    QString startupMessage_;
    bool startupMessageShown_ = false;
    bool shownOnce_ = false;
    bool answered_ = false;
    int fontScalePermille_ = 1000;

    PrintDialogRunner printDialog_;
    std::function<void(const QString&)> message_;
    std::function<void()> informationBox_;

    std::vector<Placement> placements_;
    QPoint resultGaps_; // design distances Label6 -> Label12 -> Label7

    QFrame* titlePanel = nullptr;
    QLabel* titleLabel = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* Plex = nullptr;
    QLabel* dictionaryLabel = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* SBut = nullptr;
    QPushButton* allbut = nullptr;
    QPushButton* PBut = nullptr;
    QPushButton* delRes = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Image2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label11 = nullptr;
    QListWidget* List1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPixmap directionGlyph_;
};

} // namespace brelvox
