#pragma once
// "Auswahl zur eigenen Position": asked when the learner opens the own
// position and none is stored. It only answers with the chosen item; the
// controller applies it through its named operation (ApplyPositionChoice).
#include <QDialog>

class QButtonGroup;

namespace brelvox {

class TForm3 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    // The item chosen: 0 no position entered yet, 1 a GPS navigator.
    int chosenItem() const;
    // Runs the window modally and returns the chosen item.
    static int ask(QWidget* parent);

private:
    void BitBtn1Click();
    void setFrameStyle();

    QButtonGroup* RG1;
};

} // namespace brelvox
