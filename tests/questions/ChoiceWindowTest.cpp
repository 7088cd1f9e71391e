// The multiple-choice windows as a learner uses them: a sheet sat by
// keyboard to its report and result, the end of the time, leaving a sheet,
// a practice round, and the exam window that offers them and shows the
// progress.
#include "ChoiceWindow.h"
#include "ExamResults.h"
#include "ExamRun.h"
#include "QuestionTestSupport.h"
#include "ResultsPanel.h"
#include "SRCAWert.h"
#include "SRCFragen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <set>

namespace quenlit {
namespace {

using brelvox::LearnerResult;

std::vector<ChoiceQuestion> poolOf(const std::vector<int>& sizes) {
    return test::choicePool(sizes);
}

// With QUENLIT_GRAB_DIR set, the windows are saved as pictures there for
// review by eye; the test itself does not depend on it.
void grabForReview(QWidget* w, const char* name) {
    const QString dir = qEnvironmentVariable("QUENLIT_GRAB_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".png")));
}

const Qt::Key kLetterKeys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};
const Qt::Key kDigitKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

class ChoiceWindow : public ::testing::Test {
protected:
    void SetUp() override {
        module.UserDir = dir.path();
        module.ResultsFile = dir.path() + QStringLiteral("/results.tsv");
        module.NotSound = true;
        environment.virtualTime = true;
    }
    std::vector<LearnerResult> results() const { return readResultsFile(module.ResultsFile); }
    // The lines of one kind: a sheet also keeps a line per question.
    std::vector<LearnerResult> results(const std::string& kind) const {
        std::vector<LearnerResult> v;
        for (const auto& r : results())
            if (r.kind == kind) v.push_back(r);
        return v;
    }
    // The exam window's catalogue: the shipped archive in a program folder
    // of the test's own.
    void useShippedCatalogue() {
        test::clearSettings();
        std::filesystem::copy_file(test::shippedArchive(), program / kArchiveName);
        module.ProgramDir = program.path();
        environment.tempRoot = temp.fs();
    }
    QString reportFile() const { return dir.path() + QLatin1Char('/') + kChoiceReportFileName; }

