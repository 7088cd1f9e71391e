/*
 * The Qt side of the multiple-choice sheet: one answer widget shared by two dialogs, the timed
 * exam sheet and the practice by subject area. AnswerChoices shows the four answers in their shown
 * order and reports a click as a shown position 0..3. TChoiceSheet passes clicks, buttons and keys
 * through act into its ChoiceRun, redraws everything from the run's state in render, and on
 * hand-in scores the sheet, records the results and shows the written report. TChoicePractice
 * keeps one ChoicePractice per chosen area, keeps the marked answer itself until it is checked,
 * and records each question's first answer and, at the end, the area's result.
 */
#include "ChoiceWindow.h"

#include "ExamResults.h"
#include "ExamRun.h"
#include "SRCAWert.h"
#include "Sound.h"
#include "mb.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace quenlit {
namespace {

// Indexed by shown position, so the letter always goes with the place on screen and never with the
// answer's index in the catalogue.
const char* const kLetters[kChoiceAnswers] = {"A", "B", "C", "D"};

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // The keys belong to the sheet, not to whichever button was clicked last.
    b->setFocusPolicy(Qt::NoFocus);
    // In a QDialog a focused auto-default button becomes the default and Enter would press it;
    // switched off, Enter reaches the dialog's keyPressEvent.
    b->setAutoDefault(false);
    b->setMinimumHeight(30);
    return b;
}

// Shared by both dialogs. Plain text, so a question containing "<" or "&" is shown as written and
// not read as markup.
QLabel* questionLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Question"));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(10);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel#Question { background: #f5f8fc; border: 1px solid "
                                    "#b8c4d4; }"));
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() + 1.5);
    l->setFont(f);
    l->setMinimumHeight(90);
    return l;
}

// Only an explicit Yes counts; closing the box in any other way answers No.
bool askYesNo(const QString& text) {
    const QString caption = QStringLiteral(" Information");
    return ShowModalMessage(text, &caption, true, mbYesNo | mbIconQuestion,
                            MessagePosition::MainWindowCenter) == mrYes;
}

// A result that could not be kept is said: the learner would look for it
// among the results and not find it.
void recordOrSay(const QString& file, const brelvox::LearnerResult& r) {
    // An empty file name means there is no results file: nothing is written and nothing is said.
    if (file.isEmpty() || recordResult(file, r)) return;
    const QString caption = QStringLiteral(" Information");
    ShowModalMessage(QStringLiteral("Ihr Ergebnis konnte nicht in der Datei\n\"%1\"\n"
                                    "gespeichert werden.")
                         .arg(QDir::toNativeSeparators(file)),
                     &caption, false, mbOk | mbIconExclamation, MessagePosition::MainWindowCenter);
}

// Covers both the main Return key and the keypad Enter.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// order maps shown position to catalogue index. With order {2, 0, 3, 1}, A shows answers[2] and B
// shows answers[0], so the right answer appears as B.
std::array<QString, kChoiceAnswers> shownAnswers(const ChoiceQuestion& q, const ChoiceItem& item) {
    std::array<QString, kChoiceAnswers> out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = q.answers[static_cast<std::size_t>(item.order[i])];
    return out;
}

// ---- The answers ----

AnswerChoices::AnswerChoices(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("Answers"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 8, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(12);
    // The text column takes all the spare width; the button column stays as narrow as its button.
    grid->setColumnStretch(1, 1);
    // As easy to read as the question they answer.
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() + 1.5);
    setFont(f);
    for (int i = 0; i < kChoiceAnswers; ++i) {
        auto* b = new QRadioButton(QStringLiteral("%1)").arg(kLetters[i]), this);
        b->setObjectName(QStringLiteral("Answer%1").arg(kLetters[i]));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        // The answer's text wraps beside its button: a long answer makes
        // the sheet taller, never wider than the screen.
        auto* text = new QLabel(this);
        text->setObjectName(QStringLiteral("AnswerText%1").arg(kLetters[i]));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setCursor(Qt::PointingHandCursor);
        // Ignored horizontally: the one-line width of a long answer does not become the grid's
        // minimum width, so the label takes the column's width and word wrap adds height instead.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Lets eventFilter turn a click on the text into a click on the button beside it.
        text->installEventFilter(this);
        buttons[static_cast<std::size_t>(i)] = b;
        texts[static_cast<std::size_t>(i)] = text;
        // The id is the shown position, so idClicked hands 0..3 straight to clicked.
        group_->addButton(b, i);
        grid->addWidget(b, i, 0, Qt::AlignTop);
        grid->addWidget(text, i, 1);
    }
    // A stretching row under the four answers keeps them packed at the top when the widget grows.
    grid->setRowStretch(kChoiceAnswers, 1);
    // click() from eventFilter also emits idClicked, so a click on the text and a click on the
    // button reach the same signal.
    connect(group_, &QButtonGroup::idClicked, this, &AnswerChoices::clicked);
}

