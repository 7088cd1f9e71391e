/*
 * Hosts the free-text exam window. TfrmSRCFragen builds the controls and menus, provides the
 * question catalogue in a temporary directory, opens the question table and the multiple-choice
 * pool, and then leaves the exam logic to the ExamRun run_. Buttons, menu actions and keys reach
 * run_ only through act(). render() copies the run's RunPanel flags and texts into the widgets and
 * rearms clock_, while the window answers the run's requests for answer text, messages, reports
 * and sound. An application-wide event filter hands each key to the run once, and overlay panels
 * are placed by hand over the groups. closeEvent stops the timers and removes the table, leftover
 * files and the provided catalogue; showExamModule creates the window, runs it modally and deletes
 * it.
 */
#include "SRCFragen.h"

#include "Catalogue.h"
#include "ChoiceWindow.h"
#include "ExamIcons.h"
#include "ExamResults.h"
#include "ExamTexts.h"
#include "HelpWindow.h"
#include "Options.h"
#include "ResultsPanel.h"
#include "RichStyles.h"
#include "SRCAWert.h"
#include "SRCCopyr.h"
#include "Sound.h"
#include "info.h"
#include "mb.h"

#include "LearnerFolder.h"
#include "LearnerResultsLocation.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace quenlit {
namespace {

// Shown when the program directory is unusable or the catalogue could not be provided.
const QString kProvisionFailed = QStringLiteral(
    "Basisdaten des Programms konnten nicht geöffnet werden\nProgrammstart nicht möglich.\n"
    "Bitte installieren Sie das Programm erneut.");
// Shown when the catalogue was provided but opening its question table threw.
const QString kTableFailed =
    QStringLiteral("Lesen der Basisdaten fehlgeschlagen.\nProgrammstart nicht möglich. Bitte\n"
                   "installieren Sie das Programm erneut.");

// Files of the program directory that must not outlive the window.
const char* const kLeftovers[] = {"ZIRIDIVUD.DBF", "ZIRIDIVUD.DBT", "SRCvollA.rvf", "SRCvoll.rvf"};

// A hint is "tooltip|status bar text"; without the bar both are the same.
void setHint(QWidget* w, const QString& hint) {
    // For "A\rB|C" the tooltip becomes "A\nB" and the status tip "C". Without a bar, the tooltip
    // gets the line breaks while the status tip keeps the whole hint with its carriage returns,
    // because only the copy is changed.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    QString shortHint = bar < 0 ? hint : hint.left(bar);
    w->setToolTip(shortHint.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// One "OK" button in the accept role; the box blocks until it is answered.
void showProgramError(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Programmfehler"), text,
                    QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("ProgrammfehlerBox"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// The run's buttons are never default buttons, so ENTER never clicks one of them; the window's key
// filter hands ENTER to the run instead.
QPushButton* functionButton(const QString& caption, const char* name, const QString& hint,
                            QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setCursor(Qt::PointingHandCursor);
    // Clicking a button leaves the focus in the answer view, so the next
    // ENTER still goes on from there.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(30);
    b->setAutoDefault(false);
    setHint(b, hint);
    return b;
}

// Plain text keeps the run's texts from ever being read as rich text.
QLabel* infoLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// Accepting without calling the base class means arrow keys and the wheel never change the sheet;
// only a choice from the popup does, which fires activated.
void SheetList::keyPressEvent(QKeyEvent* e) {
    e->accept();
}
void SheetList::wheelEvent(QWheelEvent* e) {
    e->accept();
}

// Zero minimum width lets a long sheet name shrink instead of widening the information group;
// paintEvent cuts it off with an ellipsis.
QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // The tooltip carries the full name only while the shown text is cut; otherwise it is cleared.
    setToolTip(shown == text() ? QString() : text());
    style()->drawItemText(&p, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

// ENTER never types a line break into the answer; the ignored event goes on to the parent, and the
// window's filter has already offered it to the run.
void AnswerView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

// Feeds state_.AnswerFocused through the lambda connected in buildWindow; the base handler runs
// first so the focus really has changed when the signal fires.
void AnswerView::focusInEvent(QFocusEvent* e) {
    QTextEdit::focusInEvent(e);
    emit focusChanged(true);
}

void AnswerView::focusOutEvent(QFocusEvent* e) {
    QTextEdit::focusOutEvent(e);
    emit focusChanged(false);
}

// run_ takes module, state_ and the window itself. clock_ is built after run_ because it takes the
// run's timers and calls render() whenever one of them is due, so the member order must keep run_
// before clock_.
TfrmSRCFragen::TfrmSRCFragen(QWidget* owner, ModuleState& module,
                             const ExamEnvironment& environment)
    : QMainWindow(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                             Qt::WindowCloseButtonHint),
      module_(module), environment_(environment), run_(module, state_, *this),
      player_(new WavePlayer(this)),
      // The run's three timers live on its own clock; one system timer
      // wakes the run when the next of them is due.
      clock_(run_.timers, environment.virtualTime, environment.wallClock, [this] { render(); }) {
    setObjectName(QStringLiteral("frmSRCFragen"));
    setWindowTitle(kWindowCaption);
    setWindowIcon(examWindowIcon());
    setMinimumSize(640, 480);
    setMaximumSize(1024, 768);
    buildWindow();
    buildMenus();
    resize(800, 600);
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Creation, step by step. Layout at 96 dpi is what Qt's device-independent
    // pixels give us anyway.
    module_.resetRun();
    // Starts from a fresh window state every time, so ErrorFlag, sheet indices and answered
    // numbers from an earlier window never carry over.
    state_ = ExamWindowState{};
    Panel1->hide();
    run_.timers.stop(ExamTimer::Timer2);
    Label3->setText(kMakerNotice);
    module_.IsWindowsXP = false;

    // Sets ErrorFlag when the program directory or catalogue is unusable; the options are read
    // even then.
    provideCatalogue();
    module_.applyOptions(readOptions());

    setHint(RichView1, answerViewHint(module_.Mauswert));
    SBar->setText(kDefaultStatusText);
    setHint(RVFrage, kDefaultStatusText);

    if (state_.ErrorFlag) {
        showProgramError(this, kProvisionFailed);
    } else {
        try {
            // The table is opened only from a successfully provided catalogue; a throw becomes
            // ErrorFlag and the second error message.
            table_.emplace(QuestionTable::open(catalogue_.directory()));
        } catch (const std::exception&) {
            state_.ErrorFlag = true;
            showProgramError(this, kTableFailed);
        }
    }

    if (state_.ErrorFlag) {
        // Its second counts from now, when the message has been answered.
        syncClock();
        run_.timers.start(ExamTimer::Timer3);
    } else {
        // The run keeps a pointer into table_, so closeEvent clears it before table_ is reset.
        run_.setTable(&*table_);
        try {
            // A missing or damaged choice file leaves choicePool_ empty, and the two
            // multiple-choice buttons stay hidden.
            choicePool_ = loadChoiceQuestions(*table_, catalogue_.directory())
                              .value_or(std::vector<ChoiceQuestion>{});
        } catch (const std::exception&) {
            // Damaged answer choices cost the multiple-choice forms, not the
            // free-text sheets.
            choicePool_.clear();
        }
        MCPruef->setVisible(!choicePool_.empty());
        MCUebung->setVisible(!choicePool_.empty());
        // Called by the run when a sheet ends. It records a result only when freeTextResult
        // produced one, reloads the results panel either way, and tells the run whether the result
        // was kept.
        run_.sheetFinished = [this](const ReportInput& in, const ReportFigures& f) {
            const auto result = freeTextResult(in, f, brelvox::learnerResultTimeNow());
            const bool kept = result && recordResult(module_.ResultsFile, *result);
            GroupBox6->reload(module_.ResultsFile);
            return kept;
        };
        if (!environment_.soundDevice) module_.NotSound = true;
        // The list has kWholeCatalogue+1 entries, indices 0 to kWholeCatalogue, and the last one
        // is the whole catalogue that wholeCatalogue() tests for.
        for (int p = 0; p <= kWholeCatalogue; ++p)
            FBwahl->addItem(sheetIcon(p), sheetEntryText(p));
        FBwahl->setCurrentIndex(0);
        state_.LastSheetIndex = 1; // so that the first load counts as a change
        KPruef->setChecked(false); // counts as a click: ticks the full exam and loads sheet 1
        module_.RemainingSeconds = 0;
        // The unticking above went through KPruefClick, which ticked NormPruef, so full is true
        // here and the limits become 60 minutes and 10 hours; 30 and 6 belong to the simplified
        // kind.
        const bool full = NormPruef->isChecked();
        module_.RemainingMinutes = full ? 60 : 30;
        module_.RemainingHours = full ? 10 : 6;
        // With the time limit switched off the label keeps its status text;
        // a time shown here would promise a limit that does not exist.
        run_.panel.Label2 = selectionTimeText(0, full, module_.NoZeit);
        state_.AnsweredNumbers.clear();
        setHint(PAnotCheck,
                QStringLiteral(" Antwort nicht prüfen, der eingegebene Text wird wieder angezeigt "
                               "wenn Sie zu dieser Farage zurückkehren"));
    }

    // Runs in both branches, so the results panel is filled even when the window starts in its
    // error state.
    GroupBox6->reload(module_.ResultsFile);
    render();
    // The window sees every key before its controls do.
    qApp->installEventFilter(this);
}

// The application-wide filter is removed first, so no key reaches a window that is being torn
// down.
TfrmSRCFragen::~TfrmSRCFragen() {
    qApp->removeEventFilter(this);
    // The controls outlive this part of the window by a moment; the answer
    // view must not report its focus into state that is gone.
    RichView1->disconnect(this);
    // Stops the run's system timer and any sound before members go away, so neither calls back
    // into a destroyed window.
    clock_.stop();
    player_->stop();
}

void TfrmSRCFragen::buildWindow() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ExamBackground"));
    setCentralWidget(central);

    // Sheet choice.
    GroupBox1 = new QGroupBox(QStringLiteral(" Fragebogen Auswahl "), central);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // A SheetList, so keys and the wheel leave the selection alone.
    FBwahl = new SheetList(GroupBox1);
    FBwahl->setObjectName(QStringLiteral("FBwahl"));
    FBwahl->setIconSize(QSize(20, 20));
    FBwahl->setCursor(Qt::PointingHandCursor);
    // Eleven rows show a long sheet list without a scroll bar.
    FBwahl->setMaxVisibleItems(11);
    setHint(FBwahl,
            QStringLiteral("Wählen Sie hier den Fragebogen\raus den Sie bearbeiten möchten.|"
                           "Wählen Sie hier den Fragebogen aus den Sie bearbeiten möchten."));
    // Hidden by default; render() shows it whenever the run's NewBogVisible flag is set.
    NewBog = functionButton(QStringLiteral("&Neu"), "NewBog", QString(), GroupBox1);
    NewBog->hide();
    KPruef = new QCheckBox(QStringLiteral(" Vereinfachte UBI-Prüfung"), GroupBox1);
    KPruef->setObjectName(QStringLiteral("KPruef"));
    setHint(
        KPruef,
        QStringLiteral(
            "Inhaber des Allgemeinen Funkbetriebszeugnisses (LRC)\roder eines Beschränkt Gültigen "
            "Funkbetriebszeugnisses\r(SRC) können im Rahmen einer Ergänzungsprüfung die "
            "\rBerechtigung "
            "zur Teilnahme am Binnenschifffahrtsfunk \rerwerben. (vereifachte Prüfung)| Wählen Sie "
            "diese "
            "Option wenn Sie die vereinfachte Prüfung ablegen müssen"));
    NormPruef = new QCheckBox(QStringLiteral(" Vollständige UBI-Prüfung"), GroupBox1);
    NormPruef->setObjectName(QStringLiteral("NormPruef"));
    setHint(NormPruef, QStringLiteral("Wählen Sie diese Option wenn Sie die vollständige Prüfung "
                                      "für \rdas UKW-Sprechfunkzeugnis "
                                      "für den Binnenschifffahrtsfunk \r(UBI) ablegen müssen.| "
                                      "Wählen Sie diese Option wenn Sie "
                                      "die vollständige Prüfung ablegen müssen"));
    // The design state: simplified ticked. Both stay hidden, so the window
    // works in the full kind once the start state has been set.
    KPruef->setChecked(true);
    // Both kind boxes stay hidden for good; the constructor's unticking of KPruef leaves the full
    // kind ticked.
    KPruef->hide();
    NormPruef->hide();
    // A child of the group but not of its layout; placeOverlays puts it in the lower right corner.
    Label3 = infoLabel("Label3", GroupBox1);
    Label3->setStyleSheet(QStringLiteral("color: #5a6a80;"));
    auto* g1 = new QVBoxLayout(GroupBox1);
    g1->setContentsMargins(10, 12, 10, 10);
    g1->setSpacing(8);
    g1->addWidget(FBwahl);
    auto* newRow = new QHBoxLayout;
    newRow->addWidget(NewBog);
    newRow->addStretch();
    g1->addLayout(newRow);
    g1->addWidget(KPruef);
    g1->addWidget(NormPruef);
    // The form of the theory exam today, beside the free-text sheets; shown
    // once the catalogue turns out to carry answer choices.
    MCPruef = functionButton(kChoiceSheetName, "MCPruef",
                             QStringLiteral(" 24 Fragen mit je vier Antworten, 30 Minuten, "
                                            "bestanden mit höchstens 5 Fehlern"),
                             GroupBox1);
    MCUebung = functionButton(QStringLiteral("Übung (Multiple Choice)"), "MCUebung",
                              QStringLiteral(" Alle Fragen eines Fragebereichs mit sofortiger "
                                             "Rückmeldung; falsch beantwortete kommen wieder"),
                              GroupBox1);
    // Added to the layout hidden; the constructor shows them only when the choice pool is not
    // empty.
    for (QPushButton* b : {MCPruef, MCUebung}) {
        b->hide();
        g1->addWidget(b);
    }
    g1->addStretch();

    // Information.
    GroupBox2 = new QGroupBox(QStringLiteral(" Informationen "), central);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label10 = new ElidedLabel(GroupBox2);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setTextFormat(Qt::PlainText);
    Label13 = infoLabel("Label13", GroupBox2);
    Label1 = infoLabel("Label1", GroupBox2);
    Label11 = infoLabel("Label11", GroupBox2);
    Label2 = infoLabel("Label2", GroupBox2);
    QFont strong = Label2->font();
    strong.setBold(true);
    Label2->setFont(strong);
    // One fact per line: side by side they would not fit the narrowest window.
    auto* g2 = new QVBoxLayout(GroupBox2);
    g2->setContentsMargins(12, 10, 12, 8);
    g2->setSpacing(3);
    for (QLabel* l : {Label10, Label13, Label1, Label11, Label2})
        g2->addWidget(l);
    g2->addStretch();
    // Not in any layout; placeOverlays stretches it over the information group's contents, and
    // render() decides when it is shown.
    Panel1 = new QLabel(GroupBox2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(
        QStringLiteral("QLabel#Panel1 { background: #c0141c; color: white; font-weight: bold; "
                       "border: 1px solid #7a0a10; }"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setTextFormat(Qt::PlainText); // its texts are indented with blanks
    Panel1->setWordWrap(true);            // a narrow window must not cut a warning off
    // A child of Panel1; unlike the run's buttons it takes focus and is an auto-default button, so
    // ENTER or the space bar confirms the end. Its Show and Hide events go through the filter,
    // because its visibility changes Panel1's margins.
    EndePr = functionButton(
        QStringLiteral("Bitte bestätigen, Prüfung ist beendet"), "EndePr",
        QStringLiteral(" Bitte klicken Sie hier um diesen Lehrnabschnitt zu beenden"), Panel1);
    EndePr->hide();
    EndePr->setFocusPolicy(Qt::StrongFocus);
    EndePr->setAutoDefault(true);
    EndePr->installEventFilter(this);

    // Question.
    GroupBox3 = new QGroupBox(QStringLiteral(" Frage "), central);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    RVFrage = new QTextEdit(GroupBox3);
    RVFrage->setObjectName(QStringLiteral("RVFrage"));
    RVFrage->setReadOnly(true);
    // The question never scrolls or takes focus by TAB; it can only be clicked to select text.
    RVFrage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RVFrage->setFocusPolicy(Qt::ClickFocus);
    RVFrage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyStyleSheet(RVFrage, StyleSheet::Question);
    // A faint tint tells the question, which cannot be edited, from the answer.
    QPalette questionColours = RVFrage->palette();
    questionColours.setColor(QPalette::Base, QColor(0xf5, 0xf8, 0xfc));
    RVFrage->setPalette(questionColours);
    auto* g3 = new QVBoxLayout(GroupBox3);
    g3->setContentsMargins(8, 10, 8, 8);
    g3->addWidget(RVFrage);
    // The warning lies over the question, and over the top of the answer
    // when the question is too low for its text; so it belongs to the
    // window's background rather than to the question's group.
    Panel3 = new QFrame(central);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::Box);
    Panel3->setAutoFillBackground(true);
    Panel3->setStyleSheet(
        QStringLiteral("QFrame#Panel3 { background: #fff8d8; border: 2px solid #c0141c; }"));
    Panel4 = new QLabel(QStringLiteral("Wichtiger Hinweis!"), Panel3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAlignment(Qt::AlignCenter);
    Panel4->setStyleSheet(QStringLiteral("background: #c0141c; color: white; font-weight: bold;"));
    Label4 = infoLabel("Label4", Panel3);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PAnotCheck = functionButton(QStringLiteral("Nicht Prüfen"), "PAnotCheck", QString(), Panel3);
    PACheck = functionButton(QStringLiteral("Jetzt Prüfen"), "PACheck", QString(), Panel3);
    // The keys of the run wait while the warning is up; its own buttons
    // answer the keyboard.
    for (QPushButton* b : {PAnotCheck, PACheck}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true);
    }
    Panel3->hide();

    // Answer.
    GroupBox4 = new QGroupBox(QStringLiteral(" Bitte Antwort eingeben "), central);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    RichView1 = new AnswerView(GroupBox4);
    RichView1->setObjectName(QStringLiteral("RichView1"));
    // Pasted text arrives as plain text, so only the styles the window inserts itself appear in
    // the answer.
    RichView1->setAcceptRichText(false);
    // TAB moves the focus on instead of being typed into the answer.
    RichView1->setTabChangesFocus(true);
    // Read-only until render() applies the run's AnswerReadOnly flag.
    RichView1->setReadOnly(true);
    RichView1->setContextMenuPolicy(Qt::CustomContextMenu);
    applyStyleSheet(RichView1, StyleSheet::Answer);
    connect(RichView1, &AnswerView::focusChanged, this,
            [this](bool focused) { state_.AnswerFocused = focused; });
    auto* g4 = new QVBoxLayout(GroupBox4);
    g4->setContentsMargins(8, 10, 8, 8);
    g4->addWidget(RichView1);

    // Functions.
    GroupBox5 = new QGroupBox(QStringLiteral(" Funktionen "), central);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    StartB = functionButton(
        QStringLiteral("&Start"), "StartB",
        QStringLiteral(" Lernabschnitt / Prüfung starten (Alt+Shortcut oder  Funktionstaste F2)"),
        GroupBox5);
    PauseB = functionButton(
        QStringLiteral("&Pause  "), "PauseB",
        QStringLiteral(" Lernabschnitt / Prüfung pausieren (Alt+P oder  Funktionstaste F4)"),
        GroupBox5);
    AuswB = functionButton(
        QStringLiteral("&Ergebnis"), "AuswB",
        QStringLiteral(" Zeigt Ihnen das erreichte Ergebnis an und den aktuellen Stand der "
                       "Bearbeitung"),
        GroupBox5);
    VFB = functionButton(
        QStringLiteral("&Zurück"), "VFB",
        QStringLiteral(" Zur vorherigen Frage wechseln (Alt+Z oder Funktionstaste F5)"), GroupBox5);
    NFB = functionButton(
        QStringLiteral("&Vor"), "NFB",
        QStringLiteral(" Zur nächsten Frage wechseln (Alt+V oder Funktionstaste F8)"), GroupBox5);
    FRCheck = functionButton(
        QStringLiteral("Prü&fen"), "FRCheck",
        QStringLiteral(" Nachdem Sie Ihre Antwort eingegeben haben klicken Sie bitte hier um die "
                       "Antwort zu prüfen (F3)"),
        GroupBox5);
    Cheat = functionButton(QStringLiteral("&Hinweis"), "Cheat",
                           QStringLiteral(" Zeigt die Musterantwort zu der gestellten Frage an"),
                           GroupBox5);
    auto* g5 = new QHBoxLayout(GroupBox5);
    g5->setContentsMargins(10, 10, 10, 10);
    g5->setSpacing(8);
    for (auto* b : {StartB, PauseB, AuswB})
        g5->addWidget(b, 1);
    g5->addSpacing(18);
    for (auto* b : {VFB, NFB})
        g5->addWidget(b, 1);
    g5->addSpacing(18);
    for (auto* b : {FRCheck, Cheat})
        g5->addWidget(b, 1);

    // The model answer, read through a view of its own that is never shown.
    RVAntw = new QTextEdit(central);
    RVAntw->setObjectName(QStringLiteral("RVAntw"));
    RVAntw->setReadOnly(true);
    applyStyleSheet(RVAntw, StyleSheet::Question);
    RVAntw->hide();

    // The results panel shows the recorded results and is reloaded from module_.ResultsFile after
    // each sheet.
    GroupBox6 = new ResultsPanel(central);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    // The top row splits its width 3:4:6 between sheet choice, information and results.
    top->addWidget(GroupBox1, 3);
    top->addWidget(GroupBox2, 4);
    top->addWidget(GroupBox6, 6);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 6, 8, 4);
    layout->setSpacing(6);
    layout->addLayout(top, 0);
    layout->addWidget(GroupBox3, 2);
    layout->addWidget(GroupBox4, 3);
    layout->addWidget(GroupBox5, 0);

    SBar = new QLabel(this);
    SBar->setObjectName(QStringLiteral("SBar"));
    SBar->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(SBar, 1);
    statusBar()->setSizeGripEnabled(true);

    // Resizes of these widgets move the hand-placed overlays; see eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2),
                       static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(Panel1),
                       static_cast<QWidget*>(Panel3)})
        w->installEventFilter(this);

    connect(FBwahl, &QComboBox::activated, this, &TfrmSRCFragen::FBwahlClick);
    // Each button runs its ExamRun member through act(). The member pointer is captured by value,
    // and the inner lambda captures by reference only because act() runs it at once.
    const auto wire = [this](QPushButton* b, void (ExamRun::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { act([&] { (run_.*handler)(); }); });
    };
    wire(StartB, &ExamRun::StartBClick);
    wire(PauseB, &ExamRun::PauseBClick);
    wire(AuswB, &ExamRun::AuswBClick);
    wire(VFB, &ExamRun::VFBClick);
    wire(NFB, &ExamRun::NFBClick);
    wire(FRCheck, &ExamRun::FRCheckClick);
    wire(Cheat, &ExamRun::CheatClick);
    wire(PAnotCheck, &ExamRun::PAnotCheckClick);
    wire(PACheck, &ExamRun::PACheckClick);
    wire(EndePr, &ExamRun::EndePrClick);
    wire(NewBog, &ExamRun::NewBogClick);
    connect(MCPruef, &QPushButton::clicked, this, &TfrmSRCFragen::MCPruefClick);
    connect(MCUebung, &QPushButton::clicked, this, &TfrmSRCFragen::MCUebungClick);
    connect(KPruef, &QCheckBox::toggled, this, &TfrmSRCFragen::KPruefClick);
    connect(NormPruef, &QCheckBox::toggled, this, &TfrmSRCFragen::NormPruefClick);
}

// Builds the menu bar and the answer view's context menu; both reach the run through the same
// act() path as the buttons.
void TfrmSRCFragen::buildMenus() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* program = MainMenu1->addMenu(QStringLiteral("Programm"));
    program->setObjectName(QStringLiteral("Programm1"));
    program
        ->addAction(QStringLiteral("Einstellungen..."), this, &TfrmSRCFragen::Einstellungen1Click)
        ->setObjectName(QStringLiteral("Einstellungen1"));
    program->addAction(QStringLiteral("Beenden"), this, &TfrmSRCFragen::Beenden1Click)
        ->setObjectName(QStringLiteral("Beenden1"));
    QMenu* help = MainMenu1->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName(QStringLiteral("Hilfe1"));
    help->addAction(QStringLiteral("Über"), this, &TfrmSRCFragen::Uber1Click)
        ->setObjectName(QStringLiteral("Uber1"));
    help->addAction(QStringLiteral("Hotline und Adresse"), this, &TfrmSRCFragen::Hotline1Click)
        ->setObjectName(QStringLiteral("Hotline1"));

    PopFR = new QMenu(this);
    PopFR->setObjectName(QStringLiteral("PopFR"));
    PopNext = PopFR->addAction(QStringLiteral("Nächste Frage"));
    PopPrior = PopFR->addAction(QStringLiteral("Vorherige Frage"));
    PopCheck = PopFR->addAction(QStringLiteral("Antwort prüfen"));
    PopFR->addSeparator();
    PopStart = PopFR->addAction(QStringLiteral("Start des Lernabschnitts"));
    PopPause = PopFR->addAction(QStringLiteral("Lernabschnitts pausieren"));
    PopResult = PopFR->addAction(QStringLiteral("Erreichtes Ergebnis"));
    // These four start disabled; render() sets them from the run's panel flags after each action.
    for (QAction* a : {PopNext, PopPrior, PopCheck, PopPause})
        a->setEnabled(false);
    const auto wire = [this](QAction* a, void (ExamRun::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { act([&] { (run_.*handler)(); }); });
    };
    wire(PopNext, &ExamRun::NFBClick);
    wire(PopPrior, &ExamRun::VFBClick);
    wire(PopCheck, &ExamRun::FRCheckClick);
    wire(PopStart, &ExamRun::StartBClick);
    wire(PopPause, &ExamRun::PauseBClick);
    wire(PopResult, &ExamRun::AuswBClick);
    // The click position is local to the view, so it is mapped to screen coordinates for the
    // popup.
    connect(RichView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopFR->popup(RichView1->mapToGlobal(at)); });
}

bool TfrmSRCFragen::programDirUsable() const {
    // An empty path counts as unusable, as does a path that is not a directory.
    return !module_.ProgramDir.isEmpty() && QFileInfo(module_.ProgramDir).isDir();
}

void TfrmSRCFragen::provideCatalogue() {
    std::error_code ec;
    // The environment's root wins; otherwise the system temp directory is used, and "/tmp" is the
    // fallback when that lookup fails or gives an empty path.
    auto root = environment_.tempRoot.empty() ? std::filesystem::temp_directory_path(ec)
                                              : environment_.tempRoot;
    if (ec || root.empty()) root = "/tmp";
    // A run that crashed left its decrypted catalogue behind.
    removeLeftoverCatalogues(root);
    // No usable program directory: nothing is looked for and nothing touched.
    if (!programDirUsable()) {
        state_.ErrorFlag = true;
        return;
    }
    // The path is encoded the way the file system expects before it goes to std::filesystem.
    const std::filesystem::path dir = QFile::encodeName(module_.ProgramDir).toStdString();
    catalogue_ = provisionCatalogue(dir / kArchiveName, archivePassword(module_.ProgramDir), root);
    // A failed provision only sets ErrorFlag; the constructor then shows the message.
    if (!catalogue_.ok()) state_.ErrorFlag = true;
}

QString TfrmSRCFragen::statusText() const {
    return SBar->text();
}

bool TfrmSRCFragen::wholeCatalogue() const {
    // True only for the last list entry, the whole catalogue.
    return FBwahl->currentIndex() == kWholeCatalogue;
}

// Also writes the run's panel text, so the next render() does not put the old text back.
void TfrmSRCFragen::setStatusText(const QString& text) {
    run_.panel.Label2 = text;
    Label2->setText(text);
}

void TfrmSRCFragen::setAnswerHint(const QString& hint) {
    setHint(RichView1, hint);
}

// Reloads only when the sheet or the kind differs from what was last loaded; choosing the same
// sheet again in the same kind keeps the sheet as it is.
void TfrmSRCFragen::FBwahlClick(int index) {
    run_.SheetIndex = index;
    if (!(index == state_.LastSheetIndex && KPruef->isChecked() == state_.LastSimplified))
        LoadSelection();
    RichView1->setFocus();
}

// Ticking the other box fires NormPruefClick, which sets run_.Full, before the selection is loaded
// here.
void TfrmSRCFragen::KPruefClick(bool ticked) {
    NormPruef->setChecked(!ticked);
    LoadSelection();
    RichView1->setFocus();
}

// When both boxes would end up unticked, NormPruef is ticked again; for example, unticking
// NormPruef while KPruef is unticked re-ticks NormPruef.
void TfrmSRCFragen::NormPruefClick(bool ticked) {
    // Exactly one kind is always ticked; this box loads nothing itself.
    if (ticked)
        KPruef->setChecked(false);
    else if (!KPruef->isChecked())
        NormPruef->setChecked(true);
    run_.Full = NormPruef->isChecked();
}

// Copies the current controls into the run before its LoadSelection runs, so the run never reads
// an older choice.
void TfrmSRCFragen::LoadSelection() {
    run_.SheetIndex = FBwahl->currentIndex();
    run_.Simplified = KPruef->isChecked();
    run_.Full = NormPruef->isChecked();
    act([this] { run_.LoadSelection(); });
}

void TfrmSRCFragen::DataChange() {
    act([this] { run_.DataChange(); });
}

void TfrmSRCFragen::EnterPauseState() {
    act([this] { run_.EnterPauseState(); });
}

void TfrmSRCFragen::advanceTime(Millis ms) {
    // Moves the run's timers on by ms and then renders.
    run_.timers.advanceBy(ms);
    render();
}

// Runs one way, from the run's panel to the widgets, after each action and each timer callback;
// the only state it changes besides the widgets is the focus and clock_'s arming.
void TfrmSRCFragen::render() {
    const RunPanel& p = run_.panel;
    StartB->setEnabled(p.StartB);
    StartB->setText(p.StartCaption);
    PauseB->setEnabled(p.PauseB);
    AuswB->setEnabled(p.AuswB);
    VFB->setEnabled(p.VFB);
    NFB->setEnabled(p.NFB);
    FRCheck->setEnabled(p.FRCheck);
    Cheat->setEnabled(p.Cheat);
    NewBog->setVisible(p.NewBogVisible);
    PopStart->setEnabled(p.PopStart);
    PopPause->setEnabled(p.PopPause);
    PopNext->setEnabled(p.PopNext);
    PopPrior->setEnabled(p.PopPrior);
    PopCheck->setEnabled(p.PopCheck);
    FBwahl->setEnabled(p.SheetListEnabled);
    KPruef->setEnabled(p.KindBoxesEnabled);
    NormPruef->setEnabled(p.KindBoxesEnabled);
    for (QGroupBox* g : {GroupBox1, GroupBox4, GroupBox5})
        g->setEnabled(p.GroupsEnabled);
    // Another sheet can be taken up while this one waits for nothing.
    for (QPushButton* b : {MCPruef, MCUebung})
        b->setEnabled(p.SheetListEnabled && !p.Panel3Visible);
    RichView1->setReadOnly(p.AnswerReadOnly);
    Label1->setText(p.Label1);
    Label2->setText(p.Label2);
    Label10->setText(p.Label10);
    Label11->setText(p.Label11);
    Label13->setText(p.Label13);
    Panel1->setText(p.Panel1Text);
    Panel1->setAlignment(p.Panel1Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Visibility is read before the panel's flags are applied, so focus moves only when a panel
    // appears or disappears, not on every render. isVisibleTo ignores whether the window itself is
    // shown.
    const bool expiryBefore = EndePr->isVisibleTo(this) && Panel1->isVisibleTo(this);
    const bool warningBefore = Panel3->isVisibleTo(this);
    EndePr->setVisible(p.EndePrVisible);
    Panel1->setVisible(p.Panel1Visible);
    if (p.Panel1Visible) Panel1->raise();
    Label4->setText(p.Label4);
    Panel3->setVisible(p.Panel3Visible);
    if (p.Panel3Visible) Panel3->raise();
    // The panels that wait for their buttons take the focus, so ENTER or the
    // space bar answers them; afterwards it goes back to the answer.
    const bool expiryNow = p.EndePrVisible && p.Panel1Visible;
    if (p.Panel3Visible && !warningBefore) PACheck->setFocus();
    if (expiryNow && !expiryBefore) EndePr->setFocus();
    if ((warningBefore && !p.Panel3Visible) || (expiryBefore && !expiryNow)) RichView1->setFocus();
    // Rearmed after every render, so the single system timer always follows the run's next due
    // timer.
    clock_.arm();
}

// ---- What the run asks of the window ----

QString TfrmSRCFragen::answerText() const {
    return RichView1->toPlainText();
}

bool TfrmSRCFragen::answerEmpty() const {
    return RichView1->document()->isEmpty();
}

void TfrmSRCFragen::clearAnswer() {
    RichView1->clear();
    // Typing starts again in the normal text, not in the last verdict's style.
    RichView1->setCurrentCharFormat(QTextCharFormat());
}

// A new block is started only when the answer already has text, so the first paragraph leaves no
// empty line. Spaces become &nbsp; so runs of blanks survive HTML's collapsing, and the style
// number picks a class; for example, a style of 2 gives <span class="t2">.
void TfrmSRCFragen::appendParagraph(const QString& text, TextStyle style) {
    QTextCursor c(RichView1->document());
    c.movePosition(QTextCursor::End);
    if (!RichView1->document()->isEmpty()) c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QString shown = text.toHtmlEscaped();
    shown.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    c.insertHtml(
        QStringLiteral("<span class=\"t%1\">%2</span>").arg(static_cast<int>(style)).arg(shown));
}

// Unlike appendParagraph, this always starts a new block, even in an empty answer.
void TfrmSRCFragen::appendDocument(const QString& html) {
    QTextCursor c(RichView1->document());
    c.movePosition(QTextCursor::End);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertHtml(html);
}

QString TfrmSRCFragen::answerDocument() const {
    return RichView1->toHtml();
}

bool TfrmSRCFragen::loadAnswer(const QString& html) {
    // Always reports success; showDocument's outcome is not checked.
    showDocument(RichView1, html);
    return true;
}

void TfrmSRCFragen::focusAnswer() {
    RichView1->setFocus();
}

void TfrmSRCFragen::showQuestion(const Question* q) {
    // A null question clears both the question and the hidden model answer.
    showDocument(RVFrage, q ? q->frage : QString());
    showDocument(RVAntw, q ? q->loesung : QString());
}

bool TfrmSRCFragen::askEndOfSheet(bool allAnswered) {
    const QString caption = QStringLiteral(" Information");
    ButtonCaptions captions;
    captions.Yes = QStringLiteral("Von Vorne beginnen");
    captions.No = QStringLiteral("Ich möchte weiterüben");
    captions.Height = 25;
    captions.Width = 180;
    const QString text =
        allAnswered
            ? QStringLiteral("Sie haben die letzte Frage dieses Fragebogens erreicht.\n"
                             "Möchten Sie den Fragebogen von vorne beginnen oder weiterüben?")
            : QStringLiteral("Sie haben die letzte Frage dieses Fragebogens erreicht, es wurden "
                             "aber nicht alle Fragen beantwortet.\nMöchten Sie den Fragebogen "
                             "von vorne beginnen oder weiterüben?");
    // A Yes answer restarts the sheet. The clock is synced after the box, as after every modal box
    // here, so the timers take account of the time the box was open.
    const bool restart = ShowModalMessage(text, &caption, true, mbYesNo | mbIconQuestion,
                                          MessagePosition::MainWindowCenter, captions) == mrYes;
    syncClock();
    return restart;
}

void TfrmSRCFragen::lastQuestionInfo(const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("LastQuestionBox"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    syncClock();
}

bool TfrmSRCFragen::askStart(const QString& text) {
    const bool yes = ShowModalMessage(text, nullptr, false, mbYesNo | mbIconInformation,
                                      MessagePosition::MainWindowCenter) == mrYes;
    syncClock();
    return yes;
}

void TfrmSRCFragen::dropDownSheetList() {
    FBwahl->showPopup();
}

void TfrmSRCFragen::showHelp() {
    showHelpContext(this, module_.ProgramDir, kExamWindowHelpContext);
}

void TfrmSRCFragen::showError(const QString& caption, const QString& text) {
    showErrorBox(this, caption, text);
    syncClock();
}

ReportClose TfrmSRCFragen::showReport(const QString& file) {
    const ReportClose how = showReportDialog(this, file);
    // A timer switched on after the report counts from its closing.
    if (how != ReportClose::Failed) syncClock();
    return how;
}

void TfrmSRCFragen::closeWindow() {
    close();
}

void TfrmSRCFragen::playSound(int number) {
    player_->play(number);
}

void TfrmSRCFragen::stopSound() {
    player_->stop();
}

void TfrmSRCFragen::Einstellungen1Click() {
    // The settings dialog gets the module's state and this window, and whether a sound device
    // exists.
    TSRCconfig dialog(this, module_, *this, environment_.soundDevice);
    dialog.exec();
}

bool TfrmSRCFragen::mayLeaveSheet() {
    // A free-text sheet under way (running or paused) would be thrown
    // away unscored; that is asked, never done by one stray click.
    if (state_.ErrorFlag || !(run_.panel.PauseB || module_.Paused)) return true;
    const QString caption = QStringLiteral(" Information");
    const bool leave =
        ShowModalMessage(QStringLiteral("Der Fragebogen ist noch nicht beendet.\n"
                                        "Möchten Sie ihn abbrechen? Er wird dann nicht gewertet."),
                         &caption, true, mbYesNo | mbIconQuestion | mbDefButton2,
                         MessagePosition::MainWindowCenter) == mrYes;
    syncClock();
    return leave;
}

void TfrmSRCFragen::Beenden1Click() {
    if (!mayLeaveSheet()) return;
    // Tells closeEvent that the question has already been asked.
    leaveAsked_ = true;
    close();
}

void TfrmSRCFragen::Uber1Click() {
    TAboutBox box(this);
    box.exec();
}

void TfrmSRCFragen::Hotline1Click() {
    TAboutBox1 box(this);
    box.exec();
}

bool TfrmSRCFragen::FormKeyDown(QKeyEvent* e) {
    // In the error state no key goes to the run, so all keys reach the controls unchanged.
    if (state_.ErrorFlag) return false;
    RunKey key = RunKey::Other;
    switch (e->key()) {
    case Qt::Key_F1:
        key = RunKey::F1;
        break;
    case Qt::Key_F2:
        key = RunKey::F2;
        break;
    case Qt::Key_F3:
        key = RunKey::F3;
        break;
    case Qt::Key_F4:
        key = RunKey::F4;
        break;
    case Qt::Key_F5:
        key = RunKey::F5;
        break;
    case Qt::Key_F8:
        key = RunKey::F8;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = RunKey::Enter;
        break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return false; // a modifier on its own is not a key press of the learner's
    default:
        break;
    }
    // Only Shift, Alt and Control count as modifiers for the run.
    const bool modifiers =
        e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    bool consumed = false;
    act([&] {
        // The run also learns whether a mouse button is held during the key press.
        consumed = run_.FormKeyDown(key, modifiers, QApplication::mouseButtons() != Qt::NoButton);
    });
    return consumed;
}

void TfrmSRCFragen::MCPruefClick() {
    // The free-text sheet is paused first when its pause button is enabled. The seed comes from
    // the environment when one is set, otherwise from the global generator.
    if (choicePool_.empty()) return;
    // The free-text sheet waits, its time stopped, while the other is sat.
    if (run_.panel.PauseB) act([this] { run_.PauseBClick(); });
    const std::uint32_t seed =
        environment_.choiceSeed.value_or(QRandomGenerator::global()->generate());
    TChoiceSheet sheet(this, choicePool_, module_, environment_, seed);
    sheet.exec();
    // A finished choice sheet may have recorded a result, so the results panel is read again.
    GroupBox6->reload(module_.ResultsFile);
    // An empty action through act() brings the window back through act()'s usual handling after
    // the modal sheet.
    act([] {});
}

void TfrmSRCFragen::MCUebungClick() {
    if (choicePool_.empty()) return;
    if (run_.panel.PauseB) act([this] { run_.PauseBClick(); });
    const std::uint32_t seed =
        environment_.choiceSeed.value_or(QRandomGenerator::global()->generate());
    TChoicePractice practice(this, choicePool_, module_, seed);
    practice.exec();
    GroupBox6->reload(module_.ResultsFile);
    act([] {});
}

void TfrmSRCFragen::ApplicationHint(const QString& hint) {
    const QString before = SBar->text();
    // An empty hint shows the default status text. hintSound compares the new hint with the text
    // shown before, and sound 5 plays when it says so.
    SBar->setText(hint.isEmpty() ? kDefaultStatusText : hint);
    if (run_.hintSound(hint, before)) playSound(5);
}

QObject* TfrmSRCFragen::firstKeyReceiver() {
    // A key goes to the focus widget first and then travels up through its
    // parents, passing the application's filters at every step; taking it
    // only at the first step lets the window see each key once.
    QWidget* focus = QApplication::focusWidget();
    // A focus widget in another window gives this window instead, so keys typed in a dialog, whose
    // first receiver is not this window, are never taken.
    return focus && focus->window() == this ? static_cast<QObject*>(focus) : this;
}

bool TfrmSRCFragen::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // Status tips go to ApplicationHint and are consumed, so the status bar shows SBar's text
        // and never the default status message.
        ApplicationHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

bool TfrmSRCFragen::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && watched == firstKeyReceiver()) {
        // A key is offered to the run only at its first receiver; when the run consumes it,
        // returning true stops its delivery to the controls.
        if (FormKeyDown(static_cast<QKeyEvent*>(e))) return true;
    } else if ((e->type() == QEvent::Resize &&
                (watched == GroupBox1 || watched == GroupBox2 || watched == GroupBox3 ||
                 watched == Panel1 || watched == Panel3)) ||
               ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && watched == EndePr) ||
               (e->type() == QEvent::Show && watched == Panel3)) {
        // Any size change of a group or panel, and showing or hiding the confirmation button,
        // moves the hand-placed overlays.
        placeOverlays();
    }
    return QMainWindow::eventFilter(watched, e);
}

void TfrmSRCFragen::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Each show resets the count and queues one maximise. If two shows are queued before the first
    // lambda runs, that lambda sets the count to 2 and the second one skips.
    state_.ShowCount = 1;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (state_.ShowCount < 2) {
                maximiseWithinLimits();
                state_.ShowCount = 2;
            }
        },
        Qt::QueuedConnection);
}

