#pragma once
// The program's help: one window with a browser that shows the page of a
// help context, "help/<context>.html" in the program directory. A second
// request while it is open turns the same window to the new page.
#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace brelvox {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the page of the context, creating the window on first use, and
    // returns the window.
    static HelpWindow* showContext(const QString& programDir, int context);
    // Closes the help window if one is open (when the program ends).
    static void closeIfOpen();
    // The open help window, or null.
    static HelpWindow* current();

    static QString pagePath(const QString& programDir, int context);

    QTextBrowser* browser() const { return browser_; }
    int context() const { return context_; }

private:
    HelpWindow();
    void showPage(const QString& programDir, int context);

    QTextBrowser* browser_ = nullptr;
    int context_ = 0;
    static QPointer<HelpWindow> instance_;
};

} // namespace brelvox
