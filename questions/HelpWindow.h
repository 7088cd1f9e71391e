#pragma once
// Help of the exam module: a topic is a page "help/<context>.html" in the
// program directory, shown in a help window of our own (context 3000 is the
// exam window).
#include <QDialog>
#include <QString>

class QTextBrowser;

namespace quenlit {

inline constexpr int kExamWindowHelpContext = 3000;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(QWidget* owner, const QString& programDir);
    void showContext(int context);
    QTextBrowser* browser() const { return browser_; }

private:
    QString programDir_;
    QTextBrowser* browser_;
};

// Shows the topic in the owner's help window, created on first use; it
// lives as long as the owner.
HelpWindow* showHelpContext(QWidget* owner, const QString& programDir, int context);

} // namespace quenlit
