#pragma once
// "Mein Lernstand": where the learner stands in each part of the exam, what
// is due for repetition, and a way straight into practising it. Everything
// shown comes from the results file through the progress overview; the
// window writes the repetition schedule beside it whenever it looks.
#include "Progress.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace brelvox {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    // resultsFile: the learner's results; the schedule is written beside it.
    // programDir holds the help pages. onClosed runs on every close.
    ProgressWindow(const QString& resultsFile, const QString& programDir,
                   std::function<void()> onClosed = {}, QWidget* parent = nullptr);

    // What the window asks of the world around it; tests replace these.
    // The local date and time now, "YYYY-MM-DD hh:mm:ss" or the results form.
    void setNow(std::function<std::string()> now) { now_ = std::move(now); }
    // Opens the window in which an item is practised ("Üben"); the due items
    // of its part come along, most overdue first.
    using Practise = std::function<void(const std::vector<progress::ItemState>& items)>;
    void setPractise(Practise practise) { practise_ = std::move(practise); }

    // Reads the results file again and shows what it says.
    void refresh();

    const progress::Overview& overview() const { return overview_; }
    QTreeWidget* partsTable() const { return parts_; }
    QListWidget* dueList() const { return due_; }
    QPushButton* practiseNowButton() const { return nowButton_; }
    QPushButton* practiseButton() const { return practiseButton_; }

    // How an item is named in the due list: "Frage 57", "DSC-Aufgabe 4", ...
    static QString itemTitle(const progress::ItemState& item);

signals:
    void closedToMainWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void practiseNow();
    void practiseSelected();

    QString resultsFile_;
    QString programDir_;
    std::function<void()> onClosed_;
    std::function<std::string()> now_;
    Practise practise_;
    progress::Overview overview_;
    std::vector<progress::ItemState> selection_;

    QLabel* summary_ = nullptr;
    QTreeWidget* parts_ = nullptr;
    QWidget* calendar_ = nullptr;
    QWidget* forecast_ = nullptr;
    QListWidget* due_ = nullptr;
    QPushButton* nowButton_ = nullptr;
    QPushButton* practiseButton_ = nullptr;
};

} // namespace brelvox
