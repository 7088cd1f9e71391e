/*
 * Builds the window of the English exercises and redraws all of it from the trainer's panel after
 * each event. The constructor reads english.txt from the program directory and moves the texts
 * into an EnglishTrainer that uses this window as its TrainerView. It then builds the controls and
 * renders once. Most button handlers call one trainer method and then render(), which takes
 * labels, enabled states, notices and the result HTML from trainer_->panel(). The trainer calls
 * back through speak, stopSpeaking, clearAnswer and recordResult. Speech failures, unreadable
 * texts and unsaved results are kept as problem strings that render() joins into the voice notice.
 */
#include "EnglishWindow.h"

#include "FliteVoice.h"
#include "HelpWindow.h"
#include "LearnerResultsLocation.h"
#include "TrainerStyle.h"
#include "VocabularyPictures.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace brelvox::english {
namespace {

// Context number handed to HelpWindow::showContext when the help button is pressed.
constexpr int kHelpContext = 2100;

// Passes the size explicitly, so the whole UTF-8 buffer is converted, including any zero bytes
// inside it.
QString qt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Escapes after converting, so a < or & in a task or an answer cannot break the HTML built for the
// result view.
QString esc(const std::string& text) {
    return qt(text).toHtmlEscaped();
}

// The colours of the marks on the white result view.
const char* const kRightColour = "#17762a";
const char* const kMisspeltColour = "#c25e00";
const char* const kWrongColour = "#b3001b";
const char* const kExtraColour = "#2456c8";
const char* const kSwappedColour = "#7a2ea6";

// Expects text that is already escaped. extra holds further CSS declarations after the colour:
// span(kRightColour, "ok", "font-weight:bold") gives a span whose style is the colour followed by
// ;font-weight:bold.
QString span(const char* colour, const QString& text, const char* extra = "") {
    return QStringLiteral("<span style=\"color:%1;%3\">%2</span>")
        .arg(QLatin1String(colour), text, QLatin1String(extra));
}

// Renders one aligned word by its mark. A misspelt or wrong word shows the typed form struck
// through, a non-breaking space and the expected form in bold. A missing word shows the expected
// form in brackets, bold and underlined, and an extra word shows only the struck-through typed
// form. upper shows every form in capitals.
QString markedWord(const AlignedWord& w, bool upper) {
    const auto shown = [upper](const std::string& s) { return upper ? esc(s).toUpper() : esc(s); };
    switch (w.mark) {
    case WordMark::Right:
        return span(kRightColour, shown(w.expected));
    case WordMark::Misspelt:
        return span(kMisspeltColour, shown(w.typed), "text-decoration:line-through") +
               QStringLiteral("&nbsp;") +
               span(kMisspeltColour, shown(w.expected), "font-weight:bold");
    case WordMark::Wrong:
        return span(kWrongColour, shown(w.typed), "text-decoration:line-through") +
               QStringLiteral("&nbsp;") + span(kWrongColour, shown(w.expected), "font-weight:bold");
    case WordMark::Missing:
        return span(kWrongColour, QStringLiteral("[") + shown(w.expected) + QStringLiteral("]"),
                    "font-weight:bold;text-decoration:underline");
    case WordMark::Extra:
        return span(kExtraColour, shown(w.typed), "text-decoration:line-through");
    case WordMark::Swapped:
        return span(kSwappedColour, shown(w.expected), "font-weight:bold");
    }
    // Reached only for a mark outside the listed cases; the word then adds nothing to the view.
    return {};
}

// The legend carries its own colour values, separate from the k...Colour constants used in the
// result view, so changing one set does not change the other.
QString legendHtml() {
    return QStringLiteral(
        "<span style=\"color:#9ff0a8\">richtig</span> · "
        "<span style=\"color:#ffc27a\"><s>falsch</s> richtig geschrieben</span> · "
        "<span style=\"color:#ff9a9a\"><s>falsches Wort</s> / [fehlt]</span> · "
        "<span style=\"color:#a9c4ff\"><s>zu viel</s></span> · "
        "<span style=\"color:#e0b0ff\">vertauscht</span>");
}

// Forces black text together with the new base, so the text stays readable on any background
// chosen here. render() calls it again to switch the answer box between white and the palette's
// button colour.
void setBase(QWidget* w, QColor base) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, Qt::black);
    w->setPalette(pal);
}

