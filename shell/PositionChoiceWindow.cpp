/*
 * Builds a frameless modal dialog with a notice and two radio buttons, whose ids 0 and 1 are
 * registered in RG1. ask creates the dialog on the stack, runs exec, and then reads chosenItem.
 * The answer therefore comes from whichever button is checked, whether the dialog was closed with
 * OK or some other way. OK goes through BitBtn1Click, which only accepts.
 */
#include "PositionChoiceWindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brelvox {

TForm3::TForm3(QWidget* parent) : QDialog(parent), RG1(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Auswahl zur eigenen Position"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFrameStyle();
    auto* v = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Hinweis !"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    v->addWidget(heading);
    // fromUtf8 because some of the lines contain umlauts.
    for (const char* text :
         {"Sie wollen Ihre Position eingeben?", "Je nach Gerätekonfiguration zeigt der DSC-",
          "Controller hier unterschiedliche Bildschirme.",
          "Dieser Hinweis erfolgt beim Originalgerät nicht!", "Bitte wählen Sie jetzt aus."})
        v->addWidget(new QLabel(QString::fromUtf8(text), this));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RG1"));
    auto* gv = new QVBoxLayout(group);
    const char* items[] = {"Es wurde noch keine Position eingegeben",
                           "Ein GPS-Navigator ist angeschlossen"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(items[i]), group);
        b->setObjectName(QStringLiteral("RG1Item%1").arg(i));
        // These ids are exactly what chosenItem reports.
        RG1->addButton(b, i);
        gv->addWidget(b);
    }
    // Starts with item 0 checked, so there is an answer even if the user changes nothing.
    RG1->button(0)->setChecked(true);
    v->addWidget(group);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    v->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
}

void TForm3::setFrameStyle() {
    // Without a border the window needs its own edge to stand out.
    setStyleSheet(QStringLiteral("#TForm3 { border: 2px solid palette(dark); }"));
}

int TForm3::chosenItem() const {
    // Any id other than 1, including -1 when no button is checked, counts as 0.
    return RG1->checkedId() == 1 ? 1 : 0;
}

void TForm3::BitBtn1Click() {
    accept();
}

int TForm3::ask(QWidget* parent) {
    TForm3 window(parent);
    window.exec();
    // Closed some other way, the window still answers with its selection.
    return window.chosenItem();
}

} // namespace brelvox