    test::TempDir dir, program, temp;
    ModuleState module;
    ExamEnvironment environment;
    const std::vector<ChoiceQuestion> pool = poolOf({14, 13, 14, 12, 18, 20});
};

int checkedAnswer(const TChoiceSheet& sheet) {
    for (int i = 0; i < kChoiceAnswers; ++i)
        if (sheet.Answers->buttons[static_cast<std::size_t>(i)]->isChecked()) return i;
    return -1;
}

TEST_F(ChoiceWindow, SittingASheetByKeyboardEndsInTheReportAndTheResult) {
    TChoiceSheet sheet(nullptr, pool, module, environment, 99);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QString reportText;
    bool fileWhileShown = false;
    test::ModalWatcher dialogs([&](QWidget* modal) {
        if (auto* r = qobject_cast<TSRCAusw*>(modal)) {
            grabForReview(r, "choice-report");
            EXPECT_EQ(r->Memo1->verticalScrollBar()->value(), 0) << "opens on the result";
            reportText = r->Memo1->toPlainText();
            fileWhileShown = QFile::exists(reportFile());
            r->BitBtn1->click();
            return true;
        }
        ADD_FAILURE() << "unexpected dialog: " << modal->windowTitle().toStdString();
        modal->close();
        return false;
    });
    const auto press = [&](Qt::Key key) { QTest::keyClick(&sheet, key); };
    ASSERT_EQ(sheet.run().items().size(), std::size_t(kChoiceSheetSize));
    EXPECT_EQ(sheet.LabelTime->text(), QStringLiteral("Verbleibende Zeit: 30:00 Min"));

    std::set<QString> asked;
    for (int i = 0; i < kChoiceSheetSize; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(sheet.run().current(), std::size_t(i));
        EXPECT_EQ(sheet.LabelNr->text(), QStringLiteral("Frage %1 von 24").arg(i + 1));
        asked.insert(sheet.QuestionText->text());
        EXPECT_EQ(checkedAnswer(sheet), -1);
        const int right = sheet.run().items()[static_cast<std::size_t>(i)].rightPosition();
        // The shown text of the right place is the right answer.
        EXPECT_TRUE(sheet.Answers->texts[static_cast<std::size_t>(right)]->text().contains(
            QStringLiteral("richtig")));
        if (i < 5) {
            press(kDigitKeys[(right + 1) % 4]); // five wrong, by digit
        } else if (i % 2) {
            press(kLetterKeys[(right + 2) % 4]); // first a wrong letter ...
            press(kLetterKeys[right]);           // ... then changed to the right one
        } else {
            // Arrows from no mark: down starts at A, up goes round to D.
            press(Qt::Key_Down);
            EXPECT_EQ(checkedAnswer(sheet), 0);
            for (int k = 0; k < (4 - right) % 4; ++k)
                press(Qt::Key_Up);
        }
        EXPECT_EQ(checkedAnswer(sheet), i < 5 ? (right + 1) % 4 : right);
        if (i == 6) grabForReview(&sheet, "choice-question");
        if (i == 10) {
            // Back and forth keep the answers.
            press(Qt::Key_Left);
            EXPECT_EQ(sheet.run().current(), 9u);
            EXPECT_EQ(checkedAnswer(sheet), sheet.run().items()[9].rightPosition());
            press(Qt::Key_Right);
            sheet.advanceTime(12 * 60'000 + 34'000);
            EXPECT_EQ(sheet.LabelTime->text(), QStringLiteral("Verbleibende Zeit: 17:26 Min"));
        }
        EXPECT_EQ(sheet.LabelAnswered->text(), QStringLiteral("Beantwortet: %1 von 24").arg(i + 1));
        press(Qt::Key_Return); // on to the next; on the last, hand in
    }
    EXPECT_EQ(asked.size(), std::size_t(kChoiceSheetSize));

    EXPECT_TRUE(sheet.scored());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(fileWhileShown);
    EXPECT_FALSE(QFile::exists(reportFile())) << "\"&Schliessen\" deletes the report";
    for (const QString& line : {QStringLiteral("\t19\t Fragen richtig beantwortet"),
                                QStringLiteral("\t5\t Fehler (bestanden mit höchstens 5 Fehlern)"),
                                QStringLiteral("\tSie haben die Prüfung bestanden! (Glückwunsch)"),
                                QStringLiteral("\t12:34 Min Bearbeitungszeit ohne Pausen")})
        EXPECT_TRUE(reportText.contains(line)) << line.toStdString();
    const auto kept = results("exam-choice");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].score, 19);
    EXPECT_EQ(kept[0].max, 24);
    EXPECT_TRUE(kept[0].passed);
    // And each question on its own, by its number, for the repetition.
    const auto items = results("exam-choice-item");
    ASSERT_EQ(items.size(), std::size_t(kChoiceSheetSize));
    int right = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].item, std::to_string(sheet.run().questionAt(i).frnr));
        EXPECT_EQ(items[i].max, 1);
        right += items[i].passed ? 1 : 0;
    }
    EXPECT_EQ(right, 19);
}

