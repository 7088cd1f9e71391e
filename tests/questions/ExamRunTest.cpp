// The exam run without a window: a recording view, a catalogue on disk, and
// the run's three timers on virtual time.
#include "ExamRun.h"
#include "ExamTexts.h"
#include "KeyWordMatch.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace quenlit {
namespace {

using test::TempDir;

// A window that is only a record: the answer view as plain text, and what
// the run asked for.
class RecordingView : public RunView {
public:
    // The answer view as plain text. Tests compare it as a whole string, so every append below has
    // to keep a fixed layout.
    QString answer;
    // Each number passed to playSound, in call order. Tests compare the whole vector, for example
    // {1, 2, 3} when a run warns and then expires, or {4} after a new selection is loaded.
    std::vector<int> sounds;
    std::vector<QString> loaded;  // saved answers shown again
    std::vector<QString> infos;   // end-of-catalogue boxes
    // The flag of each askEndOfSheet call, in order. false means the run reported that not all
    // questions were answered.
    std::vector<bool> endOfSheet; // asked, with "all answered"
    std::vector<QString> errors;
    std::vector<QString> reports; // the report file's text as shown
    int starts = 0;
    int helps = 0;
    // Returned by askEndOfSheet. With true the run restarts the same sheet, back on question 1 and
    // Waiting; with false it stays on the last question and disables NFB.
    bool restart = false; // answer to the end-of-sheet question
    // Returned by askStart. With false, a key pressed before the start leaves the run Waiting, as
    // KeyboardRules checks.
    bool startAnswer = true;
    // How showReport claims the report was closed. In these tests CloseBox leaves erg2.rtf on disk
    // and CloseButton removes it.
    ReportClose reportClose = ReportClose::CloseButton;

    QString answerText() const override { return answer; }
    bool answerEmpty() const override { return answer.isEmpty(); }
    void clearAnswer() override { answer.clear(); }
    void appendParagraph(const QString& text, TextStyle style) override {
        // The style's number goes in brackets in front of the text. A verdict in style 1 therefore
        // reads "\n[1]Richtig, ...", a wrong one "[2]Falsch, ...", and a spacer line "[0]   ".
        answer += QStringLiteral("\n[%1]%2").arg(static_cast<int>(style)).arg(text);
    }
    void appendDocument(const QString& html) override {
        QString plain = html;
        // Strips every tag with the same pattern loadAnswer uses, so an appended model answer
        // reads as its bare text, e.g. "Antwort 101 mit kanal 16."
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        answer += QLatin1Char('\n') + plain.trimmed();
    }
    // The run reads this as the HTML to save. After "Nicht Prüfen" the table's antwort field
    // therefore holds "<p>meine Antwort</p>", and VFBClick loads it back as "meine Antwort".
    QString answerDocument() const override { return QStringLiteral("<p>%1</p>").arg(answer); }
    // Records the HTML it was given, then replaces the whole answer with that HTML stripped of
    // tags. It always reports success.
    bool loadAnswer(const QString& html) override {
        loaded.push_back(html);
        QString plain = html;
        // QString::remove changes plain in place and returns it, so answer receives the text with
        // the tags removed.
        answer = plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return true;
    }
    void focusAnswer() override {}
    void showQuestion(const Question*) override {}
    // Records the run's "all answered" flag and answers with restart.
    bool askEndOfSheet(bool all) override {
        endOfSheet.push_back(all);
        return restart;
    }
    void lastQuestionInfo(const QString& text) override { infos.push_back(text); }
    bool askStart(const QString&) override {
        ++starts;
        return startAnswer;
    }
    void dropDownSheetList() override {}
    void showHelp() override { ++helps; }
    void showError(const QString& caption, const QString& text) override {
        errors.push_back(caption + QLatin1Char('|') + text);
    }
    // Reads the written report as Latin-1 bytes, so RTF escapes such as \'fc stay in the recorded
    // text for tests to search.
    ReportClose showReport(const QString& file) override {
        QFile f(file);
        // An unopenable file records an empty string, so the count of reports shown still matches
        // the count of calls.
        reports.push_back(f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll())
                                                      : QString());
        return reportClose;
    }
    void closeWindow() override {}
    void playSound(int number) override { sounds.push_back(number); }
    void stopSound() override {}
};

