#pragma once
// Message boxes of the program. The windows ask this interface instead of
// opening QMessageBox directly, so tests can answer them.
#include <QString>

class QCoreApplication;
class QWidget;

namespace brelvox {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    // Yes / No; true for Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
};

class MessageBoxDialogs final : public UserDialogs {
public:
    void error(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
};

// Loads Qt's own German texts, so the buttons and dialogs Qt supplies (message
// box buttons, the print and file dialogs) speak German like the rest of the
// program. False when the distribution's translations are not installed; the
// program then runs with Qt's English texts.
bool installGermanQtTexts(QCoreApplication& app);

} // namespace brelvox