// A results file that cannot be written is said, and the report still comes.
TEST_F(ChoiceWindow, AResultThatCannotBeKeptIsSaid) {
    test::writeBytes(dir / "blocked", "a file");
    module.ResultsFile = dir.path() + QStringLiteral("/blocked/results.tsv");
    TChoiceSheet sheet(nullptr, pool, module, environment, 5);
    sheet.show();
    sheet.advanceTime(30 * 60'000);
    QStringList said;
    bool report = false;
    test::ModalWatcher watcher([&](QWidget* modal) {
        if (qobject_cast<TSRCAusw*>(modal)) {
            report = true;
            modal->close();
            return true;
        }
        for (auto* label : modal->findChildren<QLabel*>())
            said << label->text();
        modal->close();
        return false;
    });
    QTest::mouseClick(sheet.EndePr, Qt::LeftButton);
    EXPECT_TRUE(report);
    EXPECT_EQ(said.filter(QStringLiteral("Ihr Ergebnis konnte nicht")).size(), 1)
        << said.join('|').toStdString();
    EXPECT_TRUE(said.join(' ').contains(QStringLiteral("blocked"))) << said.join('|').toStdString();
}

TEST_F(ChoiceWindow, TheEndOfTheTimeWaitsForItsButtonAndScoresTheSheetAsItStands) {
    TChoiceSheet sheet(nullptr, pool, module, environment, 5);
    sheet.show();
    QTest::keyClick(&sheet, kLetterKeys[sheet.run().items()[0].rightPosition()]);
    sheet.advanceTime(20 * 60'000);
    EXPECT_EQ(sheet.Notice->text(),
              QStringLiteral("Noch 10 Minuten bis zum Ende der Bearbeitungszeit!"));
    EXPECT_FALSE(sheet.EndePr->isVisible());
    sheet.advanceTime(10 * 60'000);
    EXPECT_TRUE(sheet.Notice->isVisible() && sheet.EndePr->isVisible());
    EXPECT_EQ(sheet.Notice->text(), kExpiredText);
    EXPECT_FALSE(sheet.Answers->buttons[1]->isEnabled());
    QTest::keyClick(&sheet, Qt::Key_Right);
    QTest::keyClick(&sheet, Qt::Key_1); // nothing is answered any more
    EXPECT_EQ(sheet.run().items()[1].chosen, -1);
    EXPECT_FALSE(sheet.scored());

    bool shown = false;
    test::ModalWatcher closeBox([&](QWidget* modal) {
        if (!qobject_cast<TSRCAusw*>(modal)) return false;
        shown = true;
        modal->close();
        return true;
    });
    QTest::mouseClick(sheet.EndePr, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(QFile::exists(reportFile())) << "the close box leaves the report";
    const auto kept = results("exam-choice");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].score, 1);
    EXPECT_FALSE(kept[0].passed);
}

// Leaving a sheet half done throws it away, but only when the learner says so.
TEST_F(ChoiceWindow, LeavingASheetIsAskedAndKeepsNoResult) {
    TChoiceSheet sheet(nullptr, pool, module, environment, 5);
    sheet.show();
    for (const QString& answer : {QStringLiteral("&Nein"), QStringLiteral("&Ja")}) {
        test::ModalWatcher ask([&](QWidget* modal) {
            for (auto* b : modal->findChildren<QPushButton*>())
                if (b->text() == answer) {
                    b->click();
                    return true;
                }
            return false;
        });
        QTest::keyClick(&sheet, Qt::Key_Escape);
        EXPECT_EQ(sheet.isVisible(), answer == QStringLiteral("&Nein"));
    }
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_TRUE(results().empty());
}

// The program hides its own window while the module is open. Leaving a sheet
// from there must return to the exam window with one question asked, and
// the question's closing must not count as the end of the program's last
// window (which would end the whole program).
TEST_F(ChoiceWindow, LeavingASheetReturnsToTheExamWindowAndNeverEndsTheProgram) {
    useShippedCatalogue();
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.hide();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    TfrmSRCFragen w(&mainWindow, module, environment);
    ASSERT_FALSE(w.state().ErrorFlag);
    w.show();
    QApplication::processEvents();

    // One step per look at the modal window: the watcher's timer does not
    // fire again inside its own handler.
    int step = 0;
    int asked = 0;
    bool backOnSheet = false;
    test::ModalWatcher dialogs([&](QWidget* modal) {
        if (auto* sheet = qobject_cast<TChoiceSheet*>(modal)) {
            if (step == 0) QTest::keyClick(sheet, Qt::Key_1);
            if (step == 1) backOnSheet = true; // after "Nein"
            if (step == 2) return true;
            ++step;
            QMetaObject::invokeMethod(
                sheet, [sheet] { QTest::keyClick(sheet, Qt::Key_Escape); }, Qt::QueuedConnection);
            return false;
        }
        ++asked;
        // A question that is a window of its own (no owner) and may end the
        // program is what ended it: its closing left no other window that
        // counts, the program window being hidden.
        EXPECT_TRUE(modal->parentWidget() || !modal->testAttribute(Qt::WA_QuitOnClose))
            << "the question counts as a window of the program's own";
        const QString answer = step == 1 ? QStringLiteral("&Nein") : QStringLiteral("&Ja");
        for (auto* b : modal->findChildren<QPushButton*>())
            if (b->text() == answer) b->click();
        return false;
    });
    w.MCPruefClick();
    QApplication::processEvents();
    EXPECT_TRUE(backOnSheet) << "\"Nein\" goes back to the sheet";
    EXPECT_EQ(asked, 2) << "one question for each Escape";
    EXPECT_TRUE(w.isVisible()) << "the exam window stays open";
    EXPECT_EQ(lastClosed.count(), 0) << "the program would have ended";
    EXPECT_TRUE(results().empty());
    w.close();
}

// Every question carrying the longest texts of the shipped catalogue (area
// name, question, each answer): neither multiple-choice window grows past a
// 1024 x 768 screen (less title bar and taskbar), and what the learner must
// reach and read stays inside.
TEST_F(ChoiceWindow, TheLongestTextsOfTheCatalogueFitA1024By768Screen) {
    useShippedCatalogue();
    std::vector<ChoiceQuestion> longest;
    {
        TfrmSRCFragen w(nullptr, module, environment);
        longest = w.choicePool();
        w.close();
    }
    ASSERT_FALSE(longest.empty());
    ChoiceQuestion most;
    std::vector<QString> allAnswers;
    for (const auto& q : longest) {
        if (q.bereich.size() > most.bereich.size()) most.bereich = q.bereich;
        if (q.frage.size() > most.frage.size()) most.frage = q.frage;
        allAnswers.insert(allAnswers.end(), q.answers.begin(), q.answers.end());
    }
    std::sort(allAnswers.begin(), allAnswers.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (std::size_t i = 0; i < most.answers.size() && i < allAnswers.size(); ++i)
        most.answers[i] = allAnswers[i];
    // The longest area name of the catalogue, as the learner met it.
    EXPECT_GE(most.bereich.size(), 60) << most.bereich.toStdString();
    for (auto& q : longest) {
        q.bereich = most.bereich;
        q.frage = most.frage;
        q.answers = most.answers;
    }
    const QSize screen(1024, 768 - 60);
    const auto expectFits = [&](QDialog& window, std::initializer_list<QWidget*> reach) {
        window.show();
        QApplication::processEvents();
        EXPECT_LE(window.minimumSizeHint().width(), screen.width())
            << window.objectName().toStdString();
        EXPECT_LE(window.minimumSize().width(), screen.width());
        window.resize(screen);
        QApplication::processEvents();
        EXPECT_LE(window.width(), screen.width());
        EXPECT_LE(window.height(), screen.height());
        for (QWidget* w : reach) {
            const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
            EXPECT_TRUE(window.rect().contains(at)) << w->objectName().toStdString();
        }
        grabForReview(&window, qPrintable(window.objectName() + QStringLiteral("-longest")));
    };
    TChoiceSheet sheet(nullptr, longest, module, environment, 3);
    expectFits(sheet, {sheet.LabelTime, sheet.LabelAnswered, sheet.Forward, sheet.Finish,
                       sheet.Answers->texts[3]});
    for (QLabel* text : sheet.Answers->texts)
        EXPECT_GE(text->height(), text->heightForWidth(text->width()))
            << "the wrapped answer is cut: " << text->text().toStdString();
    sheet.done(QDialog::Accepted);
    TChoicePractice practice(nullptr, longest, module, 3);
    expectFits(practice, {practice.AreaList, practice.Check, practice.Next, practice.Close});
    practice.accept();
}

TEST_F(ChoiceWindow, PracticeGivesFeedbackAndAsksTheWrongOnesAgain) {
    const auto small = poolOf({3, 4});
    TChoicePractice practice(nullptr, small, module, 8);
    practice.show();
    ASSERT_EQ(practice.AreaList->count(), 2);
    EXPECT_EQ(practice.AreaList->itemText(1), QStringLiteral("Gebiet 2 (4 Fragen)"));
    practice.chooseArea(1);
    std::vector<int> asked;
    std::set<int> missed;
    while (!practice.practice()->done()) {
        const ChoicePractice& p = *practice.practice();
        const int nr = p.question().frnr;
        asked.push_back(nr);
        const int right = p.item().rightPosition();
        const bool wrong = nr == 201 && !missed.count(nr);
        if (wrong) missed.insert(nr);
        EXPECT_FALSE(practice.Feedback->isVisible());
        QTest::keyClick(&practice, kDigitKeys[wrong ? (right + 1) % 4 : right]);
        QTest::keyClick(&practice, Qt::Key_Return); // answer ...
        ASSERT_TRUE(practice.Feedback->isVisible());
        EXPECT_TRUE(practice.Feedback->text().startsWith(wrong ? QStringLiteral("Leider falsch.")
                                                               : QStringLiteral("Richtig!")));
        EXPECT_TRUE(practice.Feedback->text().contains(QStringLiteral("Lösung %1").arg(nr)));
        EXPECT_FALSE(practice.Answers->buttons[0]->isEnabled()) << "answered is answered";
        if (wrong) grabForReview(&practice, "choice-practice");
        QTest::keyClick(&practice, Qt::Key_Return); // ... and on
    }
    EXPECT_EQ(asked, (std::vector<int>{200, 201, 202, 203, 201}));
    EXPECT_TRUE(practice.QuestionText->text().startsWith(QStringLiteral("Geschafft!")));
    const auto kept = results("exam-choice-practice");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0],
              (LearnerResult{kept[0].when, "exam-choice-practice", "Gebiet 2", 3, 4, false}));
    // The first answer of each question counts for its repetition, not the
    // second go at 201 after its answer was shown.
    std::vector<std::pair<std::string, bool>> items;
    for (const auto& r : results("exam-choice-item"))
        items.emplace_back(r.item, r.passed);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, bool>>{
                         {"200", true}, {"201", false}, {"202", true}, {"203", true}}));
}

