// The exam window wired to its catalogue: creation, sheet choice, the
// per-question display, options, closing and the error path.
#include "ExamResults.h"
#include "ExamTexts.h"
#include "HelpWindow.h"
#include "QuestionTestSupport.h"
#include "Report.h"
#include "ResultsPanel.h"
#include "SRCAWert.h"
#include "SRCFragen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <unistd.h>

namespace quenlit {
namespace {

using test::TempDir;

// Sheet 1: 101 (3 points), 102 (2 points, not in the simplified exam, no
// subject), 103 (no points, no number); sheet 2: 201 with a saved answer;
// sheet 3: empty; 999 on no sheet.
std::vector<std::vector<dbf::Value>> fixtureRecords() {
    // The question text is stored as HTML, as the window displays it.
    auto q101 = test::question(101, 1, 3, QStringLiteral("Funkverkehr"), {"kanal", "16"});
    q101.frage =
        plainTextToHtml(QStringLiteral("Auf welchem Kanal rufen Sie die Küstenfunkstelle?"));
    auto q102 = test::question(102, 1, 2, QString());
    // Marked as outside the simplified exam, so KPruef drops it from sheet 1.
    q102.nichtKurz = true;
    // 103 is built as a raw record so its PUNKTE and FRNR fields can be left empty. The sheet then
    // totals 3 + 2 + 0 = 5 points.
    auto r103 = catalogueRecord(test::question(103, 1, 4));
    r103[test::field("PUNKTE")] = std::monostate{};
    r103[test::field("FRNR")] = std::monostate{};
    auto q201 = test::question(201, 2, 2, QStringLiteral("Notverkehr"));
    // A saved answer, shown once 201 becomes current.
    q201.antwort = QStringLiteral("<p>gespeicherte Antwort</p>");
    // 999 has sheet 0, so it appears only in the whole catalogue.
    return {catalogueRecord(q101), catalogueRecord(q102), r103, catalogueRecord(q201),
            catalogueRecord(test::question(999, 0, 2))};
}

class ExamWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before and after each test, so stored options cannot leak between tests.
        test::clearSettings();
        // The window extracts this archive into a folder under environment.tempRoot.
        test::writeCatalogueArchive(program / kArchiveName, fixtureRecords());
        module.ProgramDir = program.path();
        module.UserDir = program.path();
        environment.tempRoot = temp.fs();
    }
    void TearDown() override { test::clearSettings(); }

    // Creates the window while any modal dialog is treated as a test failure.
    std::unique_ptr<TfrmSRCFragen> open() {
        // Any message box here is a failure; close it so the test goes on.
        test::ModalWatcher unexpected([](QWidget* modal) {
            ADD_FAILURE() << "unexpected dialog: " << modal->windowTitle().toStdString();
            modal->close();
            return false;
        });
        return std::make_unique<TfrmSRCFragen>(nullptr, module, environment);
    }

    TempDir program;
    TempDir temp;
    ModuleState module;
    ExamEnvironment environment;
};

QString plain(QTextEdit* view) {
    return view->toPlainText().trimmed();
}

