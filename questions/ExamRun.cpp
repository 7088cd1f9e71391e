/*
 * Runs one free-text exam sheet. It keeps the selected question indexes of the table, a cursor
 * into them, and a panel of button, label and panel states that the view shows. State shared with
 * the rest of the window lives in the module state m_ and the window state s_. A run starts with
 * loadSelection, then StartBClick, followed by checks and moves, and ends with AuswBClick. Three
 * timers drive it: a one-second countdown, a five-second warning that hides the end warning, and a
 * one-second overtime count after expiry.
 */
#include "ExamRun.h"

#include "ChoiceSheet.h"
#include "ExamTexts.h"
#include "KeyWordMatch.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <climits>

namespace quenlit {

// The move warnings are shown in panel 3 by move, one for each direction.
const QString kUncheckedForward = QStringLiteral(
    "Sie haben \"Vor\" angeklickt, Ihre Antwort wurde jedoch noch nicht geprüft.\nWenn Sie "
    "nicht prüfen dann wird Ihre Antwort auch nicht im Ergebnis berücksichtigt. Sie können die "
    "Farge allerdings jederzeit später bearbeiten");
const QString kUncheckedBack = QStringLiteral(
    "Sie haben \"Zurück\" angeklickt, Ihre Antwort wurde jedoch noch nicht geprüft.\nWenn Sie "
    "nicht prüfen dann wird Ihre Antwort auch nicht im Ergebnis berücksichtigt. Sie können die "
    "Farge allerdings jederzeit später bearbeiten");
// The leading blanks are part of the text, which appears uncentred in panel 1 at expiry.
const QString kExpiredText = QStringLiteral("              Die Bearbeitungszeit ist abgelaufen!");
// Asked by FormKeyDown when a key reaches the read-only answer before the run has started.
const QString kStartQuestion = QStringLiteral(
    "Bitte starten Sie den Lernabschnitt über den Knopf START\nWollen Sie die Fragen jetzt "
    "bearbeiten?");
const QString kReportFailed =
    QStringLiteral("Bei der Zusammenstellung der Auswertung ist ein Fehler aufgetreten.");

namespace {

// hintSound stays silent for this hint.
const QString kEnterHint =
    QStringLiteral(" Bitte drücken Sie ENTER nachdem Sie die Antwort eingegeben haben");

} // namespace

ExamRun::ExamRun(ModuleState& module, ExamWindowState& state, RunView& view)
    : m_(module), s_(state), view_(view) {
    // The countdown ticks every second, the end warning is hidden after five seconds, and overtime
    // counts every second. The dispatcher routes each tick to its handler.
    timers.setInterval(ExamTimer::Timer1, 1000);
    timers.setInterval(ExamTimer::Timer2, 5000);
    timers.setInterval(ExamTimer::Timer3, 1000);
    timers.setDispatcher([this](ExamTimer t) {
        switch (t) {
        case ExamTimer::Timer1:
            Timer1Timer();
            break;
        case ExamTimer::Timer2:
            Timer2Timer();
            break;
        case ExamTimer::Timer3:
            Timer3Timer();
            break;
        }
    });
}

const Question* ExamRun::currentQuestion() const {
    // selection_ holds table rows. An empty selection, or a missing table, gives no question, and
    // callers must handle the null.
    if (!table_ || cursor_ >= selection_.size()) return nullptr;
    return &table_->at(selection_[cursor_]);
}

ReportInput ExamRun::reportInput() const {
    ReportInput in;
    in.EarnedPoints = s_.EarnedPoints;
    in.TotalPoints = s_.TotalPoints;
    in.QuestionCount = s_.QuestionCount;
    // Answered counts distinct question numbers, so a question checked twice counts once.
    in.Answered = static_cast<int>(s_.AnsweredNumbers.size());
    in.CorrectCount = s_.CorrectCount;
    in.WrongCount = s_.WrongCount;
    in.RepeatCount = s_.RepeatCount;
    in.SheetIndex = SheetIndex;
    in.SheetText = sheetEntryText(SheetIndex);
    in.Full = Full;
    in.NoZeit = m_.NoZeit;
    in.Overtime = m_.Overtime;
    in.OvertimeMinutes = m_.OvertimeMinutes;
    in.OvertimeSeconds = m_.OvertimeSeconds;
    in.EndedByExpiry = m_.EndedByExpiry;
    in.RemainingHours = m_.RemainingHours;
    in.RemainingMinutes = m_.RemainingMinutes;
    in.RemainingSeconds = m_.RemainingSeconds;
    return in;
}

void ExamRun::play(int number) {
    if (!m_.NotSound) view_.playSound(number);
}

// The flag stays set until Timer2Timer or EndePrClick clears it. Until then, hintSound plays no
// hint sound over the warning.
void ExamRun::playWarningSound(int number) {
    if (m_.NotSound) return;
    view_.playSound(number);
    s_.WarningSoundActive = true;
}

// ---- Selection ----

void ExamRun::LoadSelection() {
    loadSelection(false);
}

// The selection is always rebuilt and the first question shown. The run itself is reset only for a
// new run, or when the sheet or the simplified choice differs from the last one. Reloading sheet 3
// unchanged keeps the run's state.
void ExamRun::loadSelection(bool newRun) {
    const int p = SheetIndex;
    s_.TotalPoints = 0;
    s_.QuestionCount = 0;
    selection_.clear();
    if (table_) {
        selection_ = table_->select(p, Simplified);
        s_.TotalPoints = table_->totalPoints(selection_);
        s_.QuestionCount = static_cast<int>(selection_.size());
    }
    cursor_ = 0;
    DataChange();

    s_.CurrentNo = 1;
    panel.Label1 = questionNumberText(s_.CurrentNo, s_.CurrentPoints);
    panel.Label11 = questionCountText(s_.QuestionCount);
    panel.Label2 = selectionTimeText(p, Full, m_.NoZeit);
    m_.TimeExpired = false;
    m_.TimerWasRunning = false;
    if (!newRun && p == s_.LastSheetIndex && Simplified == s_.LastSimplified) return;

    // A different selection, or the same one from the start: a new run.
    timers.stop(ExamTimer::Timer1);
    m_.Waiting = true;
    EnterPauseState();
    panel.NewBogVisible = false;
    s_.AnswerFocused = false;
    m_.Paused = false;
    s_.AnswerChecked = false;
    panel.StartCaption = QStringLiteral("&Start");
    view_.clearAnswer();
    // The emptied view no longer holds a saved answer; a stale flag would
    // keep the next question's view from being emptied.
    s_.SavedAnswerLoaded = false;
    panel.AnswerReadOnly = true;
    s_.LastSheetIndex = p;
    s_.LastSimplified = Simplified;
    // The sound plays only when ShowCount is nonzero.
    if (s_.ShowCount != 0) play(4);
}

void ExamRun::DataChange() {
    const Question* q = currentQuestion();
    // While a check or an unchecked save is being written to the table, the answer view is left as
    // it is rather than reloaded from the stored answer.
    if (!s_.InCheck) {
        s_.SavedAnswerLoaded = false;
        if (q && !q->antwort.isEmpty()) s_.SavedAnswerLoaded = view_.loadAnswer(q->antwort);
    }
    panel.Label10 = subjectText(q);
    panel.Label13 = catalogueNumberText(q);
    s_.KeyWords = q ? keyWordsOf(*q) : std::array<QString, 5>{};
    // Points outside the int range are clamped, and a question without points counts 0.
    s_.CurrentPoints =
        q ? static_cast<int>(std::clamp<qint64>(q->punkte.value_or(0), INT_MIN, INT_MAX)) : 0;
    view_.showQuestion(q);
}

void ExamRun::NewBogClick() {
    panel.NewBogVisible = false;
    panel.SheetListEnabled = true;
    panel.KindBoxesEnabled = true;
    view_.dropDownSheetList();
}

// ---- Start and pause ----

void ExamRun::runningButtons() {
    panel.StartB = false;
    panel.PauseB = true;
    panel.AuswB = true;
    panel.FRCheck = true;
    panel.Cheat = true;
    panel.NFB = s_.CurrentNo < s_.QuestionCount;
    panel.VFB = s_.CurrentNo > 1;
    panel.PopStart = false;
    panel.PopPause = true;
    panel.PopPrior = panel.PopNext = panel.PopCheck = true;
    panel.SheetListEnabled = true;
    panel.KindBoxesEnabled = true;
}

// The caption decides the kind of start. "&Start" begins afresh: counts are reset and the time is
// set to 10 or 6 hours for the whole catalogue, or 60 or 30 minutes for a sheet, the longer figure
// for a full run. "&Weiter" resumes after a pause with counts and time kept.
void ExamRun::StartBClick() {
    m_.Waiting = false;
    m_.Paused = false;
    panel.AnswerReadOnly = false;
    panel.NewBogVisible = false;
    if (m_.NoZeit) panel.Label2 = QStringLiteral("Keine Zeitvorgabe, Status: Fragebearbeitung");
    if (panel.StartCaption == QLatin1String("&Start")) {
        s_.CorrectCount = s_.WrongCount = s_.RepeatCount = s_.EarnedPoints = 0;
        s_.AnsweredNumbers.clear();
        m_.Overtime = false;
        resultKept_ = false;
        if (SheetIndex == kWholeCatalogue) {
            m_.RemainingHours = Full ? 10 : 6;
            m_.RemainingMinutes = 0;
        } else {
            m_.RemainingMinutes = Full ? 60 : 30;
        }
        m_.RemainingSeconds = 0;
        s_.LastSheetIndex = SheetIndex;
        s_.LastSimplified = Simplified;
        timers.stop(ExamTimer::Timer3);
        m_.OvertimeMinutes = m_.OvertimeSeconds = 0;
    }
    runningButtons();
    // Once the time has expired the countdown stays stopped, even when the run resumes.
    if (!m_.TimeExpired) timers.start(ExamTimer::Timer1);
}

// Stops the countdown and locks the answer buttons. Before the first start the caption stays
// "&Start" and the sheet list stays usable. After it, the caption becomes "&Weiter" and the
// selection is locked, so a paused run cannot switch sheets.
void ExamRun::EnterPauseState() {
    m_.Paused = true;
    panel.StartB = true;
    panel.PauseB = false;
    panel.NewBogVisible = s_.ShowCount != 0;
    timers.stop(ExamTimer::Timer1);
    m_.TimerWasRunning = false;
    panel.Cheat = panel.FRCheck = panel.NFB = panel.VFB = false;
    panel.PopStart = true;
    panel.PopPause = panel.PopNext = panel.PopPrior = panel.PopCheck = false;
    if (m_.NoZeit && !m_.Waiting) panel.Label2 = QStringLiteral("Keine Zeitvorgabe, Status: Pause");
    if (m_.Waiting) return;
    panel.StartCaption = QStringLiteral("&Weiter");
    panel.SheetListEnabled = false;
    panel.KindBoxesEnabled = false;
}

void ExamRun::PauseBClick() {
    EnterPauseState();
}

// ---- Countdown ----

QString ExamRun::timeText() const {
    if (SheetIndex == kWholeCatalogue)
        return QStringLiteral("Verbleibende Zeit: ") + twoDigits(m_.RemainingHours) +
               QLatin1Char(':') + twoDigits(m_.RemainingMinutes) + QLatin1Char(':') +
               twoDigits(m_.RemainingSeconds) + QStringLiteral(" Std");
    return minutesLeftText(m_.RemainingMinutes, m_.RemainingSeconds);
}

// The countdown takes one second per tick and borrows from minutes, and for the whole catalogue
// from hours as well: 1:00 becomes 0:59. check acts only on the tick that lands on zero seconds.
// It warns at exactly 10:00 and 5:00 when WEnde is set, and expires at 0:00. The whole catalogue
// checks only within its last hour.
void ExamRun::Timer1Timer() {
    const auto check = [this] {
        if (m_.RemainingSeconds != 0 || m_.NoZeit) return;
        if (m_.RemainingMinutes == 10 && m_.WEnde)
            warning(10);
        else if (m_.RemainingMinutes == 5 && m_.WEnde)
            warning(5);
        else if (m_.RemainingMinutes == 0)
            expiry();
    };
    --m_.RemainingSeconds;
    if (m_.RemainingSeconds < 0) {
        m_.RemainingSeconds = 59;
        --m_.RemainingMinutes;
    }
    if (SheetIndex == kWholeCatalogue) {
        if (m_.RemainingMinutes < 0) {
            m_.RemainingMinutes = 59;
            --m_.RemainingHours;
        }
        if (!m_.NoZeit) panel.Label2 = timeText();
        if (!m_.TimeExpired && m_.RemainingHours == 0) check();
        // Once nothing is left the flag is set. The block below then stops the timer and zeroes
        // the display values, so no negative time is shown.
        if (m_.RemainingHours <= 0 && m_.RemainingMinutes <= 0 && m_.RemainingSeconds <= 0)
            m_.TimeExpired = true;
    } else {
        if (!m_.NoZeit) panel.Label2 = timeText();
        if (!m_.TimeExpired) check();
        if (m_.RemainingMinutes <= 0 && m_.RemainingSeconds <= 0) m_.TimeExpired = true;
    }
    if (m_.TimeExpired) {
        timers.stop(ExamTimer::Timer1);
        m_.RemainingHours = m_.RemainingMinutes = m_.RemainingSeconds = 0;
    }
}

// Sound 1 goes with the ten-minute warning and sound 2 with the five-minute one. Timer2 hides the
// panel again five seconds later.
void ExamRun::warning(int minutes) {
    playWarningSound(minutes == 10 ? 1 : 2);
    panel.EndePrVisible = false;
    panel.Panel1Centred = true;
    panel.Panel1Text = endWarningText(minutes);
    panel.Panel1Visible = true;
    timers.start(ExamTimer::Timer2);
}

// Answering is disabled, and the panel stays until its end button is clicked. Timer2Timer does not
// hide it while EndePrVisible is set.
void ExamRun::expiry() {
    playWarningSound(3);
    panel.EndePrVisible = true;
    panel.Panel1Centred = false;
    panel.Panel1Text = kExpiredText;
    panel.GroupsEnabled = false;
    panel.Panel1Visible = true;
}

void ExamRun::Timer2Timer() {
    timers.stop(ExamTimer::Timer2);
    s_.WarningSoundActive = false;
    // The expiry panel waits for its button, whatever the warning timer says.
    if (!panel.EndePrVisible) panel.Panel1Visible = false;
}

// EndedByExpiry is set before AuswBClick so that the report and freeTextResult treat the sheet as
// finished. AuswBClick clears it again and re-enables the groups. Overtime then counts from 0:00
// by Timer3.
void ExamRun::EndePrClick() {
    panel.Panel1Visible = false;
    panel.EndePrVisible = false;
    s_.WarningSoundActive = false;
    m_.EndedByExpiry = true;
    AuswBClick();
    m_.Overtime = true;
    m_.OvertimeMinutes = m_.OvertimeSeconds = 0;
    timers.start(ExamTimer::Timer3);
}

void ExamRun::Timer3Timer() {
    // An error flag ends the overtime count by closing the window.
    if (s_.ErrorFlag) {
        timers.stop(ExamTimer::Timer3);
        view_.closeWindow();
        return;
    }
    if (++m_.OvertimeSeconds >= 60) {
        ++m_.OvertimeMinutes;
        m_.OvertimeSeconds = 0;
    }
}

// ---- Answer check ----

ExamRun::Check ExamRun::checkAnswer(const std::array<QString, 5>& keyWords, const QString& answer,
                                    const QString& modelAnswer) {
    // Both texts are brought into match form once. Only non-empty key words count. The answer is
    // right when the found ones reach requiredKeyWords of that count, so a question without key
    // words is never judged right.
    Check c;
    const std::string answerForm = matchForm(answer);
    const std::string modelForm = matchForm(modelAnswer);
    for (const auto& w : keyWords) {
        if (w.isEmpty()) continue;
        ++c.keyWords;
        if (keyWordFound(w, answerForm, modelForm)) ++c.found;
    }
    c.right = c.keyWords > 0 && c.found >= requiredKeyWords(c.keyWords);
    return c;
}

void ExamRun::doCheck() {
    const Question* q = currentQuestion();
    // An empty selection has no question: nothing to judge, nothing to count.
    if (!q) return;
    // The verdict and the model answer are appended only when there are key words to judge by. The
    // counting below happens either way.
    const Check c = checkAnswer(s_.KeyWords, view_.answerText(), plainTextOf(q->loesung));
    if (c.keyWords > 0) {
        view_.appendParagraph(QStringLiteral("   "), TextStyle::Normal);
        if (c.right)
            view_.appendParagraph(QStringLiteral("Richtig, siehe Musterantwort unten"),
                                  TextStyle::Heading);
        else
            view_.appendParagraph(QStringLiteral("Falsch, siehe Musterantwort unten"),
                                  TextStyle::Outline);
        view_.appendParagraph(QStringLiteral("   "), TextStyle::Normal);
        view_.appendDocument(q->loesung);
    }
    const QString number = q->frnr ? QString::number(*q->frnr) : QString();
    // The first check of a question number counts right or wrong and adds its points. Each later
    // check only counts a repeat: question 12 checked twice gives one correct and one repeat.
    // Questions without a number all share the empty key.
    if (s_.AnsweredNumbers.insert(number.toUpper()).second) {
        if (c.right) {
            ++s_.CorrectCount;
            s_.EarnedPoints += s_.CurrentPoints;
        } else {
            ++s_.WrongCount;
        }
    } else {
        ++s_.RepeatCount;
    }
    s_.InCheck = true;
    // After a check, the stored unchecked answer is cleared. InCheck keeps DataChange from
    // reloading the view meanwhile.
    if (!q->antwort.isEmpty() && table_) {
        try {
            table_->saveAnswer(selection_[cursor_], QString());
        } catch (const std::exception&) {
            // The saved text stays; it is shown again, nothing is lost.
        }
    }
    s_.InCheck = false;
}

void ExamRun::FRCheckClick() {
    doCheck();
    s_.AnswerChecked = true;
}

void ExamRun::CheatClick() {
    // The button is disabled so the model answer is appended once. navigatorBookkeeping enables it
    // again on the next move.
    panel.Cheat = false;
    view_.appendParagraph(QStringLiteral("   "), TextStyle::Normal);
    view_.appendParagraph(QStringLiteral("Musterantwort "), TextStyle::Heading);
    view_.appendParagraph(QStringLiteral("   "), TextStyle::Normal);
    if (const Question* q = currentQuestion()) view_.appendDocument(q->loesung);
}

// ---- Moving ----

void ExamRun::move(int direction) {
    // An answer that was checked, or is empty, moves at once. Otherwise every control is locked
    // and the countdown pauses while panel 3 asks. The direction waits in PendingMove for
    // PAnotCheckClick.
    if (s_.AnswerChecked || view_.answerEmpty()) {
        carryOutMove(direction);
        return;
    }
    panel.StartB = panel.PauseB = panel.AuswB = panel.VFB = panel.NFB = panel.FRCheck =
        panel.Cheat = false;
    panel.KindBoxesEnabled = false;
    panel.SheetListEnabled = false;
    // The answer view's menu waits for the warning's buttons as well.
    panel.PopStart = panel.PopPause = panel.PopNext = panel.PopPrior = panel.PopCheck = false;
    timers.stop(ExamTimer::Timer1);
    panel.Label4 = direction == 1 ? kUncheckedForward : kUncheckedBack;
    s_.PendingMove = direction;
    panel.Panel3Visible = true;
}

void ExamRun::carryOutMove(int direction) {
    // The cursor stays within the selection. DataChange runs only when it actually moved, so a
    // move past either end keeps the shown question.
    const std::size_t before = cursor_;
    if (direction == 1) {
        if (cursor_ + 1 < selection_.size()) ++cursor_;
    } else if (cursor_ > 0) {
        --cursor_;
    }
    if (cursor_ != before) DataChange();
    navigatorBookkeeping(direction);
    // An answer just loaded from the table stays in the view. Otherwise the view is emptied for
    // the new question.
    if (s_.SavedAnswerLoaded) {
        s_.SavedAnswerLoaded = false;
    } else {
        view_.clearAnswer();
        view_.focusAnswer();
    }
    s_.AnswerChecked = false;
}

// Direction 2 goes back and anything else goes forward. Going forward past the last question first
// lets CurrentNo exceed the count. The whole catalogue then only informs, while a sheet asks
// whether to start it again as a new run. With 20 questions, at 20 going forward gives 21, which
// triggers the question and is then clamped back to 20.
void ExamRun::navigatorBookkeeping(int direction) {
    panel.Cheat = panel.FRCheck = panel.PopCheck = true;
    if (direction == 2) {
        s_.CurrentNo = std::max(1, s_.CurrentNo - 1);
        if (s_.CurrentNo <= 1) panel.VFB = false;
        if (s_.CurrentNo < s_.QuestionCount) panel.NFB = true;
    } else {
        ++s_.CurrentNo;
        if (s_.CurrentNo > 1) panel.VFB = true;
        if (s_.CurrentNo > s_.QuestionCount) {
            const bool all = static_cast<int>(s_.AnsweredNumbers.size()) >= s_.QuestionCount;
            if (SheetIndex == kWholeCatalogue) {
                view_.lastQuestionInfo(all ? QStringLiteral("Letzte Frage ist erreicht.")
                                           : QStringLiteral("Letzte Frage ist erreicht, es wurden "
                                                            "nicht alle Fragen bearbeitet."));
            } else if (view_.askEndOfSheet(all)) {
                loadSelection(true);
                view_.focusAnswer();
            }
        }
        if (s_.CurrentNo > s_.QuestionCount) panel.NFB = false;
        s_.CurrentNo = std::min(s_.CurrentNo, s_.QuestionCount);
    }
    panel.Label1 = questionNumberText(s_.CurrentNo, s_.CurrentPoints);
}

// Undoes the lock of move, and the countdown resumes unless the time has expired.
void ExamRun::leaveWarning() {
    runningButtons();
    if (!m_.TimeExpired) timers.start(ExamTimer::Timer1);
    panel.Panel3Visible = false;
}

// The pending move is dropped and the answer is checked instead, so the learner stays on the
// question.
void ExamRun::PACheckClick() {
    leaveWarning();
    s_.PendingMove = 0;
    FRCheckClick();
}

void ExamRun::PAnotCheckClick() {
    leaveWarning();
    s_.InCheck = true;
    // The unchecked answer is stored with its question, so DataChange loads it again on return. If
    // storing fails, the move is cancelled so the text stays in the view.
    if (const Question* q = currentQuestion(); q && table_) {
        try {
            table_->saveAnswer(selection_[cursor_], view_.answerDocument());
        } catch (const std::exception&) {
            // Moving on would throw the learner's text away.
            s_.InCheck = false;
            s_.PendingMove = 0;
            view_.showError(QStringLiteral("Programmfehler"),
                            QStringLiteral("Ihre Antwort konnte nicht gespeichert werden."));
            return;
        }
    }
    view_.clearAnswer();
    view_.focusAnswer();
    s_.InCheck = false;
    const int direction = s_.PendingMove;
    s_.PendingMove = 0;
    if (direction != 0) carryOutMove(direction);
    s_.AnswerChecked = false;
}

// ---- Report ----

void ExamRun::AuswBClick() {
    // The countdown is stopped for the report and restarted afterwards only if it was running.
    // sheetFinished is asked until it keeps a result, and it is asked again only after a fresh
    // Start resets resultKept_. Without a user directory, or when the file cannot be written, the
    // report counts as failed. The pass or fail sound plays only for a sheet that is no longer in
    // progress.
    m_.Passed = false;
    m_.TimerWasRunning = timers.enabled(ExamTimer::Timer1);
    timers.stop(ExamTimer::Timer1);
    const ReportInput in = reportInput();
    const ReportFigures f = evaluateRun(in);
    m_.Passed = f.Passed;
    if (!resultKept_ && sheetFinished) resultKept_ = sheetFinished(in, f);

    const QString file = m_.UserDir.isEmpty()
                             ? QString()
                             : QDir(m_.UserDir).filePath(QLatin1String(kReportFileName));
    ReportClose how = ReportClose::Failed;
    if (!file.isEmpty() && writeReportFile(QFile::encodeName(file).toStdString(), in, f)) {
        if (!sheetInProgress(in)) play(f.Passed ? 6 : 7);
        how = view_.showReport(file);
    }
    if (how == ReportClose::Failed) {
        // The run goes on as after a closed report: a countdown left off
        // here would stop the clock for good behind buttons that still say
        // the run is on, and no warning or expiry would ever come. After an
        // expiry the groups must come back, or nothing could be done at all.
        view_.showError(QStringLiteral("Auswertung"), kReportFailed);
    } else if (how == ReportClose::CloseButton) {
        view_.stopSound();
        // A report closed by its close button is removed from disk.
        if (QFile::exists(file)) QFile::remove(file);
    }
    if (m_.TimerWasRunning) timers.start(ExamTimer::Timer1);
    if (m_.EndedByExpiry) {
        m_.EndedByExpiry = false;
        panel.GroupsEnabled = true;
    }
}

// ---- Keyboard and hints ----

bool ExamRun::FormKeyDown(RunKey key, bool modifiers, bool mouseDown) {
    // The return value tells the caller whether the key was consumed. Modified keys and keys
    // during a mouse press are left to the caller.
    if (modifiers || mouseDown) return false;
    if (key == RunKey::F1) {
        view_.showHelp();
        return true;
    }
    // The unchecked-answer warning and the expiry panel wait for their own
    // buttons; a function key must not slip past them.
    if (panel.Panel3Visible || (panel.Panel1Visible && panel.EndePrVisible)) return false;
    // F2 starts or resumes the run. Any other key on a read-only answer asks whether to start, and
    // is still passed on to the caller.
    if (key == RunKey::F2 && (m_.Paused || panel.AnswerReadOnly)) {
        StartBClick();
        return true;
    }
    if (panel.AnswerReadOnly) {
        if (view_.askStart(kStartQuestion)) StartBClick();
        return false;
    }
    if (m_.Paused) return false;
    switch (key) {
    case RunKey::Enter:
        // With Mauswert set, Enter goes to the caller. Otherwise, with the answer focused and
        // already checked, Enter moves on, and in every other case it checks.
        if (m_.Mauswert) return false;
        if (s_.AnswerFocused && s_.AnswerChecked)
            move(1);
        else
            FRCheckClick();
        return true;
    case RunKey::F3:
        FRCheckClick();
        return true;
    case RunKey::F4:
        PauseBClick();
        return true;
    case RunKey::F5:
        VFBClick();
        return true;
    case RunKey::F8:
        NFBClick();
        return true;
    default:
        return false;
    }
}

bool ExamRun::hintSound(const QString& hint, const QString& shownBefore) const {
    // No sound plays for an empty or repeated hint, for the default status or Enter hints, when
    // sounds are off, or while a warning sound plays.
    return !hint.isEmpty() && hint != shownBefore && hint != kDefaultStatusText &&
           hint != kEnterHint && !m_.NotSound && !s_.WarningSoundActive;
}

} // namespace quenlit
