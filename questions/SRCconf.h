#pragma once
// The settings dialog of the exam module: the five options, shown from and
// stored into the learner's settings.
#include "ExamState.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quenlit {

// What the dialog changes in the exam window when it is confirmed.
class ConfigHost {
public:
    virtual ~ConfigHost() = default;
    virtual bool wholeCatalogue() const = 0;
    virtual void setStatusText(const QString& text) = 0; // the window's Label2
    virtual void setAnswerHint(const QString& hint) = 0;
};

class TSRCconfig : public QDialog {
    Q_OBJECT
public:
    TSRCconfig(QWidget* parent, ModuleState& module, ConfigHost& host, bool soundDevice);

    QCheckBox* NoZeit;
    QCheckBox* WEnde;
    QCheckBox* NotSound;
    QCheckBox* Mauswert;
    QCheckBox* AutoNFr;
    QLabel* Label2;
    QPushButton* ConfOK;

private:
    void NoZeitClick(bool ticked);
    void ConfOKClick();

    ModuleState& module_;
    ConfigHost& host_;
};

} // namespace quenlit