// Sheet 1: 101 (3 points, key words kanal and 16), 102 (2 points, notruf),
// 103 (2 points, mayday, securite, pan, distress, urgency); sheet 2: 201
// (1 point, no key words).
std::vector<std::vector<dbf::Value>> records() {
    // Each record comes from test::question(number, sheet, points, subject, key words). Question
    // 201 has no key words, so checking it gives no verdict.
    return {catalogueRecord(test::question(101, 1, 3, QStringLiteral("Funk"), {"kanal", "16"})),
            catalogueRecord(test::question(102, 1, 2, QStringLiteral("Not"), {"notruf"})),
            catalogueRecord(test::question(103, 1, 2, QStringLiteral("Not"),
                                           {"mayday", "securite", "pan", "distress", "urgency"})),
            catalogueRecord(test::question(201, 2, 1, QStringLiteral("Sonst"), {}))};
}

// Each test gets a catalogue table on disk, an ExamRun over this view, and sheet 1 loaded and
// Waiting.
class RunLogic : public ::testing::Test {
protected:
    void SetUp() override {
        // The table file has to exist before QuestionTable::open can read it.
        writeCatalogueTable(catalogue.fs(), records());
        // table is an optional so it can be opened here, after the file is written. The run keeps
        // a pointer to it, and because run is declared after table it is destroyed before it.
        table.emplace(QuestionTable::open(catalogue.fs()));
        // Both directories point to the same temporary folder, so the report file erg2.rtf is
        // written there and tests can check for it.
        module.ProgramDir = program.path();
        module.UserDir = program.path();
        state.ShowCount = 2;
        state.LastSheetIndex = 1; // the first load counts as a change, as at creation
        run.setTable(&*table);
        // Loads sheet index 0 ("Fragebogen 1"). Loading plays sound 4, so the record is cleared
        // and each test's sound checks start empty.
        select(0);
        view.sounds.clear();
    }

    // SheetIndex must be set first, because LoadSelection reads it.
    void select(int p) {
        run.SheetIndex = p;
        run.LoadSelection();
    }
    // Moves the run's virtual timers. The 64-bit literal keeps the millisecond count wide for the
    // catalogue's hours.
    void advance(int seconds) { run.timers.advanceBy(seconds * 1000LL); }
    // Runs the clock until mm:ss are left (hours 0 for the catalogue).
    void runTo(int minutes, int seconds) {
        // RemainingHours holds 10 even on a sheet, so hours are counted only for the whole
        // catalogue. Example: at 60:00, runTo(10, 1) advances 3600 - 601 = 2999 seconds.
        const int hours = run.SheetIndex == kWholeCatalogue ? module.RemainingHours : 0;
        advance(hours * 3600 + module.RemainingMinutes * 60 + module.RemainingSeconds -
                (minutes * 60 + seconds));
    }
    void answerWith(const QString& text) { view.answer = text; }
    // No modifier and no mouse button held. The return value says whether the run acted on the
    // key.
    bool key(RunKey k) { return run.FormKeyDown(k, false, false); }

    TempDir catalogue, program;
    std::optional<QuestionTable> table;
    ModuleState module;
    ExamWindowState state;
    RecordingView view;
    // Holds references to module, state and view, which are declared above it and so are built
    // before it.
    ExamRun run{module, state, view};
};