// The exam window with the shipped catalogue: the two choices beside the
// sheet list, a free-text run paused while a choice sheet is sat, and the
// learner's latest results with the chart.
TEST_F(ChoiceWindow, TheExamWindowOffersTheSheetAndShowsTheProgress) {
    useShippedCatalogue();
    for (int day = 1; day <= 12; ++day) {
        ChoiceScore score;
        score.wrong = day % 7;
        score.right = 24 - score.wrong;
        ASSERT_TRUE(
            recordResult(module.ResultsFile, *choiceResult(score, 24,
                                                           QStringLiteral("2026-11-%1T18:00:00")
                                                               .arg(day, 2, 10, QLatin1Char('0'))
                                                               .toStdString())));
    }
    TfrmSRCFragen w(nullptr, module, environment);
    ASSERT_FALSE(w.state().ErrorFlag);
    EXPECT_TRUE(w.MCPruef->isVisibleTo(&w) && w.MCUebung->isVisibleTo(&w));
    EXPECT_EQ(w.MCPruef->text(), QStringLiteral("Prüfungsbogen (Multiple Choice)"));
    ASSERT_EQ(w.GroupBox6->ErgebnisListe->count(), 10);
    EXPECT_TRUE(w.GroupBox6->ErgebnisListe->item(0)->text().startsWith(
        QStringLiteral("12.11.26 18:00  Multiple Choice: 5 Fehler, bestanden")));
    EXPECT_EQ(w.GroupBox6->ErgebnisChart->points().size(), 12u);

    w.show();
    QApplication::processEvents(); // the window maximises itself once
    w.showNormal();
    w.resize(1024, 700);
    QApplication::processEvents();
    grabForReview(&w, "exam-window-progress");
    grabForReview(w.GroupBox6, "progress-chart");
    QTest::mouseClick(w.StartB, Qt::LeftButton); // a free-text sheet is running
    std::size_t drawn = 0;
    test::ModalWatcher dialogs([&](QWidget* modal) {
        if (auto* sheet = qobject_cast<TChoiceSheet*>(modal)) {
            if (drawn) return false;
            drawn = sheet->run().items().size();
            grabForReview(sheet, "choice-question-shipped");
            sheet->run().choose(0);
            QMetaObject::invokeMethod(
                sheet, [sheet] { sheet->Finish->click(); }, Qt::QueuedConnection);
            return false;
        }
        if (auto* report = qobject_cast<TSRCAusw*>(modal)) {
            report->BitBtn1->click();
            return true;
        }
        for (auto* b : modal->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Ja")) b->click(); // hand in with questions open
        return false;
    });
    QTest::mouseClick(w.MCPruef, Qt::LeftButton);
    EXPECT_EQ(drawn, std::size_t(kChoiceSheetSize));
    EXPECT_TRUE(w.module().Paused) << "the free-text sheet waited";
    EXPECT_EQ(w.StartB->text(), QStringLiteral("&Weiter"));
    ASSERT_EQ(results("exam-choice").size(), 13u);
    EXPECT_EQ(w.GroupBox6->ErgebnisChart->points().size(), 13u);
    w.close();
}

} // namespace
} // namespace quenlit
