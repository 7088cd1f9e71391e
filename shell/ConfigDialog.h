#pragma once
// TKonfig: "Konfiguration DSC-Controller und Programm". Shows the settings of
// the state file and stores them on "&OK"; "&Abbruch" stores nothing.
#include <QDialog>

class QButtonGroup;
class QSpinBox;

namespace brelvox {

class Controller;

class ConfigDialog final : public QDialog {
    Q_OBJECT
public:
    ConfigDialog(Controller& controller, QWidget* parent = nullptr);

    QButtonGroup* GT() const { return GT_; }
    QButtonGroup* BDG() const { return BDG_; }
    QButtonGroup* TBeep() const { return TBeep_; }
    QButtonGroup* SoundW() const { return SoundW_; }
    QButtonGroup* DTD() const { return DTD_; }
    QSpinBox* SE1() const { return SE1_; }

    void BitBtn1Click(); // "&OK"

    // The largest exercise count "aufgabe.gms" allows: its section lines
    // minus one, kept within 1..159; 159 without the file.
    static int exerciseUpperBound(const QString& exerciseFile);
    // Whether a key reaches the count's field: the keys that move on, close
    // the dialog or step the count, and none that would type into it.
    static bool passesCountKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void store();

    Controller& c_;
    QButtonGroup* GT_;
    QButtonGroup* BDG_;
    QButtonGroup* TBeep_;
    QButtonGroup* SoundW_;
    QButtonGroup* DTD_;
    QSpinBox* SE1_;
};

} // namespace brelvox