// The same table runs through tools/check_catalogue.py, so the checker
// judges the catalogue by the module's own rule.
TEST(AnswerCheck, KeyWordsMatchAtWordStartsWithAlternativesAndNegation) {
    // Each JSON case gives a key word, an answer, a model answer and the expected result.
    QFile file(QStringLiteral(QUENLIT_TEST_SOURCE_DIR "/keyword-cases.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
    // An unreadable file parses to an empty array. Requiring more than 20 cases keeps the loop
    // from passing with nothing checked.
    ASSERT_GT(cases.size(), 20);
    for (const QJsonValue v : cases) {
        const QJsonObject c = v.toObject();
        const QString key = c.value(QStringLiteral("stichwort")).toString();
        const QString answer = c.value(QStringLiteral("antwort")).toString();
        const QString model = c.value(QStringLiteral("muster")).toString();
        // Answer and model both go through matchForm before keyWordFound compares them.
        EXPECT_EQ(keyWordFound(key, matchForm(answer), matchForm(model)),
                  c.value(QStringLiteral("gefunden")).toBool())
            << key.toStdString() << " in \"" << answer.toStdString() << "\"";
    }
}

// The verdicts the learner sees for the faults the plain substring search
// made, with the counting rule around them.
TEST(AnswerCheck, VerdictsReadWordsNotLetters) {
    struct Case {
        std::array<QString, 5> words;
        QString answer;
        QString model;
        bool right;
    };
    // "5 sm" is not found in "25 sm", while "seenot" is found at the start of "Seenotfall". The
    // last two cases share an answer with "nicht" before K16: without a model it is wrong, and
    // right when the model answer also says "nicht ... Kanal 16".
    const Case cases[] = {
        {{"5 sm"}, "etwa 25 sm", "", false},
        {{"vo funk"}, "die VO-Funk", "", true},
        {{"seenot"}, "ein Seenotfall", "", true},
        {{"hubschrauber|luftfahrzeug", "winsch"}, "Hubschrauber", "", true},
        {{"bestätig", "kanal 16|k16", "sprech"}, "nicht bestätigen, auf K16 sprechen", "", true},
        {{"bestätig", "kanal 16|k16", "sprech"}, "nicht bestätigen, nicht auf K16", "", false},
        {{"bestätig", "kanal 16|k16", "sprech"},
         "nicht bestätigen, nicht auf K16",
         "Nicht per DSC, sondern nicht bestätigen und nicht auf Kanal 16",
         true},
    };
    // The three-argument form also takes the model answer into account.
    for (const auto& c : cases)
        EXPECT_EQ(ExamRun::checkAnswer(c.words, c.answer, c.model).right, c.right)
            << c.answer.toStdString();
}

TEST(AnswerCheck, KeyWordsAreCountedOnceWithoutCase) {
    struct Case {
        std::array<QString, 5> words;
        QString answer;
        int found;
        bool right;
    };
    // Together the cases give the rule: at least half the key words, rounded up, must be found,
    // each counted once. That is 1 of 1, 1 of 2, 2 of 3, 2 of 4 and 3 of 5, so "a1 b2 b2 b2" finds
    // 2 of 5 and is wrong.
    const Case cases[] = {
        {{"Kanal"}, "Kanal 16 rufen", 1, true},
        {{"Kanal"}, "UKW rufen", 0, false},
        {{"kanal"}, "die KANALWAHL zuerst", 1, true}, // inside a longer word, any case
        {{"kanal"}, "kanal kanal kanal", 1, true},
        {{"küste", "16"}, "KÜSTENFUNKSTELLE", 1, true}, // 1 of 2
        {{"a1", "b2", "c3"}, "a1 b2", 2, true},         // 2 of 3
        {{"a1", "b2", "c3"}, "a1", 1, false},
        {{"a1", "b2", "c3", "d4"}, "c3 d4", 2, true},          // 2 of 4
        {{"a1", "b2", "c3", "d4", "e5"}, "a1 c3 e5", 3, true}, // 3 of 5
        {{"a1", "b2", "c3", "d4", "e5"}, "a1 b2 b2 b2", 2, false},
        {{}, "irgendwas", 0, false}, // no key words: no verdict, counts wrong
    };
    for (const auto& c : cases) {
        // Without a model answer only the learner's words are searched.
        const auto r = ExamRun::checkAnswer(c.words, c.answer);
        EXPECT_EQ(r.found, c.found) << c.answer.toStdString();
        EXPECT_EQ(r.right, c.right) << c.answer.toStdString();
    }
}

TEST_F(RunLogic, StartPauseAndContinueFollowTheCaption) {
    const RunPanel& p = run.panel;
    EXPECT_TRUE(module.Waiting);
    // Waiting: only Start is usable, and the answer view is read-only.
    EXPECT_TRUE(p.StartB && !p.PauseB && !p.NFB && !p.FRCheck && p.AnswerReadOnly);
    EXPECT_EQ(p.StartCaption, QStringLiteral("&Start"));

    run.StartBClick();
    EXPECT_FALSE(p.StartB || p.VFB || p.AnswerReadOnly || p.PopStart);
    EXPECT_TRUE(p.PauseB && p.NFB && p.FRCheck && p.Cheat && p.PopPause && p.PopNext);
    // 90 seconds from 60:00 leave 58:30.
    advance(90);
    EXPECT_EQ(p.Label2, QStringLiteral("Verbleibende Zeit: 58:30 Min"));
    answerWith("kanal 16");
    // Checked before the pause, so the count of 1 must survive "&Weiter".
    run.FRCheckClick();

    run.PauseBClick();
    EXPECT_EQ(p.StartCaption, QStringLiteral("&Weiter"));
    EXPECT_TRUE(p.StartB && p.NewBogVisible && !p.PauseB && !p.FRCheck && !p.SheetListEnabled);
    advance(600); // the paused clock stands still
    EXPECT_EQ(module.RemainingMinutes, 58);
    EXPECT_EQ(module.RemainingSeconds, 30);
    EXPECT_FALSE(key(RunKey::F8)); // paused: only F2 acts
    EXPECT_TRUE(key(RunKey::F2));  // "&Weiter" goes on with the time and the counts
    EXPECT_EQ(state.CorrectCount, 1);
    // The clock goes on from the 58:30 it paused at, not from the ten minutes that passed during
    // the pause.
    advance(30);
    EXPECT_EQ(p.Label2, QStringLiteral("Verbleibende Zeit: 58:00 Min"));

    // A new choice returns to Waiting; "&Start" then sets the time anew.
    select(1);
    EXPECT_EQ(p.StartCaption, QStringLiteral("&Start"));
    EXPECT_EQ(view.sounds, std::vector<int>{4});
    run.StartBClick();
    // Only Start clears the counts and sets the time back to 60:00.
    EXPECT_EQ(state.CorrectCount, 0);
    EXPECT_EQ(module.RemainingMinutes, 60);
    EXPECT_EQ(module.RemainingSeconds, 0);
}

TEST_F(RunLogic, CheckAppendsTheVerdictAndScoresOnlyTheFirstAnswer) {
    run.StartBClick();
    answerWith("Ich rufe auf Kanal 16");
    // The first ENTER on an unchecked answer checks it. It appends a spacer, the verdict in style
    // 1, another spacer and the model answer, in that order.
    EXPECT_TRUE(key(RunKey::Enter));
    EXPECT_TRUE(state.AnswerChecked);
    EXPECT_EQ(view.answer,
              QStringLiteral("Ich rufe auf Kanal 16\n[0]   \n[1]Richtig, siehe "
                             "Musterantwort unten\n[0]   \nAntwort 101 mit kanal 16."));
    EXPECT_EQ(state.CorrectCount, 1);
    // 101 is worth 3 points.
    EXPECT_EQ(state.EarnedPoints, 3);

    answerWith("falsch");
    run.FRCheckClick(); // a second check counts as a repeat, whatever its verdict
    // The wrong verdict is appended in style 2.
    EXPECT_TRUE(view.answer.contains(QStringLiteral("[2]Falsch, siehe Musterantwort unten")));
    EXPECT_EQ(state.CorrectCount, 1);
    EXPECT_EQ(state.WrongCount, 0);
    EXPECT_EQ(state.RepeatCount, 1);
    // Question numbers are kept as strings, one per question, however often it is checked.
    EXPECT_EQ(state.AnsweredNumbers, (std::set<QString>{"101"}));

    // The answer view is marked as focused before the ENTER that is meant to move on.
    state.AnswerFocused = true;
    EXPECT_TRUE(key(RunKey::Enter)); // the second ENTER moves on
    EXPECT_EQ(state.CurrentNo, 2);
    EXPECT_TRUE(view.answer.isEmpty());
    EXPECT_FALSE(state.AnswerChecked);
}

TEST_F(RunLogic, ModelAnswerShownFirstMakesTheCheckRight) {
    run.StartBClick();
    // The model answer is appended to the answer view under a style-1 heading, so the view now
    // holds "kanal" and "16".
    run.CheatClick();
    EXPECT_FALSE(run.panel.Cheat);
    EXPECT_TRUE(view.answer.contains(QStringLiteral("[1]Musterantwort ")));
    // The check reads the whole answer view, including the model text, so both key words of 101
    // are found.
    run.FRCheckClick();
    EXPECT_EQ(state.CorrectCount, 1);
    run.NFBClick();
    EXPECT_TRUE(run.panel.Cheat); // a move brings the button back
}

TEST_F(RunLogic, EmptyAnswerIsCheckedAsWrongAndPassedWithoutCounting) {
    run.StartBClick();
    // An empty, unchecked answer skips the warning panel and moves straight on.
    run.NFBClick(); // empty and unchecked: moves on, counts nothing, no warning
    EXPECT_FALSE(run.panel.Panel3Visible);
    EXPECT_EQ(state.CurrentNo, 2);
    EXPECT_TRUE(state.AnsweredNumbers.empty());
    // ENTER on the empty answer for question 2 checks it as wrong, and it counts.
    EXPECT_TRUE(key(RunKey::Enter));
    EXPECT_TRUE(view.answer.contains(QStringLiteral("Falsch, siehe Musterantwort unten")));
    EXPECT_EQ(state.WrongCount, 1);
}

TEST_F(RunLogic, EmptySelectionCountsNoPhantomAnswer) {
    // Index 2 is sheet 3, and no record belongs to it.
    select(2); // sheet 3 holds nothing
    ASSERT_EQ(state.QuestionCount, 0);
    run.StartBClick();
    // With no current question the check must count nothing.
    run.FRCheckClick();
    EXPECT_EQ(state.WrongCount + state.CorrectCount + state.RepeatCount, 0);
    EXPECT_TRUE(state.AnsweredNumbers.empty());
}

TEST_F(RunLogic, QuestionWithoutKeyWordsCountsWrongWithoutVerdict) {
    select(1);
    run.StartBClick();
    answerWith("etwas");
    // 201 has no key words: no verdict is appended, so the text stays "etwas", yet it counts as
    // wrong.
    run.FRCheckClick();
    EXPECT_EQ(view.answer, QStringLiteral("etwas"));
    EXPECT_EQ(state.WrongCount, 1);
}

TEST_F(RunLogic, UncheckedAnswerWarningStopsTheClockAndHoldsTheKeys) {
    run.StartBClick();
    answerWith("meine Antwort");
    run.NFBClick();
    const RunPanel& p = run.panel;
    EXPECT_TRUE(p.Panel3Visible);
    // The warning panel shows the text for an unchecked answer before moving forward.
    EXPECT_EQ(p.Label4, kUncheckedForward);
    EXPECT_FALSE(p.StartB || p.PauseB || p.AuswB || p.NFB || p.FRCheck || p.Cheat ||
                 p.SheetListEnabled || p.PopNext || p.PopCheck);
    // Two minutes pass while the warning is up, and the time left stays at 60 minutes.
    advance(120);
    EXPECT_EQ(module.RemainingMinutes, 60); // the warning stopped the countdown
    // While the warning is up, every one of these keys is refused.
    for (const RunKey k : {RunKey::F3, RunKey::F8, RunKey::F5, RunKey::F4, RunKey::Enter})
        EXPECT_FALSE(key(k));
    EXPECT_EQ(state.CurrentNo, 1);
    EXPECT_TRUE(state.AnsweredNumbers.empty());

    // "Nicht Prüfen": the answer goes into ANTWORT and the move is made.
    run.PAnotCheckClick();
    EXPECT_FALSE(p.Panel3Visible);
    EXPECT_TRUE(p.PauseB && p.FRCheck && p.VFB);
    EXPECT_EQ(state.CurrentNo, 2);
    EXPECT_TRUE(view.answer.isEmpty());
    EXPECT_TRUE(table->at(0).antwort.contains(QStringLiteral("meine Antwort")));
    // The countdown runs again: one second after 60:00 leaves 59:59.
    advance(1);
    EXPECT_EQ(module.RemainingSeconds, 59);

    // Back on the question, the saved answer is shown again.
    run.VFBClick();
    EXPECT_EQ(state.CurrentNo, 1);
    EXPECT_EQ(view.answer, QStringLiteral("meine Antwort"));

    // "Jetzt Prüfen" checks instead of moving, and clears the saved answer.
    run.NFBClick();
    ASSERT_TRUE(p.Panel3Visible);
    // "meine Antwort" contains neither "kanal" nor "16", so the check counts as wrong, and the
    // saved answer is emptied.
    run.PACheckClick();
    EXPECT_EQ(state.CurrentNo, 1);
    EXPECT_TRUE(state.AnswerChecked);
    EXPECT_EQ(state.WrongCount, 1);
    EXPECT_TRUE(table->at(0).antwort.isEmpty());
}

// Sheet 1 holds three questions, so two moves reach the last one.
TEST_F(RunLogic, ForwardOnTheLastQuestionAsksHowToGoOn) {
    run.StartBClick();
    run.NFBClick();
    run.NFBClick();
    ASSERT_EQ(state.CurrentNo, 3);
    EXPECT_TRUE(view.endOfSheet.empty());
    view.restart = false;
    EXPECT_TRUE(key(RunKey::F8)); // a key acts like its button, even a disabled one
    // false, because no question of the sheet has been checked.
    EXPECT_EQ(view.endOfSheet, std::vector<bool>{false});
    EXPECT_EQ(state.CurrentNo, 3);
    EXPECT_FALSE(run.panel.NFB);
    // Still question 3, worth 2 points, since "keep practising" leaves the run where it is.
    EXPECT_EQ(run.panel.Label1, QStringLiteral("Frage Nr.:  3    Wertigkeit:  2 Pkt."));

    view.restart = true; // "Von Vorne beginnen": the same sheet as a new run
    run.NFBClick();
    EXPECT_EQ(state.CurrentNo, 1);
    EXPECT_TRUE(module.Waiting);
    EXPECT_EQ(run.panel.StartCaption, QStringLiteral("&Start"));
    EXPECT_EQ(view.sounds, std::vector<int>{4});
}

// The catalogue holds all four records. Three moves reach question 4, and the fourth move gives
// only the information text, with no end-of-sheet question.
TEST_F(RunLogic, LastQuestionOfTheCatalogueIsAnInformation) {
    select(kWholeCatalogue);
    run.StartBClick();
    for (int i = 0; i < 4; ++i)
        run.NFBClick();
    EXPECT_EQ(view.infos,
              std::vector<QString>{QStringLiteral(
                  "Letzte Frage ist erreicht, es wurden nicht alle Fragen bearbeitet.")});
    EXPECT_EQ(state.CurrentNo, 4);
    EXPECT_TRUE(view.endOfSheet.empty());
}

// WEnde turns the 10-minute warning on. NoZeit turns the time limit off altogether, which also
// removes the expiry.
TEST_F(RunLogic, WarningsComeOnlyWithWEndeAndTheExpiryAlways) {
    struct Case {
        bool wEnde, noZeit;
        std::vector<int> sounds;
        bool expiryPanel;
    };
    const Case cases[] = {
        {true, false, {1, 2, 3}, true},
        {false, false, {3}, true},
        {true, true, {}, false},
    };
    for (const auto& c : cases) {
        module.WEnde = c.wEnde;
        module.NoZeit = c.noZeit;
        // Switching to another sheet and back gives each case a fresh load of sheet 1, Waiting at
        // 60:00.
        select(1);
        select(0);
        view.sounds.clear();
        run.StartBClick();
        // Stops at 10:01 left, one second before the warning is due.
        runTo(10, 1);
        EXPECT_FALSE(run.panel.Panel1Visible);
        advance(1);
        EXPECT_EQ(run.panel.Panel1Visible, c.wEnde && !c.noZeit);
        if (c.wEnde && !c.noZeit) {
            EXPECT_EQ(run.panel.Panel1Text,
                      QStringLiteral("Noch 10 Minuten bis zum Ende der Bearbeitungszeit!"));
            EXPECT_TRUE(state.WarningSoundActive);
            // The warning clears itself five seconds later, together with its sound flag.
            advance(5);
            EXPECT_FALSE(run.panel.Panel1Visible);
            EXPECT_FALSE(state.WarningSoundActive);
        }
        // Runs on to 00:01. runTo subtracts from what is left now, so this is correct after the
        // earlier steps.
        runTo(0, 1);
        EXPECT_TRUE(run.timers.enabled(ExamTimer::Timer1));
        advance(1);
        EXPECT_TRUE(module.TimeExpired);
        EXPECT_FALSE(run.timers.enabled(ExamTimer::Timer1));
        EXPECT_EQ(view.sounds, c.sounds) << c.wEnde << c.noZeit;
        EXPECT_EQ(run.panel.Panel1Visible, c.expiryPanel);
        EXPECT_EQ(run.panel.EndePrVisible, c.expiryPanel);
        EXPECT_EQ(run.panel.GroupsEnabled, !c.expiryPanel);
        // Without a time limit the label shows the status instead of a time.
        EXPECT_EQ(run.panel.Label2, c.noZeit ? QStringLiteral("Keine Zeitvorgabe, Status: "
                                                              "Fragebearbeitung")
                                             : QStringLiteral("Verbleibende Zeit: 00:00 Min"));
        if (c.expiryPanel) {
            EXPECT_EQ(run.panel.Panel1Text, kExpiredText);
            // Confirms the expiry, so the next case starts with the groups enabled.
            run.EndePrClick();
        }
    }
}

TEST_F(RunLogic, TheCatalogueWarnsOnlyInItsLastHour) {
    select(kWholeCatalogue);
    view.sounds.clear();
    run.StartBClick();
    // The catalogue allows 10 hours instead of 60 minutes.
    EXPECT_EQ(module.RemainingHours, 10);
    advance(1);
    EXPECT_EQ(run.panel.Label2, QStringLiteral("Verbleibende Zeit: 09:59:59 Std"));
    // Together with the first second, 8:50:00 have gone, leaving 1:10:00, and the warning is not
    // yet due.
    advance(8 * 3600 + 49 * 60 + 59); // 1:10:00 left
    EXPECT_EQ(run.panel.Label2, QStringLiteral("Verbleibende Zeit: 01:10:00 Std"));
    EXPECT_FALSE(run.panel.Panel1Visible);
    // One more hour leaves 0:10:00, the catalogue's 10-minute mark, with warning sound 1.
    advance(3600); // 0:10:00 left
    EXPECT_TRUE(run.panel.Panel1Visible);
    EXPECT_EQ(view.sounds, std::vector<int>{1});
}

TEST_F(RunLogic, ExpiryHoldsTheKeysAndItsConfirmationStartsTheOvertime) {
    run.StartBClick();
    answerWith("kanal");
    run.FRCheckClick();
    // The full hour expires the run.
    advance(3600);
    ASSERT_TRUE(run.panel.EndePrVisible);
    for (const RunKey k : {RunKey::F2, RunKey::F3, RunKey::F4, RunKey::F8, RunKey::Enter})
        EXPECT_FALSE(key(k));
    // Question 1 was already checked, so an F3 that got through would have counted a repeat.
    EXPECT_EQ(state.RepeatCount, 0);
    EXPECT_EQ(state.CurrentNo, 1);
    EXPECT_TRUE(key(RunKey::F1)); // help is harmless
    EXPECT_EQ(view.helps, 1);

    view.reportClose = ReportClose::CloseBox;
    run.EndePrClick();
    // The report shown on confirming the expiry.
    ASSERT_EQ(view.reports.size(), 1u);
    // The first report comes before the overtime: not all answered, no "time" reason.
    EXPECT_TRUE(view.reports[0].contains("Grund: Nicht alle Fragen beantwortet!"));
    EXPECT_FALSE(view.reports[0].contains("Zeit verstrichen"));
    EXPECT_TRUE(run.panel.GroupsEnabled);
    EXPECT_FALSE(module.EndedByExpiry);
    EXPECT_TRUE(module.Overtime);
    // Closed with the close box, the report file stays on disk.
    EXPECT_TRUE(QFile::exists(program.path() + "/erg2.rtf")); // the close box leaves it

    // 125 seconds of overtime are 2:05.
    advance(125);
    EXPECT_EQ(module.OvertimeMinutes, 2);
    EXPECT_EQ(module.OvertimeSeconds, 5);
    view.reportClose = ReportClose::CloseButton;
    run.AuswBClick();
    EXPECT_TRUE(
        view.reports[1].contains("Bearbeitungszeit wurde um 02:05 Minuten \\'fcberschritten"));
    EXPECT_TRUE(
        view.reports[1].contains("Grund: Zeit verstrichen und nicht alle Fragen beantwortet!"));
    EXPECT_FALSE(QFile::exists(program.path() + "/erg2.rtf"));
    EXPECT_TRUE(run.timers.enabled(ExamTimer::Timer3)); // overtime counts on in reports

    select(1);
    run.StartBClick(); // only a new run ends the overtime
    EXPECT_FALSE(module.Overtime);
    EXPECT_FALSE(run.timers.enabled(ExamTimer::Timer3));
}

TEST_F(RunLogic, ReportStopsTheCountdownWhileOpenAndPlaysItsVerdict) {
    run.StartBClick();
    advance(10);
    run.AuswBClick();
    // Records that the countdown ran when the report opened, so it can be restarted after it
    // closes.
    EXPECT_TRUE(module.TimerWasRunning);
    EXPECT_TRUE(run.timers.enabled(ExamTimer::Timer1)); // going on after the report
    // Mid-run nothing is decided: no verdict, neither said nor sounded.
    EXPECT_TRUE(view.sounds.empty());
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_TRUE(view.reports[0].contains("Zwischenstand"));
    EXPECT_FALSE(view.reports[0].contains("Grund")); // mid-run, no expiry: no reason

    // The answer holds the key words of all three questions: kanal and 16 for 101, notruf for 102,
    // and 3 of 5 for 103. That makes 7 of 7 points. The third forward on the last question asks
    // how to go on, and restart is false.
    for (int i = 0; i < 3; ++i) {
        answerWith("kanal 16 notruf mayday pan urgency");
        run.FRCheckClick();
        run.NFBClick();
    }
    // Pausing stops Timer1, so after the report it stays off.
    run.PauseBClick();
    view.sounds.clear();
    run.AuswBClick();
    EXPECT_TRUE(module.Passed);
    // Sound 6 goes with a passed report.
    EXPECT_EQ(view.sounds, std::vector<int>{6});
    EXPECT_FALSE(run.timers.enabled(ExamTimer::Timer1)); // it was not running

    module.NotSound = true;
    view.sounds.clear();
    run.AuswBClick();
    EXPECT_TRUE(view.sounds.empty());
}

TEST_F(RunLogic, ReportThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    // A folder that does not exist, so the report file cannot be written.
    module.UserDir = program.path() + "/fehlt";
    run.StartBClick();
    // Mid-run the clock goes on: the run still looks started, and a stopped
    // countdown would never warn nor expire.
    run.AuswBClick();
    // RecordingView joins caption and text with '|'.
    EXPECT_EQ(view.errors, std::vector<QString>{"Auswertung|" + kReportFailed});
    EXPECT_TRUE(run.timers.enabled(ExamTimer::Timer1));
    advance(3600);
    ASSERT_TRUE(run.panel.EndePrVisible);
    view.errors.clear();
    run.EndePrClick();
    EXPECT_EQ(view.errors, std::vector<QString>{"Auswertung|" + kReportFailed});
    EXPECT_TRUE(view.reports.empty());
    // Without a report to close, the groups must still come back.
    EXPECT_TRUE(run.panel.GroupsEnabled);
    EXPECT_TRUE(module.Overtime);
}

TEST_F(RunLogic, KeyboardRules) {
    // Before the start any key asks to start; F2 starts at once.
    EXPECT_FALSE(key(RunKey::Other));
    EXPECT_EQ(view.starts, 1);
    EXPECT_FALSE(module.Waiting);
    // Reloading puts the run back into Waiting for the refused start below.
    select(1);
    select(0);
    view.startAnswer = false;
    key(RunKey::F3);
    EXPECT_TRUE(module.Waiting);
    EXPECT_TRUE(key(RunKey::F2));
    EXPECT_FALSE(module.Waiting);

    // Held modifiers and mouse buttons leave every key alone.
    answerWith("kanal");
    // The two flags are the held modifier and the held mouse button.
    EXPECT_FALSE(run.FormKeyDown(RunKey::F3, true, false));
    EXPECT_FALSE(run.FormKeyDown(RunKey::Enter, false, true));
    EXPECT_TRUE(state.AnsweredNumbers.empty());

    // With manual evaluation ENTER neither checks nor moves; F3 and F8 do.
    module.Mauswert = true;
    state.AnswerFocused = true;
    EXPECT_FALSE(key(RunKey::Enter));
    EXPECT_TRUE(state.AnsweredNumbers.empty());
    // "kanal" is 1 of 101's 2 key words, enough for right.
    EXPECT_TRUE(key(RunKey::F3));
    EXPECT_EQ(state.CorrectCount, 1);
    EXPECT_FALSE(key(RunKey::Enter));
    EXPECT_EQ(state.CurrentNo, 1);
    EXPECT_TRUE(key(RunKey::F8));
    EXPECT_EQ(state.CurrentNo, 2);
    // F5 goes back a question and F4 pauses.
    EXPECT_TRUE(key(RunKey::F5));
    EXPECT_EQ(state.CurrentNo, 1);
    EXPECT_TRUE(key(RunKey::F4));
    EXPECT_TRUE(module.Paused);
}

TEST_F(RunLogic, HintSoundRules) {
    // A new text that is not the default status hint may sound.
    EXPECT_TRUE(run.hintSound(QStringLiteral(" Zur nächsten Frage wechseln"), QString()));
    EXPECT_FALSE(run.hintSound(QString(), QStringLiteral("x")));
    // The default status text and the ENTER reminder never sound, nor does a text equal to the
    // second argument.
    EXPECT_FALSE(run.hintSound(kDefaultStatusText, QString()));
    EXPECT_FALSE(run.hintSound(
        QStringLiteral(" Bitte drücken Sie ENTER nachdem Sie die Antwort eingegeben haben"),
        QString()));
    EXPECT_FALSE(run.hintSound(QStringLiteral("a"), QStringLiteral("a")));
    // A running warning sound and NotSound each silence the hint.
    state.WarningSoundActive = true;
    EXPECT_FALSE(run.hintSound(QStringLiteral("b"), QString()));
    state.WarningSoundActive = false;
    module.NotSound = true;
    EXPECT_FALSE(run.hintSound(QStringLiteral("b"), QString()));
}

} // namespace
} // namespace quenlit