void TfrmSRCFragen::maximiseWithinLimits() {
    // A screen larger than the window may grow keeps it at its largest
    // size in the middle of the program's screen: maximised, the window
    // system would put it in a corner over an empty desktop.
    const QScreen* s = screen();
    const QRect area = s ? s->availableGeometry() : QRect();
    // With no usable screen, or a screen no larger than the maximum size in both directions, the
    // window system maximises. For a 1366x728 area the width already exceeds 1024, so the window
    // is sized and centred here instead.
    if (area.isEmpty() || (maximumWidth() >= area.width() && maximumHeight() >= area.height())) {
        showMaximized();
        return;
    }
    // The frame is the window decoration, the difference between the outer and inner geometry; it
    // is taken off the area so the whole frame fits.
    const QSize frame = frameGeometry().size() - geometry().size();
    // For a 1920x1040 area and a 1024x768 maximum the window gets 1024x768. For a 1366x728 area
    // the height shrinks to 728 minus the frame height.
    const QSize size = maximumSize().boundedTo(area.size() - frame);
    resize(size);
    move(area.center() - QRect(QPoint(0, 0), size + frame).center());
}

void TfrmSRCFragen::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    applyFontSizes();
}

void TfrmSRCFragen::applyFontSizes() {
    const QScreen* s = screen();
    // The sizes follow the window's width and the screen's logical dpi, using 96 when the window
    // has no screen.
    const FontSizes sizes = fontSizesFor(width(), s ? s->logicalDotsPerInch() : 96.0);
    const auto sized = [](QWidget* w, int points) {
        QFont f = w->font();
        // Only a changed point size is set, so a resize that keeps the sizes changes no fonts.
        if (f.pointSize() == points) return;
        f.setPointSize(points);
        w->setFont(f);
    };
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBox1, FBwahl, KPruef, NormPruef, Label10,   Label11,   Label1, MCPruef,
             MCUebung,  Label2, Label4, Label13,   GroupBox3, GroupBox5, StartB, PAnotCheck,
             PACheck,   PauseB, AuswB,  VFB,       NFB,       Cheat,     FRCheck})
        sized(w, sizes.other);
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel4),
                       static_cast<QWidget*>(Label3)})
        sized(w, sizes.panels);
    sized(EndePr, sizes.endePr);
    // The overlays are placed after the fonts change, because their heights depend on the new font
    // metrics.
    placeOverlays();
}