TEST_F(ExamWindow, OpensOnSheetOneInTheFullKind) {
    const auto w = open();
    const auto& s = w->state();
    ASSERT_FALSE(s.ErrorFlag);
    EXPECT_EQ(w->windowTitle(), kWindowCaption);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Indices 0–9 are sheets 1–10, and index 10 is the whole catalogue.
    ASSERT_EQ(w->FBwahl->count(), 11);
    EXPECT_EQ(w->FBwahl->itemText(0), QStringLiteral("  Fragebogen 1"));
    EXPECT_EQ(w->FBwahl->itemText(9), QStringLiteral("  Fragebogen 10"));
    EXPECT_FALSE(w->FBwahl->itemIcon(0).isNull());
    EXPECT_EQ(w->FBwahl->currentIndex(), 0);
    EXPECT_FALSE(w->KPruef->isChecked());
    EXPECT_TRUE(w->NormPruef->isChecked());
    // The kind boxes keep their state even while hidden.
    EXPECT_TRUE(w->KPruef->isHidden() && w->NormPruef->isHidden());
    EXPECT_EQ(s.LastSheetIndex, 0);
    EXPECT_FALSE(s.LastSimplified);

    EXPECT_EQ(s.QuestionCount, 3);
    // 3 + 2 + 0, since 103 has no points.
    EXPECT_EQ(s.TotalPoints, 5);
    EXPECT_EQ(s.CurrentNo, 1);
    EXPECT_EQ(s.CurrentPoints, 3);
    EXPECT_EQ(s.KeyWords[0], QStringLiteral("kanal"));
    EXPECT_EQ(s.KeyWords[1], QStringLiteral("16"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Frage Nr.:  1    Wertigkeit:  3 Pkt."));
    EXPECT_EQ(w->Label11->text(), QStringLiteral("Anzahl der Fragen 3"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("Fragebereich: Funkverkehr"));
    EXPECT_EQ(w->Label13->text(), QStringLiteral("Frage 101 des Fragenkatalogs"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Verbleibende Zeit: 60:00 Min"));
    EXPECT_EQ(plain(w->RVFrage),
              QStringLiteral("Auf welchem Kanal rufen Sie die Küstenfunkstelle?"));
    EXPECT_EQ(plain(w->RVAntw), QStringLiteral("Antwort 101 mit kanal 16."));
    EXPECT_EQ(w->module().RemainingMinutes, 60);
    // Ten hours are prepared even while a sheet is chosen.
    EXPECT_EQ(w->module().RemainingHours, 10);
    EXPECT_TRUE(w->module().Waiting);

    // Waiting: only the start (and the result) can be used.
    EXPECT_EQ(w->StartB->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(w->StartB->isEnabled());
    for (auto* b : {w->PauseB, w->NFB, w->VFB, w->FRCheck, w->Cheat})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->RichView1->isReadOnly());
    EXPECT_TRUE(w->PopStart->isEnabled() && w->PopResult->isEnabled());
    EXPECT_FALSE(w->PopNext->isEnabled() || w->PopPrior->isEnabled() || w->PopCheck->isEnabled() ||
                 w->PopPause->isEnabled());
    EXPECT_TRUE(w->Panel1->isHidden() && w->Panel3->isHidden() && w->NewBog->isHidden());
    EXPECT_EQ(w->statusText(), kDefaultStatusText);

    QStringList menus;
    // Flattens each top menu to "Title:item/item" so the whole menu bar compares as one list.
    for (QAction* top : w->MainMenu1->actions()) {
        QStringList items;
        for (QAction* a : top->menu()->actions())
            items << a->text();
        menus << top->text() + QLatin1Char(':') + items.join(QLatin1Char('/'));
    }
    EXPECT_EQ(menus,
              QStringList({"Programm:Einstellungen.../Beenden", "Hilfe:Über/Hotline und Adresse"}));
}

TEST_F(ExamWindow, ChoosingAnEntryLoadsItsSelection) {
    const auto w = open();
    struct Case {
        int p;
        int count, points;
        QString label2, label10, label13;
    };
    const Case cases[] = {
        {1, 1, 2, "Verbleibende Zeit: 60:00 Min", "Fragebereich: Notverkehr",
         "Frage 201 des Fragenkatalogs"},
        {2, 0, 0, "Verbleibende Zeit: 60:00 Min", "kein Bereich", "Frage ??"},
        {10, 5, 9, "Verbleibende Zeit: 10:00:00 Std", "Fragebereich: Funkverkehr",
         "Frage 101 des Fragenkatalogs"},
    };
    for (const auto& c : cases) {
        w->FBwahl->setCurrentIndex(c.p);
        w->FBwahlClick(c.p);
        const auto& s = w->state();
        EXPECT_EQ(s.QuestionCount, c.count) << c.p;
        EXPECT_EQ(s.TotalPoints, c.points) << c.p;
        EXPECT_EQ(s.LastSheetIndex, c.p);
        EXPECT_EQ(w->Label11->text(), QStringLiteral("Anzahl der Fragen %1").arg(c.count));
        EXPECT_EQ(w->Label2->text(), c.label2) << c.p;
        EXPECT_EQ(w->Label10->text(), c.label10) << c.p;
        EXPECT_EQ(w->Label13->text(), c.label13) << c.p;
    }
    // After the catalogue, 101 is current again, worth 3 points.
    EXPECT_EQ(w->state().CurrentPoints, 3);
}

TEST_F(ExamWindow, SavedAnswerComesBackWhenItsQuestionBecomesCurrent) {
    const auto w = open();
    w->FBwahl->setCurrentIndex(1);
    w->FBwahlClick(1);
    EXPECT_TRUE(plain(w->RichView1).isEmpty()); // a new selection starts with an empty answer
    // A new selection starts empty, and the saved answer appears only when DataChange makes 201
    // current.
    w->DataChange();
    EXPECT_EQ(plain(w->RichView1), QStringLiteral("gespeicherte Antwort"));
    EXPECT_TRUE(w->state().SavedAnswerLoaded);
}

TEST_F(ExamWindow, ChoosingTheLoadedEntryAgainOnlyMovesTheFocus) {
    const auto w = open();
    w->show();
    QApplication::setActiveWindow(w.get());
    auto& s = w->state();
    s.CorrectCount = 4;
    s.AnswerChecked = true;
    w->StartB->setText(QStringLiteral("&Weiter"));
    w->RichView1->setPlainText(QStringLiteral("Kanal 16"));
    w->FBwahl->setFocus();

    // Choosing the already loaded sheet keeps the caption, the answer and the checked state, and
    // only moves focus to the answer.
    w->FBwahlClick(0);
    EXPECT_EQ(w->StartB->text(), QStringLiteral("&Weiter"));
    EXPECT_EQ(plain(w->RichView1), QStringLiteral("Kanal 16"));
    EXPECT_TRUE(s.AnswerChecked);
    EXPECT_EQ(QApplication::focusWidget(), w->RichView1);

    // Another sheet starts a new run, but the counters wait for "&Start".
    w->FBwahl->setCurrentIndex(1);
    w->FBwahlClick(1);
    EXPECT_EQ(w->StartB->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(plain(w->RichView1).isEmpty());
    EXPECT_FALSE(s.AnswerChecked);
    // The counters stay until "&Start" resets them.
    EXPECT_EQ(s.CorrectCount, 4);
    w->close();
}

TEST_F(ExamWindow, TheExamKindBoxesKeepExactlyOneTicked) {
    const auto w = open();
    w->KPruef->setChecked(true); // a change made by code counts as a click
    EXPECT_FALSE(w->NormPruef->isChecked());
    EXPECT_TRUE(w->state().LastSimplified);
    // 101 and 103 remain, and the simplified exam allows 30 minutes.
    EXPECT_EQ(w->state().QuestionCount, 2); // 102 is not part of the simplified exam
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Verbleibende Zeit: 30:00 Min"));

    w->NormPruef->setChecked(true);
    EXPECT_FALSE(w->KPruef->isChecked());
    EXPECT_EQ(w->state().QuestionCount, 3);
    EXPECT_FALSE(w->state().LastSimplified);

    // Unticking the last ticked box is undone.
    w->NormPruef->setChecked(false); // the last ticked box cannot be unticked
    EXPECT_TRUE(w->NormPruef->isChecked());
}

TEST_F(ExamWindow, OptionsAreReadAtCreation) {
    test::storeSettings({{"NoZeit", "true"}, {"Mauswert", "true"}});
    environment.soundDevice = false;
    const auto w = open();
    EXPECT_TRUE(w->module().NoZeit);
    // WEnde was not stored but reads as true.
    EXPECT_TRUE(w->module().WEnde);
    EXPECT_TRUE(w->module().NotSound); // no sound device: off for this run only
    // The stored option is left unchanged.
    EXPECT_FALSE(readOptions().NotSound);
    EXPECT_EQ(w->RichView1->statusTip(), answerViewHint(true));
    // NoZeit shows the status instead of a time while Waiting.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Keine Zeitvorgabe, Status: Warte"));
}

TEST_F(ExamWindow, ClosingRemovesTheCatalogueAndTheNamedFiles) {
    // Files that closing must remove. eigene.txt is not among them and has to survive.
    for (const char* name :
         {"ZIRIDIVUD.DBF", "ZIRIDIVUD.DBT", "SRCvollA.rvf", "SRCvoll.rvf", "eigene.txt"})
        test::writeBytes(program / name, "alt");
    const auto w = open();
    const auto extracted = w->catalogueDirectory();
    ASSERT_TRUE(std::filesystem::exists(extracted / kTableName));
    w->show();
    w->close();
    EXPECT_FALSE(std::filesystem::exists(extracted));
    // Closing leaves nothing behind in the temporary root.
    EXPECT_TRUE(test::entriesOf(temp.fs()).empty());
    EXPECT_EQ(test::entriesOf(program.fs()),
              (std::vector<std::string>{kArchiveName, "eigene.txt"}));
}

TEST_F(ExamWindow, UnreadableTablesShowTheirMessageAndCloseAfterASecond) {
    struct Case {
        const char* what;
        std::vector<ArchiveEntry> entries;
    };
    std::vector<ArchiveEntry> broken = test::catalogueEntries(fixtureRecords());
    // The first archive entry becomes 600 'Q' bytes, which cannot be read as a table.
    broken[0].bytes = std::string(600, 'Q');
    // Points no catalogue gives: they would only overflow the sums.
    const auto pointing = [](int points) {
        // Points outside the valid range in record 102 must make the load fail as well.
        auto records = fixtureRecords();
        records[1][test::field("PUNKTE")] = std::int64_t{points};
        return test::catalogueEntries(records);
    };
    const Case cases[] = {
        {"damaged table", broken},
        {"points below zero", pointing(-3)},
        {"points beyond any sheet", pointing(9999)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeArchive(program / kArchiveName, c.entries, QString::fromLatin1("Vq#62m!Kt405"));
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Reads the error box, answers it with its first button, and reports that it handled the
        // box.
        test::ModalWatcher watcher([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return false;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->buttons().front()->click();
            return true;
        });
        // Created with new, because it has to outlive its own close inside runModal.
        auto* w = new TfrmSRCFragen(nullptr, module, environment);
        EXPECT_TRUE(w->state().ErrorFlag);
        EXPECT_EQ(caption, QStringLiteral("Programmfehler"));
        EXPECT_EQ(text, QStringLiteral("Lesen der Basisdaten fehlgeschlagen.\nProgrammstart nicht "
                                       "möglich. Bitte\ninstallieren Sie das Programm erneut."));
        EXPECT_EQ(icon, QMessageBox::Critical);
        // After a failed read, no sheet entries are offered.
        EXPECT_EQ(w->FBwahl->count(), 0);
        // The self-close is the run's one-second timer, not an immediate close.
        EXPECT_TRUE(w->run().timers.enabled(ExamTimer::Timer3));
        // The self-close is a one-second timer.
        EXPECT_EQ(w->run().timers.interval(ExamTimer::Timer3), 1000);
        runModal(w); // returns once the window has closed itself
        delete w;
        EXPECT_TRUE(test::entriesOf(temp.fs()).empty());
    }
}

TEST_F(ExamWindow, TheSelfCloseCountsItsSecondFromTheAnsweredMessage) {
    // A file that is not an archive is enough to start the error path.
    test::writeBytes(program / kArchiveName, "kein Archiv");
    qint64 wall = 0;
    environment.wallClock = [&] { return wall; };
    test::ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        // The wall clock stands at 5000 ms when the message is answered. The deadline of 6000
        // below is 5000 + 1000, counted from that moment.
        wall = 5000; // the learner reads the message for five seconds
        box->buttons().front()->click();
        return true;
    });
    const auto w = std::make_unique<TfrmSRCFragen>(nullptr, module, environment);
    ASSERT_TRUE(w->state().ErrorFlag);
    EXPECT_EQ(w->run().timers.nextDeadline(), std::optional<Millis>(6000));
}

TEST_F(ExamWindow, CataloguesLeftByEndedRunsAreRemovedAtTheStart) {
    // Above the kernel's highest process number: that run has surely ended.
    const auto ended = temp / "quenlit-99999999-Ab3dE5";
    // A folder named with this process's own number, so its run is still alive and it must stay.
    const auto alive = temp / ("quenlit-" + std::to_string(::getpid()) + "-Xy7zW9");
    const auto stranger = temp / "quenlit-Zz9yY8"; // whose it is cannot be told
    for (const auto& d : {ended, alive, stranger}) {
        std::filesystem::create_directory(d);
        test::writeBytes(d / kTableName, "entschlüsselt");
    }
    // Opening the window removes only the folder of the ended run.
    const auto w = open();
    EXPECT_FALSE(std::filesystem::exists(ended));
    EXPECT_TRUE(std::filesystem::exists(alive / kTableName));
    EXPECT_TRUE(std::filesystem::exists(stranger / kTableName));
    // Our own folder says whose it is.
    EXPECT_EQ(w->catalogueDirectory().filename().string().rfind(
                  "quenlit-" + std::to_string(::getpid()) + "-", 0),
              0u);
    w->close();
    // Removes the folders this test made, since the window left them.
    std::filesystem::remove_all(alive);
    std::filesystem::remove_all(stranger);
}

TEST_F(ExamWindow, SizeLimitsAndFontSizesFollowTheWidth) {
    const auto w = open();
    w->show();
    // The size is held between 640×480 and 1024×768.
    w->resize(500, 400);
    EXPECT_EQ(w->size(), QSize(640, 480));
    w->resize(1600, 1200);
    EXPECT_EQ(w->size(), QSize(1024, 768));
    // Above 96 logical dpi every font is one point smaller.
    const bool fine = w->screen()->logicalDotsPerInch() > 96;
    w->resize(800, 600);
    // At 800 pixels wide the button font is 10 points (8 on a fine screen). At 650 it drops to 9
    // (7).
    EXPECT_EQ(w->StartB->font().pointSize(), fine ? 8 : 10);
    EXPECT_EQ(w->Panel1->font().pointSize(), fine ? 10 : 12);
    EXPECT_EQ(w->EndePr->font().pointSize(), fine ? 9 : 11);
    w->resize(650, 500);
    EXPECT_EQ(w->StartB->font().pointSize(), fine ? 7 : 9);
    EXPECT_EQ(w->Label3->font().pointSize(), fine ? 8 : 10);
    w->close();
}

// Shown, it maximises itself once; on a screen larger than its limits it
// takes its largest size in the middle of the screen instead of a corner.
TEST_F(ExamWindow, ShownItMaximisesItselfOnceOrIsCentredAtItsLimits) {
    const auto w = open();
    w->show();
    EXPECT_EQ(w->state().ShowCount, 1);
    // The maximising step raises ShowCount from 1 to 2 after the window is shown. The test waits
    // up to three seconds for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->state().ShowCount == 2; }, 3000));
    const QRect area = w->screen()->availableGeometry();
    if (area.width() <= w->maximumWidth() && area.height() <= w->maximumHeight()) {
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    } else {
        EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
        // frame is the window border. The expected size is the largest allowed size that still
        // fits the screen area with that border, centred to within 2 pixels.
        const QSize frame = w->frameGeometry().size() - w->size();
        EXPECT_EQ(w->size(), w->maximumSize().boundedTo(area.size() - frame));
        EXPECT_TRUE(area.contains(w->frameGeometry()));
        EXPECT_LE((w->frameGeometry().center() - area.center()).manhattanLength(), 2);
    }
    w->close();
}

TEST_F(ExamWindow, F1ShowsTheExamWindowsHelpPage) {
    std::filesystem::create_directories(program / "help");
    // The help page the window opens with F1.
    std::filesystem::copy_file(test::helpSource() / "3000.html", program / "help" / "3000.html");
    const auto w = open();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->RichView1->setFocus();
    // Shift+F1 must not open help.
    QTest::keyClick(w->RichView1, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(w->findChild<HelpWindow*>(), nullptr);
    QTest::keyClick(w->RichView1, Qt::Key_F1);
    auto* help = w->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->browser()->source().toLocalFile().endsWith(QStringLiteral("help/3000.html")));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Prüfen")));
    w->close();
}

// The learner's way through a sheet, by mouse and keyboard, with the
// run's clock moved by the test.
TEST_F(ExamWindow, SittingASheetFromStartToTheReport) {
    // With virtual time, advanceTime moves the run's clock.
    environment.virtualTime = true;
    const auto w = open();
    w->show();
    QApplication::setActiveWindow(w.get());
    const QString report = program.path() + QStringLiteral("/erg2.rtf");

    QString reportText, reportFamily, endOfSheetCaption;
    QColor reportBase;
    bool fileWhileShown = false;
    // Reads the report window, then closes it with BitBtn1. On the end-of-sheet box it clicks "Ich
    // möchte weiterüben".
    test::ModalWatcher dialogs([&](QWidget* modal) {
        if (auto* r = qobject_cast<TSRCAusw*>(modal)) {
            reportText = r->Memo1->toPlainText();
            reportBase = r->Memo1->palette().color(QPalette::Base);
            reportFamily = r->Memo1->font().family();
            // The report file must exist while the window shows it.
            fileWhileShown = QFile::exists(report);
            r->BitBtn1->click();
            return true;
        }
        for (auto* b : modal->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Ich möchte weiterüben")) {
                endOfSheetCaption = modal->windowTitle();
                b->click();
            }
        }
        return false;
    });

    QTest::mouseClick(w->StartB, Qt::LeftButton);
    EXPECT_FALSE(w->RichView1->isReadOnly());
    EXPECT_FALSE(w->StartB->isEnabled());
    EXPECT_TRUE(w->PauseB->isEnabled() && w->NFB->isEnabled() && !w->VFB->isEnabled());
    w->RichView1->setFocus();
    QTest::keyClicks(w->RichView1, QStringLiteral("Ich rufe auf Kanal 16"));
    QTest::keyClick(w->RichView1, Qt::Key_Return); // first ENTER checks
    const QString checked = plain(w->RichView1);
    EXPECT_TRUE(checked.startsWith(QStringLiteral("Ich rufe auf Kanal 16")));
    EXPECT_TRUE(checked.contains(QStringLiteral("Richtig, siehe Musterantwort unten")));
    EXPECT_TRUE(checked.endsWith(QStringLiteral("Antwort 101 mit kanal 16.")));
    const QTextBlock verdict =
        w->RichView1->document()->find(QStringLiteral("Richtig, siehe")).block();
    // The verdict's first fragment is underlined.
    EXPECT_TRUE(verdict.begin().fragment().charFormat().fontUnderline());
    EXPECT_EQ(w->state().CorrectCount, 1);

    QTest::keyClick(w->RichView1, Qt::Key_Return); // the second moves on
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Frage Nr.:  2    Wertigkeit:  2 Pkt."));
    EXPECT_TRUE(plain(w->RichView1).isEmpty());
    // 75 seconds from 60:00 leave 58:45.
    w->advanceTime(75'000);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Verbleibende Zeit: 58:45 Min"));

    // An unchecked answer: the warning, "Nicht Prüfen", and on to question 3.
    QTest::keyClicks(w->RichView1, QStringLiteral("weiss nicht"));
    QTest::mouseClick(w->NFB, Qt::LeftButton);
    EXPECT_TRUE(w->Panel3->isVisible());
    EXPECT_FALSE(w->GroupBox5->findChild<QPushButton*>(QStringLiteral("StartB"))->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->PACheck);
    // The warning panel holds F8 back, so the run stays on question 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); // waits for the warning's buttons
    EXPECT_EQ(w->state().CurrentNo, 2);
    EXPECT_TRUE(w->Panel3->isVisible());
    QTest::mouseClick(w->PAnotCheck, Qt::LeftButton);
    EXPECT_FALSE(w->Panel3->isVisible());
    EXPECT_EQ(w->state().CurrentNo, 3);
    EXPECT_EQ(QApplication::focusWidget(), w->RichView1);

    // The answer is empty, and F3 checks it as wrong.
    QTest::keyClick(w->RichView1, Qt::Key_F3); // an empty answer is checked as wrong
    EXPECT_TRUE(plain(w->RichView1).contains(QStringLiteral("Falsch, siehe Musterantwort")));
    QTest::mouseClick(w->NFB, Qt::LeftButton); // forward on the last question
    EXPECT_EQ(endOfSheetCaption, QStringLiteral(" Information"));
    EXPECT_EQ(w->state().CurrentNo, 3);
    EXPECT_FALSE(w->NFB->isEnabled());

    QTest::mouseClick(w->AuswB, Qt::LeftButton);
    EXPECT_TRUE(fileWhileShown);
    EXPECT_FALSE(QFile::exists(report)); // "&Schliessen" deletes it
    EXPECT_EQ(reportBase, QColor(Qt::yellow));
    EXPECT_EQ(reportFamily, QStringLiteral("Times New Roman"));
    // Questions 101 (3 points, right) and 103 (wrong) were checked, and 102 was passed by "Nicht
    // Prüfen". That gives 3 of 5 points, which is 60 percent, 2 answered and 1 open, after 75
    // seconds, shown as 01:15.
    for (const char* line :
         {"\t3\t Punkte wurden erreicht", "\t60\t Prozent wurden erreicht",
          // one question still open: no verdict yet
          "\tZwischenstand: noch 1 Frage(n) offen", "\tFragen aus  Fragebogen 1 wurden bearbeitet",
          "\t2 beantwortete Frage(n) / 1 nicht bearbeitete Frage(n)",
          "\t01:15 Min Bearbeitungszeit ohne Pausen"})
        EXPECT_TRUE(reportText.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(reportText.contains(QStringLiteral("bestanden!")));
    // From 58:45, one more second shows 58:44, so the countdown resumed after the report.
    w->advanceTime(1000); // the countdown goes on after the report
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Verbleibende Zeit: 58:44 Min"));
    w->close();
}

// "Beenden" (and the close box) ask before a sheet under way is thrown away;
// with no sheet under way the window closes at once.
TEST_F(ExamWindow, BeendenAsksBeforeThrowingAwayASheetUnderWay) {
    environment.virtualTime = true;
    {
        // With no question started, closing does not ask.
        const auto idle = open();
        idle->show();
        idle->Beenden1Click();
        EXPECT_FALSE(idle->isVisible()) << "nothing to lose: no question";
    }
    const auto w = open();
    w->show();
    QApplication::setActiveWindow(w.get());
    QTest::mouseClick(w->StartB, Qt::LeftButton);
    ASSERT_TRUE(w->PauseB->isEnabled());
    QString answer;
    QStringList asked;
    test::ModalWatcher dialogs([&](QWidget* modal) {
        // The question's text, for checking which box was asked.
        asked << modal->findChild<QLabel*>(QStringLiteral("MessageText"))->text();
        for (auto* b : modal->findChildren<QPushButton*>())
            if (b->text() == answer) b->click();
        return false;
    });
    answer = QStringLiteral("&Nein");
    w->Beenden1Click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->PauseB->isEnabled()) << "the sheet goes on";
    answer = QStringLiteral("&Ja");
    w->Beenden1Click();
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Der Fragebogen ist noch nicht beendet.")));
}

TEST_F(ExamWindow, ExpiryWaitsForItsButtonAndTheReportGivesTheGroupsBack) {
    environment.virtualTime = true;
    module.ResultsFile = program.path() + QStringLiteral("/results.tsv");
    const auto w = open();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->RichView1->setFocus();
    QTest::keyClick(w->RichView1, Qt::Key_F2);
    // The full hour runs out.
    w->advanceTime(3600'000);
    EXPECT_TRUE(w->Panel1->isVisible() && w->EndePr->isVisible());
    EXPECT_EQ(w->Panel1->text(),
              QStringLiteral("              Die Bearbeitungszeit ist abgelaufen!"));
    // Until the expiry is confirmed, all three groups stay disabled.
    EXPECT_FALSE(w->GroupBox4->isEnabled() || w->GroupBox5->isEnabled() ||
                 w->GroupBox1->isEnabled());

    bool shown = false;
    test::ModalWatcher closeBox([&](QWidget* modal) {
        if (!qobject_cast<TSRCAusw*>(modal)) return false;
        shown = true;
        modal->close(); // the title bar's close box
        return true;
    });
    QTest::mouseClick(w->EndePr, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(QFile::exists(program.path() + QStringLiteral("/erg2.rtf")));
    EXPECT_TRUE(w->GroupBox4->isEnabled() && w->GroupBox5->isEnabled());
    EXPECT_FALSE(w->Panel1->isVisible());
    EXPECT_TRUE(w->module().Overtime);
    // The sheet ended with the time: kept once among the learner's results.
    const auto kept = readResultsFile(module.ResultsFile);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, "exam-sheet");
    EXPECT_EQ(kept[0].item, "  Fragebogen 1");
    EXPECT_EQ(kept[0].score, 0);
    EXPECT_EQ(kept[0].max, 5);
    EXPECT_TRUE(w->GroupBox6->ErgebnisListe->item(0)->text().endsWith(
        QStringLiteral("Fragebogen 1: 0/5 Punkte, nicht bestanden")));
    test::ModalWatcher again([](QWidget* modal) {
        if (!qobject_cast<TSRCAusw*>(modal)) return false;
        modal->close();
        return true;
    });
    QTest::mouseClick(w->AuswB, Qt::LeftButton);
    // Later reports of the same sheet add no entry.
    EXPECT_EQ(readResultsFile(module.ResultsFile).size(), 1u) << "later reports add nothing";
    w->close();
}

TEST(ReportWindow, UnreadableFileShowsTheErrorLines) {
    const TempDir dir;
    // A truncated RTF file that cannot be loaded.
    test::writeBytes(dir / "erg2.rtf", "{\\rtf1 abgeschnitten");
    TSRCAusw report(nullptr, dir.path() + QStringLiteral("/erg2.rtf"));
    EXPECT_FALSE(report.loaded());
    EXPECT_EQ(report.Memo1->toPlainText(),
              QStringLiteral("  \n  \n                Bei der Zusammenstellung der Auswertung ist "
                             "ein Fehler aufgetreten!"));
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Auswertung des Lernabschnitts"));
    EXPECT_EQ(report.BitBtn1->text(), QStringLiteral("&Schliessen"));
}

// The view's own font is larger than the report's; an empty line must still
// be as high as the file makes it.
TEST(ReportWindow, EmptyLinesKeepTheSizeOfTheFile) {
    const TempDir dir;
    ReportInput in;
    in.QuestionCount = 18;
    in.TotalPoints = 45;
    in.EarnedPoints = 36;
    in.SheetText = sheetEntryText(0);
    in.RemainingMinutes = 20;
    // evaluateRun derives the figures from the input, and the file holds one block per report
    // line.
    const ReportFigures f = evaluateRun(in);
    ASSERT_TRUE(writeReportFile(dir / "erg2.rtf", in, f));
    TSRCAusw report(nullptr, dir.path() + QStringLiteral("/erg2.rtf"));
    ASSERT_TRUE(report.loaded());
    const QTextDocument* doc = report.Memo1->document();
    ASSERT_EQ(doc->blockCount(), reportLines(in, f).size());
    int empty = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!b.text().isEmpty()) continue;
        ++empty;
        // Even an empty line keeps the file's 12-point size.
        EXPECT_EQ(b.charFormat().fontPointSize(), 12.0) << "line " << b.blockNumber() + 1;
    }
    EXPECT_EQ(empty, 4);
}

// On the system clock the run counts from the moment it is started, however
// long the window stood idle before (here: an hour on a clock of our own).
TEST_F(ExamWindow, StartingAfterAnIdleHourCountsFromTheStart) {
    qint64 wall = 0;
    environment.wallClock = [&] { return wall; };
    const auto w = open();
    wall = 3'600'000;
    QTest::mouseClick(w->StartB, Qt::LeftButton);
    // The wall clock jumped an hour before Start. The first tick is due 3,600,000 + 1,000 ms after
    // it, one second after the start.
    EXPECT_EQ(w->run().timers.nextDeadline(), std::optional<Millis>(3'601'000));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Verbleibende Zeit: 60:00 Min"));
    EXPECT_FALSE(w->module().TimeExpired);
    w->close();
}

// The report window keeps the report: printed, or as a PDF file.
TEST_F(ExamWindow, TheReportCanBeSavedAsAPdfFile) {
    const QString file = program.path() + QStringLiteral("/erg2.rtf");
    ReportInput in;
    in.QuestionCount = in.Answered = 18;
    in.EarnedPoints = 40;
    in.TotalPoints = 45;
    in.SheetText = QStringLiteral("  Fragebogen 1");
    // The file name is encoded for the file system, as writeReportFile takes a narrow path.
    ASSERT_TRUE(writeReportFile(QFile::encodeName(file).toStdString(), in, evaluateRun(in)));
    TSRCAusw report(nullptr, file);
    ASSERT_TRUE(report.loaded());
    EXPECT_TRUE(report.PrintB->isEnabled());
    EXPECT_TRUE(report.PdfB->isEnabled());
    const QString pdf = program.path() + QStringLiteral("/Auswertung.pdf");
    ASSERT_TRUE(saveReportPdf(report.Memo1->document(), pdf));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Every PDF file begins with "%PDF-".
    EXPECT_EQ(written.read(5), QByteArray("%PDF-"));
    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(saveReportPdf(report.Memo1->document(),
                               program.path() + QStringLiteral("/kein/Ordner.pdf")));
}

} // namespace
} // namespace quenlit