// Changes only the size and weight and keeps the rest of the widget's current font, such as the
// Arial face set on the window.
void setPointSize(QWidget* w, int size, bool bold = false) {
    QFont f = w->font();
    f.setPointSize(size);
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

EnglishWindow::EnglishWindow(const QString& programDir, std::function<void()> onClosed,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), programDir_(programDir), resultsFile_(learnerResultsPath()),
      speaker_(std::make_unique<RadioVoice>()) {
    // The window deletes itself after closing, so a holder of the pointer must not use it once
    // closedToMainWindow has fired.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("EnglishWindow"));
    setWindowTitle(QStringLiteral("Englisch: Diktat und Übersetzung"));
    setMinimumSize(800, 560);
    QFont face(QStringLiteral("Arial"));
    face.setStyleHint(QFont::SansSerif);
    setFont(face);
    // onClosed is moved into the lambda and runs on each emission of closedToMainWindow, which
    // closeEvent sends on every close.
    if (onClosed)
        connect(this, &EnglishWindow::closedToMainWindow, this,
                [run = std::move(onClosed)] { run(); });
    // Default information box; setInformationBox replaces it.
    informationBox_ = [this] {
        QMessageBox::about(this, QStringLiteral("Programminformation"),
                           QStringLiteral("<b>Brelvox</b><br>Englisch im Seefunk: Diktat, "
                                          "Übersetzung und Buchstabieren"));
    };
    // Only a RadioVoice reports failures by signal. A speaker of another type never sets
    // speechProblem_.
    if (auto* voice = dynamic_cast<RadioVoice*>(speaker_.get()))
        connect(voice, &RadioVoice::failed, this, &EnglishWindow::onSpeechFailed);

    const QString file = QDir(programDir).filePath(QStringLiteral("english.txt"));
    // The path goes through QFile::encodeName, so a directory name with non-ASCII characters
    // reaches the reader in the local file-system encoding.
    EnglishTexts texts = readEnglishTexts(QFile::encodeName(file).toStdString());
    // Must be computed before the texts are moved into the trainer. It does not tell a missing
    // file from one without tasks; both give the same notice.
    const bool unreadable =
        texts.messages.empty() && texts.germanTexts.empty() && texts.spelling.empty();
    // The trainer gets this window as its view and may call back into it. The destructor resets it
    // before any widget goes away.
    trainer_ = std::make_unique<EnglishTrainer>(std::move(texts), static_cast<TrainerView&>(*this));

    // render() dereferences every widget pointer, so the controls must exist first. textsProblem_
    // is set before the first render, so the notice shows from the start.
    buildControls();
    if (unreadable) {
        textsProblem_ =
            QStringLiteral("Die Datei „english.txt“ fehlt oder enthält keine Aufgaben:\n%1")
                .arg(QDir::toNativeSeparators(file));
    }
    render();

    // The window fills the primary screen's available area, falls back to a fixed size when there
    // is no screen, and is then maximised.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    else
        resize(1024, 700);
    setWindowState(Qt::WindowMaximized);
}

EnglishWindow::~EnglishWindow() {
    // The trainer talks to this window as its view; it goes first.
    trainer_.reset();
}

void EnglishWindow::setSpeaker(std::unique_ptr<Speaker> speaker) {
    speaker_->stop();
    // The pace is not copied to the new speaker here; speak() applies the pace box's value before
    // each message.
    speaker_ = std::move(speaker);
    if (auto* voice = dynamic_cast<RadioVoice*>(speaker_.get()))
        connect(voice, &RadioVoice::failed, this, &EnglishWindow::onSpeechFailed);
    speechProblem_.clear();
    // The notices depend on the voice.
    trainer_->setMode(trainer_->panel().mode);
    render();
}

// Builds the title bar and the two-column work area, then connects each control. Every handler
// that changes the trainer redraws through render().
void EnglishWindow::buildControls() {
    using namespace trainer_style;
    const QColor white(Qt::white);

    auto* title = titlePanel(this);
    title->setObjectName(QStringLiteral("titlePanel"));
    titleLabel = makeLabel(
        title, "titleLabel",
        QStringLiteral("Englisch im Seefunk: Diktat, Übersetzung, Buchstabieren"), white, true);
    setPointSize(titleLabel, 14, true);
    infoButton = makeButton(title, "infoButton", {}, QStringLiteral("Programm Informationen"));
    helpButton =
        makeButton(title, "helpButton", {}, QStringLiteral("Hilfe zu den Englisch-Übungen"));
    closeButton = makeButton(title, "closeButton", {}, QStringLiteral("Englisch-Übungen beenden"));
    const qreal ratio = devicePixelRatioF();
    const int symbol = 26;
    infoButton->setIcon(QIcon(drawButtonSymbol(ButtonSymbol::Information, symbol, ratio)));
    helpButton->setIcon(QIcon(drawButtonSymbol(ButtonSymbol::Help, symbol, ratio)));
    closeButton->setIcon(QIcon(drawButtonSymbol(ButtonSymbol::Close, symbol, ratio)));
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(16, 8, 16, 11);
    titleRow->addWidget(titleLabel, 1);
    for (QPushButton* b : {infoButton, helpButton, closeButton}) {
        b->setIconSize(QSize(symbol, symbol));
        b->setFixedSize(48, 36);
        titleRow->addWidget(b);
    }

    auto* plex = workPanel(this);
    plex->setObjectName(QStringLiteral("Plex"));

    // Left: the exercise, the pace and the task buttons.
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(makeLabel(plex, "modeLabel", QStringLiteral("Übung:"), white, true));
    // The group gives the buttons ids 0, 1 and 2 in the order they are added. The idClicked
    // handler casts the id straight to Mode, and render() casts Mode back to an id, so this order
    // is tied to the numeric values of Mode.
    modeGroup = new QButtonGroup(this);
    modeDictation = makeButton(plex, "modeDictation", QStringLiteral("Diktat und Übersetzung"));
    modeIntoEnglish =
        makeButton(plex, "modeIntoEnglish", QStringLiteral("Übersetzung ins Englische"));
    modeSpelling = makeButton(plex, "modeSpelling", QStringLiteral("Buchstabieren"));
    int id = 0;
    for (QPushButton* b : {modeDictation, modeIntoEnglish, modeSpelling}) {
        b->setCheckable(true);
        // The exercise in use stands out in the gold of the headings.
        b->setStyleSheet(
            QStringLiteral("QPushButton:checked { background: #ffde6e; color: #0a2450; "
                           "font-weight: bold; border: 1px solid #b08a10; "
                           "border-radius: 3px; }"));
        b->setMinimumHeight(34);
        modeGroup->addButton(b, id++);
        left->addWidget(b);
    }
    // This is only the first state; render() checks the button of the trainer's mode anyway.
    modeDictation->setChecked(true);
    left->addSpacing(10);
    left->addWidget(makeLabel(plex, "paceLabel", QStringLiteral("Sprechtempo:"), white, true));
    paceBox = new QComboBox(plex);
    paceBox->setObjectName(QStringLiteral("paceBox"));
    paceBox->addItem(QStringLiteral("Prüfungstempo"), kExamPace);
    paceBox->addItem(QStringLiteral("Langsam"), kSlowPace);
    left->addWidget(paceBox);
    left->addSpacing(10);
    nextButton = makeButton(plex, "nextButton", QStringLiteral("&Neue Aufgabe"));
    listenButton = makeButton(plex, "listenButton", QStringLiteral("Noch einmal anhören"));
    stopButton = makeButton(plex, "stopButton", QStringLiteral("Sprechen anhalten"));
    showTextButton = makeButton(plex, "showTextButton", QStringLiteral("Text zeigen"),
                                QStringLiteral("Den Text zum Lesen oder Vorlesen zeigen"));
    for (QPushButton* b : {nextButton, listenButton, stopButton, showTextButton}) {
        b->setMinimumHeight(34);
        left->addWidget(b);
    }
    left->addSpacing(10);
    // Collects the voice notice and any problems in one wrapped label; render() hides it when
    // there is nothing to say.
    voiceNotice = makeLabel(plex, "voiceNotice", {}, kGold, true);
    voiceNotice->setWordWrap(true);
    left->addWidget(voiceNotice);
    left->addStretch(1);

    // Right: the task, the text, the answer and the result.
    auto* right = new QVBoxLayout;
    // Kept so that render() can change the stretch of this column's last item.
    rightColumn = right;
    right->setSpacing(6);
    headingLabel = makeLabel(plex, "headingLabel", {}, kGold, true);
    setPointSize(headingLabel, 14, true);
    instructionLabel = makeLabel(plex, "instructionLabel", {}, kHint);
    instructionLabel->setWordWrap(true);
    setPointSize(instructionLabel, 11);
    sourceLabel = makeLabel(plex, "sourceLabel", {}, white, true);
    sourceView = new QTextBrowser(plex);
    sourceView->setObjectName(QStringLiteral("sourceView"));
    setBase(sourceView, QColor(232, 240, 252));
    setPointSize(sourceView, 12);
    answerLabel = makeLabel(plex, "answerLabel", {}, white, true);
    answerEdit = new QPlainTextEdit(plex);
    answerEdit->setObjectName(QStringLiteral("answerEdit"));
    // Tab moves focus out of the box instead of inserting a tab character.
    answerEdit->setTabChangesFocus(true);
    // The filter turns Ctrl+Return in the answer box into a click on the check button; see
    // eventFilter.
    answerEdit->installEventFilter(this);
    setBase(answerEdit, Qt::white);
    setPointSize(answerEdit, 12);
    checkButton = makeButton(plex, "checkButton", QStringLiteral("&Prüfen"),
                             QStringLiteral("Prüfen (Strg+Eingabe)"));
    translateButton = makeButton(plex, "translateButton", QStringLiteral("Ü&bersetzen"),
                                 QStringLiteral("Die Meldung ins Deutsche übersetzen"));
    for (QPushButton* b : {checkButton, translateButton})
        b->setMinimumSize(140, 34);
    verdictLabel = makeLabel(plex, "verdictLabel", {}, white, true);
    verdictLabel->setWordWrap(true);
    setPointSize(verdictLabel, 12, true);
    resultView = new QTextBrowser(plex);
    resultView->setObjectName(QStringLiteral("resultView"));
    setBase(resultView, Qt::white);
    setPointSize(resultView, 12);
    legendLabel = makeLabel(plex, "legendLabel", legendHtml(), white);
    legendLabel->setTextFormat(Qt::RichText);

    right->addWidget(headingLabel);
    right->addWidget(instructionLabel);
    right->addSpacing(4);
    right->addWidget(sourceLabel);
    right->addWidget(sourceView, 2);
    right->addWidget(answerLabel);
    right->addWidget(answerEdit, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(translateButton);
    buttons->addSpacing(12);
    buttons->addWidget(verdictLabel, 1);
    right->addLayout(buttons);
    right->addWidget(resultView, 3);
    right->addWidget(legendLabel);
    // The last item of the column. render() gives it stretch 1 only while the source, answer and
    // result views are all hidden.
    right->addStretch(1);

    auto* columns = new QHBoxLayout(plex);
    columns->setContentsMargins(16, 14, 16, 14);
    columns->setSpacing(20);
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);
    for (QPushButton* b : {modeDictation, modeIntoEnglish, modeSpelling, nextButton, listenButton,
                           stopButton, showTextButton})
        b->setMinimumWidth(220);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(title);
    page->addWidget(plex, 1);

    connect(modeGroup, &QButtonGroup::idClicked, this, [this](int mode) {
        // The trainer switches to the mode with the clicked id and render() shows the new panel.
        // Focus then moves to the new-task button.
        trainer_->setMode(static_cast<Mode>(mode));
        render();
        nextButton->setFocus();
    });
    // A pace change applies to the speaker at once, even while a message is playing.
    connect(paceBox, &QComboBox::currentIndexChanged, this,
            [this] { speaker_->setStretch(paceBox->currentData().toDouble()); });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        // Clears an earlier speech failure, because render() keeps the listen button disabled
        // while speechProblem_ is set.
        speechProblem_.clear();
        trainer_->next();
        render();
        answerEdit->setFocus();
    });
    connect(listenButton, &QPushButton::clicked, this, [this] {
        trainer_->listen();
        render();
    });
    connect(stopButton, &QPushButton::clicked, this, [this] { speaker_->stop(); });
    connect(showTextButton, &QPushButton::clicked, this, [this] {
        trainer_->showText();
        render();
    });
    connect(checkButton, &QPushButton::clicked, this, [this] {
        // toStdString gives UTF-8, the same encoding qt() expects on the way back.
        trainer_->check(answerEdit->toPlainText().toStdString());
        render();
        (translateButton->isEnabled() ? translateButton : nextButton)->setFocus();
    });
    connect(translateButton, &QPushButton::clicked, this, [this] {
        trainer_->translate();
        render();
        answerEdit->setFocus();
    });
    // close() leads to closeEvent, which stops speech and signals the main window.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { HelpWindow::showContext(programDir_, kHelpContext); });
    connect(infoButton, &QPushButton::clicked, this, [this] {
        if (informationBox_) informationBox_();
    });
}