bool AnswerChoices::eventFilter(QObject* watched, QEvent* e) {
    // A click on an answer's text is a click on its button.
    if (e->type() == QEvent::MouseButtonRelease)
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (watched == texts[i] && buttons[i]->isEnabled()) {
                buttons[i]->click();
                return true;
            }
    return QWidget::eventFilter(watched, e);
}

// marked -1 leaves every button unchecked. When right is negative, every answer keeps the widget's
// own palette and font. Otherwise the right answer is drawn in its own colour and bold, and a
// wrongly marked one in a second colour.
void AnswerChoices::present(const std::array<QString, kChoiceAnswers>& answers, int marked,
                            bool enabled, int right) {
    // An exclusive group cannot be emptied; a question not yet answered
    // shows no mark.
    group_->setExclusive(false);
    for (int i = 0; i < kChoiceAnswers; ++i) {
        QRadioButton* b = buttons[static_cast<std::size_t>(i)];
        QLabel* text = texts[static_cast<std::size_t>(i)];
        text->setText(answers[static_cast<std::size_t>(i)]);
        // This clears every other button, which only works while the group is not exclusive.
        b->setChecked(i == marked);
        b->setEnabled(enabled);
        text->setEnabled(enabled);
        // Colours and weight through palette and font: a style sheet here
        // would drop the larger font the answers inherit.
        QPalette colours = palette();
        QFont shown = font();
        if (right >= 0 && i == right) {
            colours.setColor(QPalette::WindowText, QColor(0x1d, 0x6e, 0x2e));
            shown.setBold(true);
        } else if (right >= 0 && i == marked) {
            colours.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x18));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{b, text}) {
            w->setPalette(colours);
            w->setFont(shown);
        }
    }
    // Exclusive again, so a click on another answer unchecks the one marked before.
    group_->setExclusive(true);
}

// ---- The exam sheet ----