void TfrmSRCFragen::placeOverlays() {
    // The maker's notice in the lower right corner of the sheet choice.
    Label3->adjustSize();
    Label3->move(GroupBox1->width() - Label3->width() - 10,
                 GroupBox1->height() - Label3->height() - 12);

    // The time panel covers the information it interrupts; its text keeps
    // clear of the confirmation button.
    Panel1->setGeometry(GroupBox2->contentsRect().adjusted(6, 6, -6, -6));
    EndePr->adjustSize();
    EndePr->move(Panel1->width() - EndePr->width() - 8, Panel1->height() - EndePr->height() - 6);
    // The bottom margin leaves room for the confirmation button while it is visible, so the
    // panel's text never runs under it.
    Panel1->setContentsMargins(8, 2, 8, EndePr->isVisibleTo(Panel1) ? EndePr->height() + 8 : 2);

    // The warning covers the lower two thirds of the question, and grows
    // upwards where that is too little for its text and buttons, and then
    // downwards over the answer.
    const QRect q(RVFrage->mapTo(centralWidget(), QPoint(0, 0)), RVFrage->size());
    const int width = q.width() - 4;
    const int titleMinimum = Panel4->fontMetrics().height() + 6;
    const int buttonHeight = PACheck->sizeHint().height();
    const int needed =
        titleMinimum + 4 + Label4->heightForWidth(width - 12) + 6 + buttonHeight + 10;
    int panelTop = q.top() + q.height() / 3;
    // For a question at the top of the central widget with a height of 300, the panel starts at
    // 100, leaving 197 above the bottom inset. With 250 needed the top moves up to 47; with 350
    // needed it stops at 2 and the panel grows down over the answer to 352, capped at the central
    // widget's height minus 2.
    if (q.bottom() - 2 - panelTop < needed)
        panelTop = std::max(q.top() + 2, q.bottom() - 2 - needed);
    const int panelBottom =
        std::min(centralWidget()->height() - 2, std::max(q.bottom() - 2, panelTop + needed));
    Panel3->setGeometry(q.left() + 2, panelTop, width, panelBottom - panelTop);
    // The title band takes at least one sixth of the panel, and never less than one line of its
    // font.
    Panel4->setGeometry(0, 0, Panel3->width(), std::max(Panel3->height() / 6, titleMinimum));
    const int buttonTop = Panel3->height() - 10 - buttonHeight;
    const int buttonWidth =
        std::max(PAnotCheck->sizeHint().width(), PACheck->sizeHint().width()) + 16;
    PACheck->setGeometry(Panel3->width() - 10 - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    PAnotCheck->setGeometry(PACheck->x() - 10 - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    // The text fills what lies between the title and the buttons, never a negative height.
    Label4->setGeometry(6, Panel4->height() + 4, Panel3->width() - 12,
                        std::max(0, buttonTop - Panel4->height() - 8));
}

void TfrmSRCFragen::closeEvent(QCloseEvent* e) {
    // The window's own close box asks as "Beenden" does.
    if (!closedOnce_ && e->spontaneous() && !leaveAsked_ && !mayLeaveSheet()) {
        e->ignore();
        return;
    }
    // The cleanup runs once, although runModal closes the window again after its loop.
    if (!closedOnce_) {
        closedOnce_ = true;
        for (const auto t : {ExamTimer::Timer1, ExamTimer::Timer2, ExamTimer::Timer3})
            run_.timers.stop(t);
        clock_.stop();
        player_->stop();
        // The run's pointer is cleared before table_ is reset, so it never points into a destroyed
        // table.
        run_.setTable(nullptr);
        if (!state_.ErrorFlag) {
            table_.reset();
            state_.AnsweredNumbers.clear();
        }
        if (programDirUsable()) {
            const QDir dir(module_.ProgramDir);
            for (const char* name : kLeftovers) {
                const QString path = dir.filePath(QLatin1String(name));
                // isSymLink catches dangling links, for which exists() is false.
                if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) QFile::remove(path);
            }
        }
        catalogue_.remove();
    }
    e->accept();
    // Emitted on every accepted close, which ends runModal's loop.
    emit closed();
}

void runModal(TfrmSRCFragen* window) {
    // The window may be destroyed while the loop runs, so every later use goes through the guard.
    QPointer<TfrmSRCFragen> guard(window);
    QEventLoop loop;
    QObject::connect(window, &TfrmSRCFragen::closed, &loop, &QEventLoop::quit);
    // The loop ends on either signal, whichever comes first.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // The loop runs only when the window is still there and visible after show(); a window closed
    // while showing skips it.
    if (guard && guard->isVisible()) loop.exec(QEventLoop::DialogExec);
    // A second close finds the cleanup done and only emits closed again.
    if (guard) guard->close();
}

// Does nothing without a widget application. The module state is static and outlives each window,
// while each call builds a fresh environment and window.
void showExamModule(QWidget* owner, const char* programDir) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;                // no host application: nothing to show on
    static ModuleState module; // one set per loaded library
    // An unusable program folder leaves ProgramDir and UserDir empty, and the window then opens in
    // its error state.
    module.ProgramDir = programDirFrom(programDir).value_or(QString());
    // The caller hands over nothing but the program folder; the learner's
    // folder follows from it by the rule the program itself uses.
    module.UserDir =
        module.ProgramDir.isEmpty() ? QString() : brelvox::learnerFolderFor(module.ProgramDir);
    module.ResultsFile = brelvox::learnerResultsPath();
    ExamEnvironment environment;
    environment.soundDevice = waveOutputAvailable();
    QPointer<TfrmSRCFragen> window = new TfrmSRCFragen(owner, module, environment);
    runModal(window);
    // The window is deleted through the guard's pointer, which is null when it was already
    // destroyed, so that delete does nothing.
    delete window.data();
    // Nothing of ours may wait in the event queue once the library is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace quenlit