// Sets every control from trainer_->panel() and the three problem strings, so it can be called
// after any change, any number of times.
void EnglishWindow::render() {
    const TrainerPanel& p = trainer_->panel();
    // Checks the button of the panel's mode, so a mode change made inside the trainer shows here
    // too.
    modeGroup->button(static_cast<int>(p.mode))->setChecked(true);
    modeDictation->setEnabled(trainer_->hasTasks(Mode::Dictation));
    modeIntoEnglish->setEnabled(trainer_->hasTasks(Mode::IntoEnglish));
    modeSpelling->setEnabled(trainer_->hasTasks(Mode::Spelling));
    nextButton->setEnabled(trainer_->hasTasks(p.mode));

    headingLabel->setText(qt(p.heading));
    instructionLabel->setText(qt(p.instruction));
    sourceLabel->setText(qt(p.sourceLabel));
    setShown({sourceLabel, sourceView}, !p.sourceLabel.empty());
    // While dictating with no text yet, the view shows a hint instead. With a voice, the hint says
    // the text appears after checking; without one, it says how to have the text read aloud. In
    // the WritingDown stage, a hint keeps the name hidden until the check.
    if (p.sourceText.empty() && p.stage == Stage::Dictating)
        sourceView->setHtml(
            voiceAvailable()
                ? QStringLiteral("<i style=\"color:#55657a\">Die Meldung wird gesprochen. Der "
                                 "Text erscheint nach dem Prüfen.</i>")
                : QStringLiteral("<i style=\"color:#55657a\">Ohne Sprachausgabe: „Text zeigen“ "
                                 "zeigt die Meldung; lassen Sie sie sich vorlesen.</i>"));
    else if (p.stage == Stage::WritingDown)
        sourceView->setHtml(QStringLiteral("<i style=\"color:#55657a\">Hören Sie zu: Der Name "
                                           "erscheint nach dem Prüfen.</i>"));
    else
        sourceView->setPlainText(qt(p.sourceText));

    answerLabel->setText(qt(p.answerLabel));
    setShown({answerLabel, answerEdit}, !p.answerLabel.empty());
    answerEdit->setReadOnly(!p.answerEnabled);
    // A read-only answer box takes the button colour of the palette, so it looks unavailable.
    setBase(answerEdit,
            p.answerEnabled ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));

    checkButton->setVisible(p.stage != Stage::None);
    checkButton->setEnabled(p.canCheck);
    translateButton->setVisible(p.mode == Mode::Dictation && p.stage != Stage::None);
    translateButton->setEnabled(p.canTranslate);
    listenButton->setText(p.listenCaption.empty() ? QStringLiteral("Noch einmal anhören")
                                                  : qt(p.listenCaption));
    // Stays disabled after a speech failure until speak() or a new task clears speechProblem_.
    listenButton->setEnabled(p.canListen && speechProblem_.isEmpty());
    stopButton->setEnabled(voiceAvailable());
    showTextButton->setVisible(p.mode == Mode::Dictation);
    showTextButton->setEnabled(p.canShowText);

    // Order of precedence: the panel's notice gives way to the no-voice explanation when there is
    // no voice, and a speech failure replaces both. The texts and results problems are then
    // appended, each after a blank line. For example, a failed message and an unsaved result show
    // the failure, a blank line and then the results problem.
    QString notice = qt(p.voiceNotice);
    if (!notice.isEmpty() && !voiceAvailable()) notice = noVoiceNotice(p.mode);
    if (!speechProblem_.isEmpty()) notice = speechProblem_;
    for (const QString& problem : {textsProblem_, resultsProblem_})
        if (!problem.isEmpty()) notice += (notice.isEmpty() ? "" : "\n\n") + problem;
    voiceNotice->setText(notice);
    voiceNotice->setVisible(!notice.isEmpty());

    verdictLabel->setText(qt(p.verdict));
    QPalette pal = verdictLabel->palette();
    // The verdict is drawn in the trainer style's right or wrong colour, depending on whether the
    // answer passed.
    pal.setColor(QPalette::WindowText, p.passed ? trainer_style::kRight : trainer_style::kWrong);
    verdictLabel->setPalette(pal);

    const bool marks = p.alignment.has_value();
    const bool comparison = p.stage == Stage::TranslationChecked && p.model;
    // The result view shows for an alignment or for a checked translation with a model; the legend
    // shows only for an alignment.
    resultView->setVisible(marks || comparison);
    legendLabel->setVisible(marks);
    resultView->setHtml(resultHtml());
    // Before a task nothing but the heading and the instruction: they stay
    // at the top instead of spreading over the window.
    const bool views =
        !sourceView->isHidden() || !answerEdit->isHidden() || !resultView->isHidden();
    // count() - 1 is the stretch added last in buildControls. While a view is shown it takes no
    // room, so the views share the height.
    rightColumn->setStretch(rightColumn->count() - 1, views ? 0 : 1);
}