TChoiceSheet::TChoiceSheet(QWidget* parent, const std::vector<ChoiceQuestion>& pool,
                           ModuleState& module, const ExamEnvironment& environment,
                           std::uint32_t seed)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      module_(module), environment_(environment), run_(pool, seed, module.NoZeit, module.WEnde,
                                                       [this](int n) {
                                                           // NotSound is read each time a sound is due, not
                                                           // once when the sheet is built.
                                                           if (!module_.NotSound) player_->play(n);
                                                       }),
      player_(new WavePlayer(this)),
      clock_(run_.timers, environment.virtualTime, environment.wallClock, [this] { render(); }) {
    setObjectName(QStringLiteral("ChoiceSheet"));
    setWindowTitle(kChoiceSheetName);
    // The buttons and answers take no focus, so the dialog itself receives every key.
    setFocusPolicy(Qt::StrongFocus);

    auto* info = new QHBoxLayout;
    LabelNr = new QLabel(this);
    LabelNr->setObjectName(QStringLiteral("LabelNr"));
    // A long area name is shortened (in full in its tooltip) rather than
    // widening the sheet past the screen.
    LabelArea = new ElidedLabel(this);
    LabelArea->setObjectName(QStringLiteral("LabelArea"));
    LabelTime = new QLabel(this);
    LabelTime->setObjectName(QStringLiteral("LabelTime"));
    LabelAnswered = new QLabel(this);
    LabelAnswered->setObjectName(QStringLiteral("LabelAnswered"));
    QFont strong = LabelNr->font();
    strong.setBold(true);
    LabelNr->setFont(strong);
    LabelTime->setFont(strong);
    info->addWidget(LabelNr);
    info->addSpacing(16);
    // The area name takes the spare width of the row; number, count and time keep their natural
    // size.
    info->addWidget(LabelArea, 1);
    info->addWidget(LabelAnswered);
    info->addSpacing(16);
    info->addWidget(LabelTime);

    // Warnings and the end of the time, as on the free-text sheets.
    Notice = new QLabel(this);
    Notice->setObjectName(QStringLiteral("Notice"));
    Notice->setTextFormat(Qt::PlainText); // the expiry text is indented with blanks
    Notice->setWordWrap(true);
    Notice->setMinimumHeight(34);
    Notice->setStyleSheet(QStringLiteral("QLabel#Notice { background: #c0141c; color: white; "
                                         "font-weight: bold; border: 1px solid #7a0a10; }"));
    // Shown only once the time has run out and the sheet is not yet scored; see render.
    EndePr = button(QStringLiteral("Bitte bestätigen, Prüfung ist beendet"), "EndePr", this);
    auto* noticeRow = new QHBoxLayout;
    noticeRow->addWidget(Notice, 1);
    noticeRow->addWidget(EndePr);

    QuestionText = questionLabel(this);
    Answers = new AnswerChoices(this);

    // Every question of the sheet at a glance: answered ones filled.
    auto* overview = new QHBoxLayout;
    overview->setSpacing(2);
    // Overview has a fixed number of buttons; render hides those past the number of drawn
    // questions.
    for (std::size_t i = 0; i < Overview.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Overview%1").arg(i + 1));
        b->setText(QString::number(i + 1));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(24);
        b->setToolTip(QStringLiteral("Zu Frage %1").arg(i + 1));
        Overview[i] = b;
        overview->addWidget(b);
        // i is captured by value, so each button keeps its own question index.
        connect(b, &QToolButton::clicked, this, [this, i] { act([&] { run_.goTo(i); }); });
    }
    overview->addStretch();

    Back = button(QStringLiteral("&Zurück"), "Back", this);
    Forward = button(QStringLiteral("&Vor"), "Forward", this);
    Finish = button(QStringLiteral("Bogen &abgeben"), "Finish", this);
    auto* hint = new QLabel(
        QStringLiteral("Tasten: 1–4 oder A–D wählen, ↑ ↓ wechseln, Enter weiter, ← → blättern"),
        this);
    hint->setObjectName(QStringLiteral("KeyHint"));
    hint->setStyleSheet(QStringLiteral("color: #5a6a80;"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(Back);
    buttons->addWidget(Forward);
    buttons->addSpacing(18);
    buttons->addWidget(Finish);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addLayout(info);
    layout->addLayout(noticeRow);
    layout->addWidget(QuestionText, 2);
    layout->addWidget(Answers, 3);
    layout->addLayout(overview);
    layout->addLayout(buttons);

    connect(Answers, &AnswerChoices::clicked, this,
            [this](int position) { act([&] { run_.choose(position); }); });
    connect(Back, &QPushButton::clicked, this, [this] { act([&] { run_.back(); }); });
    connect(Forward, &QPushButton::clicked, this, [this] { act([&] { run_.forward(); }); });
    // Neither button scores directly. Like Enter on the last question, they only raise
    // wantsFinish, and handIn clears the flag again.
    connect(Finish, &QPushButton::clicked, this, [this] { act([&] { run_.wantsFinish = true; }); });
    connect(EndePr, &QPushButton::clicked, this, [this] { act([&] { run_.wantsFinish = true; }); });

    resize(820, 600);
    // The first render fills labels and answers before any clock tick arrives.
    render();
}

TChoiceSheet::~TChoiceSheet() {
    // The clock's callback renders this dialog, so the clock is stopped before the dialog's
    // members are taken down.
    clock_.stop();
    player_->stop();
}

// Moves the run's timers on by ms of virtual time and then redraws, so the countdown can be driven
// from outside the wall clock.
void TChoiceSheet::advanceTime(Millis ms) {
    run_.timers.advanceBy(ms);
    render();
}

void TChoiceSheet::render() {
    const auto& items = run_.items();
    const ChoicePanel& p = run_.panel;
    // An empty time text means the sheet has no time limit.
    LabelTime->setText(p.timeText.isEmpty() ? QStringLiteral("Keine Zeitvorgabe") : p.timeText);
    Notice->setText(p.noticeText);
    // The expiry text is indented with blanks and reads right only when left-aligned; a warning is
    // centred.
    Notice->setAlignment(run_.expired() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    Notice->setVisible(!p.noticeText.isEmpty());
    EndePr->setVisible(run_.expired() && !scored_);
    // A pool without questions gives an empty sheet. Every control is disabled and only Escape
    // leaves; reject does not ask when there are no items.
    if (items.empty()) {
        LabelNr->setText(QStringLiteral("Keine Fragen"));
        QuestionText->setText(
            QStringLiteral("Der Fragenkatalog enthält keine Fragen mit Antworten."));
        for (QWidget* w : std::initializer_list<QWidget*>{Answers, Back, Forward, Finish})
            w->setEnabled(false);
        clock_.arm();
        return;
    }
    const std::size_t at = run_.current();
    const ChoiceQuestion& q = run_.questionAt(at);
    const ChoiceItem& item = items[at];
    // Questions are counted from 1 on screen and from 0 in the run.
    LabelNr->setText(QStringLiteral("Frage %1 von %2").arg(at + 1).arg(items.size()));
    LabelArea->setText(QStringLiteral("Fragebereich: ") + q.bereich);
    // A question counts as answered once any shown position is chosen, right or wrong.
    const int answered = static_cast<int>(std::count_if(
        items.begin(), items.end(), [](const ChoiceItem& i) { return i.chosen >= 0; }));
    LabelAnswered->setText(
        QStringLiteral("Beantwortet: %1 von %2").arg(answered).arg(items.size()));
    QuestionText->setText(q.frage);
    // After expiry or finish the answers stay visible but are disabled.
    Answers->present(shownAnswers(q, item), item.chosen, p.answering);
    Back->setEnabled(at > 0);
    Forward->setEnabled(at + 1 < items.size());
    // After expiry Finish is disabled, and EndePr is the way to hand in.
    Finish->setEnabled(!scored_ && !run_.expired());
    for (std::size_t i = 0; i < Overview.size(); ++i) {
        QToolButton* b = Overview[i];
        // Hides the overview buttons past the number of questions drawn, which can be fewer than
        // Overview holds.
        b->setVisible(i < items.size());
        if (i >= items.size()) continue;
        QString style = items[i].chosen >= 0 ? QStringLiteral("background: #bcd4f0;")
                                             : QStringLiteral("background: #ffffff;");
        // The current question gets an outline on top of its answered or open colour.
        if (i == at) style += QStringLiteral(" border: 2px solid #1a3d80; font-weight: bold;");
        // The sheet is drawn again at every tick of the clock; setting a
        // style sheet restyles the button even when it says the same.
        const QString sheet = QStringLiteral("QToolButton { %1 }").arg(style);
        if (b->styleSheet() != sheet) b->setStyleSheet(sheet);
    }
    clock_.arm();
}

void TChoiceSheet::keyPressEvent(QKeyEvent* e) {
    // A key with Alt, Ctrl or Meta goes to QDialog, so, for example, a letter typed with a
    // modifier never marks an answer.
    if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        QDialog::keyPressEvent(e);
        return;
    }
    // Escape is routed through reject, so leaving an unfinished sheet is always asked first.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    const auto key = choiceKeyOf(e->key());
    if (!key) {
        // Keys the sheet does not know keep QDialog's default handling.
        QDialog::keyPressEvent(e);
        return;
    }
    act([&] { run_.key(*key); });
}

void TChoiceSheet::handIn() {
    // Cleared first, so one request is handled once, whether the learner then confirms or
    // declines.
    run_.wantsFinish = false;
    if (scored_) return;
    const int open = run_.score().unanswered;
    // After expiry nothing is asked and the sheet is handed in as it stands. Before that, open
    // questions count as errors, so handing in with any open is confirmed first.
    if (!run_.expired() && open > 0) {
        const bool sure =
            askYesNo(QStringLiteral("Es sind noch %1 Fragen unbeantwortet; sie zählen als Fehler.\n"
                                    "Möchten Sie den Prüfungsbogen trotzdem abgeben?")
                         .arg(open));
        syncClock();
        if (!sure) return;
    }
    score();
}

void TChoiceSheet::score() {
    // finish comes first, so the score and report input below come from the finished run, and
    // scored_ stops a second hand-in and the question in reject.
    run_.finish();
    scored_ = true;
    // The result is kept before anything is shown, so that a report that
    // cannot be shown does not lose it.
    const std::string when = brelvox::learnerResultTimeNow();
    // choiceResult may give nothing, and then no sheet line is written.
    if (const auto r = choiceResult(run_.score(), static_cast<int>(run_.items().size()), when))
        recordOrSay(module_.ResultsFile, *r);
    // Each question as well, an unanswered one as not known. A file that
    // refused the sheet's line has been named already.
    for (std::size_t i = 0; i < run_.items().size(); ++i)
        if (const auto r = choiceItemResult(run_.questionAt(i).frnr, run_.items()[i].right(), when))
            recordResult(module_.ResultsFile, *r);

    const ChoiceReportInput in = run_.reportInput();
    const QString file = module_.UserDir.isEmpty()
                             ? QString()
                             : QDir(module_.UserDir).filePath(QLatin1String(kChoiceReportFileName));
    ReportClose how = ReportClose::Failed;
    if (!file.isEmpty() && writeChoiceReportFile(QFile::encodeName(file).toStdString(), in)) {
        // Whether the sheet passed picks one of two sounds.
        if (!module_.NotSound) player_->play(in.passed ? 6 : 7);
        how = showReportDialog(this, file);
    }
    // Failed covers a report that could not be written as well as a dialog that could not show it.
    if (how == ReportClose::Failed) {
        showErrorBox(this, QStringLiteral("Auswertung"), kReportFailed);
    } else if (how == ReportClose::CloseButton) {
        player_->stop();
        QFile::remove(file);
    }
    // The dialog is accepted in every case once scored, even when the report failed.
    accept();
}

void TChoiceSheet::reject() {
    // Leaving a sheet that is still being worked on throws it away; that
    // is asked, never done by a stray Escape.
    if (!scored_ && !run_.items().empty()) {
        const bool leave = askYesNo(QStringLiteral(
            "Möchten Sie den Prüfungsbogen abbrechen?\nEr wird dann nicht gewertet."));
        syncClock();
        if (!leave) return;
    }
    // The clock is stopped before the dialog closes, so no tick renders a closed sheet.
    clock_.stop();
    QDialog::reject();
}

// ---- Practice ----

TChoicePractice::TChoicePractice(QWidget* parent, const std::vector<ChoiceQuestion>& pool,
                                 ModuleState& module, std::uint32_t seed)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      pool_(pool), module_(module), seed_(seed) {
    setObjectName(QStringLiteral("ChoicePractice"));
    setWindowTitle(QStringLiteral("Übung (Multiple Choice)"));
    setFocusPolicy(Qt::StrongFocus);

    AreaList = new QComboBox(this);
    AreaList->setObjectName(QStringLiteral("AreaList"));
    AreaList->setFocusPolicy(Qt::NoFocus);
    // The list is as wide as the window gives it; its longest area names
    // are shortened in the closed list, never widen the window.
    AreaList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    AreaList->setMinimumContentsLength(24);
    // Keyed by bereichId, so areas are listed in id order, one entry per id; emplace keeps the
    // first name seen for an id.
    std::map<int, QString> areas;
    for (const auto& q : pool_)
        areas.emplace(q.bereichId, q.bereich);
    for (const auto& [id, name] : areas) {
        // The pool is counted again for each area, giving, for example, "Recht (12 Fragen)" for an
        // area with 12 questions.
        int count = 0;
        for (const auto& q : pool_)
            count += q.bereichId == id ? 1 : 0;
        // areaIds_ runs parallel to the combo box entries: combo index i is area areaIds_[i].
        areaIds_.push_back(id);
        AreaList->addItem(QStringLiteral("%1 (%2 Fragen)").arg(name).arg(count));
    }
    auto* top = new QHBoxLayout;
    auto* areaLabel = new QLabel(QStringLiteral("Fragebereich:"), this);
    top->addWidget(areaLabel);
    top->addWidget(AreaList, 1);

    Progress = new QLabel(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    QuestionText = questionLabel(this);
    Answers = new AnswerChoices(this);
    Feedback = new QLabel(this);
    Feedback->setObjectName(QStringLiteral("Feedback"));
    Feedback->setTextFormat(Qt::PlainText);
    Feedback->setWordWrap(true);
    Feedback->setMargin(8);
    Feedback->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Check = button(QStringLiteral("&Antworten"), "Check", this);
    Next = button(QStringLiteral("&Weiter"), "Next", this);
    Close = button(QStringLiteral("&Schliessen"), "Close", this);
    auto* hint = new QLabel(
        QStringLiteral("Tasten: 1–4 oder A–D wählen, ↑ ↓ wechseln, Enter antworten und weiter"),
        this);
    hint->setStyleSheet(QStringLiteral("color: #5a6a80;"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(Check);
    buttons->addWidget(Next);
    buttons->addSpacing(18);
    buttons->addWidget(Close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(Progress);
    layout->addWidget(QuestionText, 2);
    layout->addWidget(Answers, 2);
    layout->addWidget(Feedback, 2);
    layout->addLayout(buttons);

    // activated fires only on a choice by the user, not on the setCurrentIndex call in chooseArea,
    // so chooseArea does not call itself.
    connect(AreaList, &QComboBox::activated, this, &TChoicePractice::chooseArea);
    connect(Answers, &AnswerChoices::clicked, this, [this](int position) {
        // A click only marks while a question is waiting for its answer; after that the click just
        // redraws.
        if (practice_ && !practice_->done() && !practice_->answered()) marked_ = position;
        render();
    });
    connect(Check, &QPushButton::clicked, this, &TChoicePractice::answer);
    connect(Next, &QPushButton::clicked, this, &TChoicePractice::next);
    connect(Close, &QPushButton::clicked, this, &QDialog::accept);

    resize(760, 560);
    // With an empty pool areaIds_ is empty, so this resets practice_ and shows the notice that
    // there are no questions.
    chooseArea(0);
}

void TChoicePractice::chooseArea(int index) {
    // Catches the -1 of an empty combo box as well as an index past the areas.
    if (index < 0 || static_cast<std::size_t>(index) >= areaIds_.size()) {
        practice_.reset();
        render();
        return;
    }
    AreaList->setCurrentIndex(index);
    practice_ = std::make_unique<ChoicePractice>(pool_, areaIds_[static_cast<std::size_t>(index)],
                                                 seed_ + static_cast<std::uint32_t>(index));
    marked_ = -1;
    recorded_ = false;
    // A new round: marks, the recorded flag and the judged questions are reset, so choosing the
    // same area again records its first answers anew.
    judged_.clear();
    render();
}

void TChoicePractice::answer() {
    // Checking needs a running round, an open question and a marked answer; anything else is
    // ignored.
    if (!practice_ || practice_->done() || practice_->answered() || marked_ < 0) return;
    practice_->answer(marked_);
    // The first answer of a question in the round is what the learner knew;
    // a question asked again after a wrong answer was just shown.
    const int frnr = practice_->question().frnr;
    // insert reports true only for the first answer to this question number in the round.
    if (judged_.insert(frnr).second)
        if (const auto r =
                choiceItemResult(frnr, practice_->lastRight(), brelvox::learnerResultTimeNow()))
            recordResult(module_.ResultsFile, *r);
    render();
}

void TChoicePractice::next() {
    // Moving on is only possible once the current question has been answered and its feedback
    // shown.
    if (!practice_ || !practice_->answered()) return;
    practice_->next();
    marked_ = -1;
    // finished runs when the queue empties, before the closing summary is drawn.
    if (practice_->done()) finished();
    render();
}

void TChoicePractice::finished() {
    // The area's result is recorded at most once per round.
    if (recorded_) return;
    recorded_ = true;
    // max turns an index of -1 into the first area. The area's name is taken from the pool, and
    // the last question with that id gives it.
    const auto id = areaIds_[static_cast<std::size_t>(std::max(0, AreaList->currentIndex()))];
    QString area;
    for (const auto& q : pool_)
        if (q.bereichId == id) area = q.bereich;
    if (const auto r = practiceResult(area, practice_->firstTimeRight(), practice_->questionCount(),
                                      brelvox::learnerResultTimeNow()))
        recordOrSay(module_.ResultsFile, *r);
}

void TChoicePractice::render() {
    const bool running = practice_ && !practice_->done();
    // The answers are hidden whenever no question is waiting, so an empty pool or a finished round
    // shows only text.
    Answers->setVisible(running);
    if (!practice_) {
        Progress->clear();
        QuestionText->setText(
            QStringLiteral("Der Fragenkatalog enthält keine Fragen mit Antworten."));
        Feedback->hide();
        Check->setEnabled(false);
        Next->setEnabled(false);
        return;
    }
    const ChoicePractice& p = *practice_;
    if (!running) {
        Progress->setText(QStringLiteral("Fragebereich abgeschlossen"));
        QuestionText->setText(
            QStringLiteral("Geschafft! Alle %1 Fragen dieses Fragebereichs wurden richtig "
                           "beantwortet.\n\nBeim ersten Versuch richtig: %2 von %1\nAntworten "
                           "insgesamt: %3\n\nWählen Sie oben einen Fragebereich für die nächste "
                           "Übung.")
                .arg(p.questionCount())
                .arg(p.firstTimeRight())
                .arg(p.attempts()));
        Feedback->hide();
        Check->setEnabled(false);
        Next->setEnabled(false);
        return;
    }
    Progress->setText(QStringLiteral("%1 Fragen im Bereich   ·   noch offen: %2   ·   beim ersten "
                                     "Versuch richtig: %3")
                          .arg(p.questionCount())
                          .arg(p.remaining())
                          .arg(p.firstTimeRight()));
    QuestionText->setText(p.question().frage);
    const ChoiceItem& item = p.item();
    const bool answered = p.answered();
    // Before checking, the learner's own mark is shown and can be changed. After it, the recorded
    // choice is shown with the right answer highlighted and everything disabled.
    Answers->present(shownAnswers(p.question(), item), answered ? item.chosen : marked_, !answered,
                     answered ? item.rightPosition() : -1);
    Feedback->setVisible(answered);
    if (answered) {
        Feedback->setText(p.feedback());
        Feedback->setStyleSheet(p.lastRight()
                                    ? QStringLiteral("background: #dff3e2; color: #14501f;")
                                    : QStringLiteral("background: #fbe1e1; color: #7a0a10;"));
    }
    // Checking needs a mark, and moving on needs an answer, so the two buttons are never enabled
    // together.
    Check->setEnabled(!answered && marked_ >= 0);
    Next->setEnabled(answered);
}

void TChoicePractice::keyPressEvent(QKeyEvent* e) {
    // Keys with Alt, Ctrl or Meta are treated as unknown and go to QDialog.
    const auto key = (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
                         ? std::nullopt
                         : choiceKeyOf(e->key());
    if (!key || !practice_ || practice_->done()) {
        // Only keys the sheet knows land here; Enter is swallowed, every other key goes on.
        if (key && isEnter(e->key())) return; // Enter closes nothing here
        QDialog::keyPressEvent(e);
        return;
    }
    const bool answered = practice_->answered();
    // Answer and arrow keys only change the mark before checking; afterwards they do nothing but
    // redraw.
    if (const auto mark = markAfter(*key, marked_)) {
        if (!answered) marked_ = *mark;
    } else if (*key == ChoiceKey::Enter) {
        if (answered)
            next();
        else
            answer();
        return;
    } else if (*key == ChoiceKey::Forward) {
        // Forward moves on only after an answer; Back does nothing here but redraw.
        next();
        return;
    }
    render();
}

} // namespace quenlit
