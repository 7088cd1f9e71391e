#include "ExerciseBar.h"

#include "ControllerHost.h"
#include "Layout.h"
#include "LearnerResultsLocation.h"
#include "PowerSwitch.h"
#include "TextCodec.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace brelvox {

namespace {

QColor colourOf(ListColour colour) {
    switch (colour) {
    case ListColour::White:
        return Qt::white;
    case ListColour::Black:
        return Qt::black;
    case ListColour::Red:
        return QColor(0xc0, 0, 0);
    case ListColour::Blue:
        return QColor(0, 0, 0xc0);
    case ListColour::Green:
        return QColor(0, 0x80, 0);
    }
    return Qt::black;
}

} // namespace

ExerciseBar::ExerciseBar(ControllerHost& host, PowerSwitch* power, QWidget* parent)
    : QWidget(parent), host_(host), exercise_(std::make_unique<ExerciseMode>(host.controller())),
      power_(power) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("Panel12"));
    // Tall enough for the longest list of a task without scrolling on a
    // wide screen: a blank line, the four task lines and the score line of
    // the series before.
    setFixedHeight(kHeight);
    FRGBut_ = new QPushButton(this);
    FRGBut_->setObjectName(QStringLiteral("FRGBut"));
    EndFrg_ = new QPushButton(QStringLiteral("Fragen Ende"), this);
    EndFrg_->setObjectName(QStringLiteral("EndFrg"));
    check_ = new QPushButton(QStringLiteral("Pr\u00fcfen"), this);
    check_->setObjectName(QStringLiteral("CheckBut"));
    // Focus stops for Tab (Space presses), each with its Alt key: the
    // caption of the first button comes from the series, so the keys are
    // shortcuts of their own rather than mnemonics of the captions.
    FRGBut_->setToolTip(QStringLiteral("Nächste DSC-Aufgabe (Alt+A)"));
    EndFrg_->setToolTip(QStringLiteral("Die Aufgabenreihe beenden (Alt+E)"));
    check_->setToolTip(QStringLiteral("Zeigt, ob die Aufgabe richtig gel\u00f6st ist (Alt+P)"));
    power_->setToolTip(QStringLiteral("Hauptschalter\ndes Controllers (Alt+H)"));
    const std::pair<QAbstractButton*, QKeySequence> keys[] = {
        {FRGBut_, QKeySequence(Qt::ALT | Qt::Key_A)},
        {check_, QKeySequence(Qt::ALT | Qt::Key_P)},
        {EndFrg_, QKeySequence(Qt::ALT | Qt::Key_E)},
        {power_, QKeySequence(Qt::ALT | Qt::Key_H)}};
    for (const auto& [b, key] : keys) {
        b->setFocusPolicy(Qt::TabFocus);
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, b, [b] {
            if (b->isEnabled()) b->click();
        });
    }
    M3_ = new QListWidget(this);
    M3_->setObjectName(QStringLiteral("M3"));
    M3_->setFocusPolicy(Qt::NoFocus);
    M3_->setSelectionMode(QAbstractItemView::NoSelection);
    M3_->setUniformItemSizes(true);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    M3_->setFont(font);
    power_->setParent(this);
    label_ = new QLabel(QStringLiteral("Power"), this);
    label_->setAlignment(Qt::AlignHCenter);
    connect(FRGBut_, &QPushButton::clicked, this, &ExerciseBar::FRGButClick);
    connect(EndFrg_, &QPushButton::clicked, this, &ExerciseBar::EndFrgClick);
    connect(check_, &QPushButton::clicked, this, &ExerciseBar::checkClick);
    // A verdict that comes by itself (the awaited call sent) or a task
    // started again after RST shows at once.
    exercise_->onBarChanged = [this] { refresh(); };
    exercise_->setResultsFile(QFile::encodeName(learnerResultsPath()).toStdString());
    refresh();
}

ExerciseBar::~ExerciseBar() = default;

void ExerciseBar::FRGButClick() {
    host_.run([this] { exercise_->FRGButClick(); });
    refresh();
}

void ExerciseBar::EndFrgClick() {
    host_.run([this] { exercise_->EndFrgClick(); });
    refresh();
}

void ExerciseBar::practiseTasks(std::vector<int> tasks) {
    exercise_->queueTasks(std::move(tasks));
    FRGButClick();
}

void ExerciseBar::checkClick() {
    host_.run([this] { exercise_->checkTask(); });
    refresh();
}

void ExerciseBar::refresh() {
    const auto& bar = exercise_->bar();
    FRGBut_->setText(toQt(bar.caption));
    EndFrg_->setEnabled(bar.endEnabled);
    check_->setEnabled(exercise_->shownTask() > 0);
    M3_->setEnabled(bar.listEnabled);
    // White while a series runs, the colour of a button face while idle.
    M3_->setStyleSheet(bar.listEnabled ? QStringLiteral("#M3 { background: white; }")
                                       : QStringLiteral("#M3 { background: palette(button); }"));
    M3_->clear();
    for (const auto& line : bar.lines) {
        auto* item = new QListWidgetItem(toQt(line.text), M3_);
        item->setForeground(colourOf(line.colour));
        item->setSizeHint(QSize(0, kLineHeight));
    }
    // The verdict is below the task lines, often below the visible part.
    if (exercise_->verdict()) M3_->scrollToBottom();
}

void ExerciseBar::resizeEvent(QResizeEvent*) {
    const int switchWidth = 40;
    const int checkWidth = 70;
    const auto g = exerciseBarGeometry(size(), 120, switchWidth);
    FRGBut_->setGeometry(g.questionsButton);
    EndFrg_->setGeometry(g.endButton);
    // "Prüfen" beside "Nächste Frage", the list narrowed by its width.
    check_->setGeometry(
        QRect(g.list.x(), g.questionsButton.y(), checkWidth, g.questionsButton.height()));
    M3_->setGeometry(g.list.adjusted(checkWidth + 4, 0, 0, 0));
    power_->setGeometry(QRect(g.powerSwitch, QSize(switchWidth, height() - 26)));
    label_->setGeometry(QRect(g.powerLabel.x() - 24, g.powerLabel.y(), 48, 16));
    exercise_->setListWidth(M3_->width());
    refresh();
}

} // namespace brelvox