// Returns an aligned answer marked word by word, or, for a checked translation with a model, the
// learner's text followed by the model translation with its key phrases marked found or missing.
// In any other state it returns an empty string, which clears the view.
QString EnglishWindow::resultHtml() const {
    const TrainerPanel& p = trainer_->panel();
    QString html;
    if (p.alignment) {
        const bool spelling = p.mode == Mode::Spelling;
        html += QStringLiteral("<p style=\"color:#333\">%1</p><p style=\"line-height:150%\">")
                    .arg(spelling ? QStringLiteral("Ihre Eingabe, Zeichen für Zeichen:")
                                  : QStringLiteral("Ihre Mitschrift, Wort für Wort:"));
        QStringList words;
        for (const auto& w : p.alignment->words)
            words << markedWord(w, spelling);
        html += words.join(QStringLiteral(" ")) + QStringLiteral("</p>");
    } else if (p.stage == Stage::TranslationChecked && p.model) {
        html += QStringLiteral("<p style=\"color:#333\">Ihre Übersetzung:</p><p>%1</p>")
                    .arg(esc(p.answerText).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        html += QStringLiteral("<p style=\"color:#333\">Musterübersetzung, Schlüsselbegriffe "
                               "markiert (<span style=\"color:%1\"><b>gefunden</b></span>, "
                               "<span style=\"color:%2\"><b><u>fehlt</u></b></span>):</p><p>")
                    .arg(QLatin1String(kRightColour), QLatin1String(kWrongColour));
        for (const auto& piece : p.model->pieces) {
            // A negative phrase index marks plain text between key phrases. Any other index
            // selects an entry of p.phrases.found, which must have one entry for each index used.
            if (piece.phrase < 0) {
                html += esc(piece.text);
                continue;
            }
            const bool found = p.phrases.found[static_cast<std::size_t>(piece.phrase)];
            html += found ? span(kRightColour, esc(piece.text), "font-weight:bold")
                          : span(kWrongColour, esc(piece.text),
                                 "font-weight:bold;text-decoration:underline");
        }
        html += QStringLiteral("</p>");
    }
    return html;
}

// Joins the speaker's own reason, or a general sentence when it gives none, with what the given
// mode still allows without a voice.
QString EnglishWindow::noVoiceNotice(Mode mode) const {
    // Why there is no voice, and what can be practised all the same.
    QString notice = speaker_ ? speaker_->unavailableReason() : QString();
    if (notice.isEmpty()) notice = QStringLiteral("Keine Sprachausgabe verfügbar.");
    switch (mode) {
    case Mode::Dictation:
        return notice + QStringLiteral(" Das Diktat geht trotzdem: „Text zeigen“ zeigt die "
                                       "Meldung (lassen Sie sie sich vorlesen); Mitschreiben, "
                                       "Prüfen und Übersetzen bleiben.");
    case Mode::IntoEnglish:
        return notice + QStringLiteral(" Die Übersetzung ins Englische braucht keine "
                                       "Sprachausgabe.");
    case Mode::Spelling:
        return notice + QStringLiteral(" Geübt wird nur das selbst Buchstabieren.");
    }
    return notice;
}

// Asked by the trainer through TrainerView and by render() for the hints and the stop button.
bool EnglishWindow::voiceAvailable() const {
    return speaker_ && speaker_->available();
}

// Clears an earlier failure, because a new attempt to play may work, then applies the current
// pace. The trainer exists before buildControls, so the pace box may still be null and the exam
// pace is used.
void EnglishWindow::speak(const std::string& speech, int times) {
    speechProblem_.clear();
    speaker_->setStretch(paceBox ? paceBox->currentData().toDouble() : kExamPace);
    speaker_->speak(qt(speech), times);
}

void EnglishWindow::stopSpeaking() {
    if (speaker_) speaker_->stop();
}

// The answer box may not exist yet when the trainer calls this during construction.
void EnglishWindow::clearAnswer() {
    if (answerEdit) answerEdit->clear();
}

// Redraws only when the trainer accepts the items.
void EnglishWindow::practise(const std::vector<std::string>& items) {
    if (trainer_->practise(items)) render();
}

// Does not redraw, so the notice changes at the next render(). A successful save clears an earlier
// failure notice.
void EnglishWindow::recordResult(const LearnerResult& result) {
    if (appendLearnerResult(QFile::encodeName(resultsFile_).toStdString(), result)) {
        resultsProblem_.clear();
        return;
    }
    // The learner should know that this result is not kept, not find out
    // later from a gap in the list.
    resultsProblem_ = QStringLiteral("Das Ergebnis konnte nicht gespeichert werden:\n%1")
                          .arg(QDir::toNativeSeparators(resultsFile_));
}

// Shows the reason together with the way to go on without sound. Through render(), it also
// disables the listen button.
void EnglishWindow::onSpeechFailed(const QString& reason) {
    speechProblem_ = reason + QStringLiteral(" Lassen Sie sich den Text vorlesen: „Text zeigen“.");
    render();
}

// Ctrl+Return or Ctrl+Enter in the answer box clicks the check button when it is enabled and
// consumes the key, so no newline is inserted. Return without Ctrl still breaks the line.
bool EnglishWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == answerEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier) && checkButton->isEnabled()) {
            checkButton->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Stops any message before the window goes, so nothing keeps playing, and then signals the main
// window.
void EnglishWindow::closeEvent(QCloseEvent* event) {
    stopSpeaking();
    event->accept();
    emit closedToMainWindow();
}

} // namespace brelvox::english
