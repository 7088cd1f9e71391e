/*
 * Drives the trainer window TFormABC through QTest clicks and key presses on its named child
 * widgets. Each test runs in a private directory holding both flag pictures, the help page and a
 * small dictionary. The fixture injects the pair picker, a message sink and the callback for going
 * back to the main window. Tests then check visibility, texts, the score label, the timer, focus,
 * the learner results file and printing. Printouts go to a PDF file that external tools read back.
 */
#include "VocabularyWindow.h"
#include "HelpWindow.h"
#include "LearnerResults.h"
#include "PrintSetup.h"
#include "TempDir.h"
#include "VocabularyPrintout.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace brelvox {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Three pairs and a line without partner, in Windows-1252.
const std::string kSmallDict = "Kanal\r\nchannel\r\nNotfall\r\nemergency\r\n"
                               "Br\xFC"
                               "cke\r\nbridge\r\nWaise\r\n";

class TrainerWindow : public ::testing::Test {
protected:
    // Both flag pictures are needed because turning the direction depends on the picture of the
    // other direction (see DirectionButton...).
    void SetUp() override {
        const fs::path shipped = test::shippedDataDir();
        for (const char* picture : {"flags.BMP", "flags1.BMP"})
            fs::copy_file(shipped / picture, dir / picture);
        fs::create_directories(dir / "help");
        fs::copy_file(shipped / "help" / "2000.html", dir / "help" / "2000.html");
        test::writeFile(dir / "dict.voc", kSmallDict);
    }

    void TearDown() override {
        // Deleting through the QPointer is a no-op when the window has already destroyed itself.
        delete form.data();
        // The help window is a single static window, so closing it keeps it from carrying over
        // into the next test.
        HelpWindow::closeIfOpen();
        // No event loop runs, so deleteLater requests only take effect when posted DeferredDelete
        // events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the trainer as the main window does; pairs come in the order of
    // picks, messages for the learner are collected.
    void open(std::vector<int> pickOrder = {0, 1, 2}) {
        picks = std::move(pickOrder);
        // The callback counts each hand-back to the main window.
        form = new TFormABC(QString::fromStdString(dir.str()), [this] { ++backToMainWindow; });
        // Same scheme as a scripted picker: indexes cycle through picks, and every offered count
        // is recorded.
        form->setPicker([this](int count) {
            counts.push_back(count);
            return picks.at(nextPick++ % picks.size());
        });
        form->setMessageSink([this](const QString& text) { messages << text; });
        form->resize(1024, 768);
        form->show();
        // Lets showing and layout finish before visibility and geometry are queried.
        QCoreApplication::processEvents();
    }

    template <typename T = QWidget> T* child(const char* name) {
        // The EXPECT names the missing widget in the failure; callers use the pointer directly.
        auto* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QString text(const char* name) {
        // Line edits are looked up quietly first; only labels are expected to exist otherwise.
        if (auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        return child<QLabel>(name)->text();
    }
    // isVisible is also false when a parent is hidden, not only when the widget itself is.
    bool shown(const char* name) { return child(name)->isVisible(); }
    void answer(const QString& typed) {
        // Focus first, then the typed text, then Return, which is the key that triggers the check.
        auto* edit = child<QLineEdit>("Edit2");
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList listItems() {
        QStringList items;
        auto* list = child<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    TempDir dir;
    QPointer<TFormABC> form;
    std::vector<int> picks;
    std::vector<int> counts;
    std::size_t nextPick = 0;
    QStringList messages;
    int backToMainWindow = 0;
};

// The exact score label; percentages drop their fraction, so 1 of 3 gives 33.
QString score(int right, int asked, int percent) {
    return QStringLiteral("Sie haben %1 von %2 bearbeiteten Fragen richtig beantwortet ! (%3%)")
        .arg(right)
        .arg(asked)
        .arg(percent);
}

TEST_F(TrainerWindow, OpensAskingEnglishWordsWithNothingOfTheQuizShown) {
    open();
    EXPECT_EQ(form->windowTitle(), " GMDSS-Vocabeltrainer");
    // The window opens asking English words, which the learner answers in German.
    EXPECT_EQ(text("Label10"), "Englisch -> Deutsch");
    EXPECT_TRUE(shown("SBut"));
    EXPECT_TRUE(shown("allbut"));
    for (const char* hidden : {"Edit1", "Edit2", "Image2", "BitBtn4", "delRes", "PBut", "List1",
                               "Label11", "Label13", "Label6"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TrainerWindow, AnswersRightAndWrongAreScoredAndTheTimerAsksOn) {
    // Picks {0, 2, 1} ask channel, bridge and emergency in that order.
    open({0, 2, 1});
    click("SBut");
    EXPECT_EQ(text("Edit1"), "channel");
    EXPECT_EQ(child<QPushButton>("SBut")->text(), "Weiter");
    EXPECT_EQ(text("Label11"), score(0, 0, 0));

    answer("kanal");
    EXPECT_TRUE(shown("Label13"));
    EXPECT_FALSE(shown("Label6"));
    // The lowercase answer is accepted by the sound rule, and the field is replaced by the
    // dictionary spelling.
    EXPECT_EQ(text("Edit2"), "Kanal"); // the field shows the word as it is spelt
    EXPECT_EQ(text("Label11"), score(1, 1, 100));
    auto* timer = child<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    // After a right answer the next question follows automatically after 5000 ms.
    EXPECT_EQ(timer->interval(), 5000);

    // A second RETURN on the answered question does not count it again.
    QTest::keyClick(child<QLineEdit>("Edit2"), Qt::Key_Return);
    EXPECT_EQ(text("Label11"), score(1, 1, 100));

    click("SBut");
    EXPECT_EQ(text("Edit1"), "bridge");
    EXPECT_FALSE(timer->isActive());
    // "Brigde" is wrong, so the wrong-answer labels appear and Label7 shows the right German word.
    answer("Brigde");
    EXPECT_TRUE(shown("Label6"));
    EXPECT_TRUE(shown("Label12"));
    EXPECT_EQ(text("Label7"), QString::fromUtf8("Brücke"));
    EXPECT_FALSE(shown("Label13"));
    EXPECT_EQ(text("Label11"), score(1, 2, 50));

    // Five seconds later the next question comes by itself.
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "Timer1Timer"));
    EXPECT_EQ(text("Edit1"), "emergency");
    EXPECT_TRUE(text("Edit2").isEmpty());
    EXPECT_FALSE(shown("Label6"));
    // A Return on the empty field (meant for the word before) is no answer.
    answer("");
    EXPECT_EQ(text("Label11"), score(1, 2, 50));
    EXPECT_FALSE(shown("Label6"));
    EXPECT_FALSE(timer->isActive());
    answer("Mast");
    // 1 right out of 3 asked is 33 percent.
    EXPECT_EQ(text("Label11"), score(1, 3, 33));

    click("delRes");
    EXPECT_EQ(text("Label11"), score(0, 0, 0));
    // Clearing the score does not draw again: only the three questions asked drew, each from 3
    // pairs.
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 3}));
}

// Each answer is a line of the learner's results, by the pair's number in
// the file, so that the overview can schedule the pair again.
TEST_F(TrainerWindow, EachAnswerIsKeptByThePairsNumber) {
    // Picks 0 and 2 are pairs number 1 and 3 in the file.
    open({0, 2});
    // The learner folder does not exist beforehand; the results file still appears in it.
    const auto file = dir / "learner" / "results.tsv";
    form->setResultsFile(QString::fromStdString(file.string()));
    click("SBut");
    answer("kanal");
    click("SBut");
    // A wrong answer is recorded with passed false.
    answer("Bruecke und mehr");
    std::vector<std::pair<std::string, bool>> kept;
    for (const auto& r : readLearnerResults(file)) {
        EXPECT_EQ(r.kind, "vocabulary");
        kept.emplace_back(r.item, r.passed);
    }
    EXPECT_EQ(kept, (std::vector<std::pair<std::string, bool>>{{"1", true}, {"3", false}}));
    EXPECT_TRUE(messages.isEmpty());
}

// The longest word pair of the shipped dictionary, asked and answered
// wrong at 1024 x 768: the question, the answer field and the right word
// all lie inside the window.
TEST_F(TrainerWindow, TheLongestPairOfTheDictionaryFitsA1024By768Screen) {
    fs::copy_file(test::shippedDataDir() / "dict.voc", dir / "dict.voc",
                  fs::copy_options::overwrite_existing);
    QFile shipped(QString::fromStdString((dir / "dict.voc").string()));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // CRs are removed and the text is split at LF, so a word sits at each even index and its
    // partner at the next one.
    const QList<QByteArray> lines = shipped.readAll().replace("\r", "").split('\n');
    int longest = 0;
    qsizetype length = 0;
    // The longest pair is the one whose longer word has the most bytes; i / 2 is the 0-based index
    // the picker returns.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        if (const qsizetype n = std::max(lines[i].size(), lines[i + 1].size()); n > length) {
            length = n;
            longest = static_cast<int>(i / 2);
        }
    open({longest});
    EXPECT_LE(form->minimumSizeHint().width(), 1024);
    // The minimum size must fit 60 pixels under the screen height, and the window is then checked
    // at exactly that size.
    EXPECT_LE(form->minimumSizeHint().height(), 768 - 60);
    form->resize(1024, 768 - 60);
    click("SBut");
    // A wrong answer also brings up Label7 with the right word, which is the widest content.
    answer("x");
    ASSERT_TRUE(shown("Label7"));
    for (const char* name : {"Edit1", "Edit2", "Label6", "Label12", "Label7", "Label11", "SBut"}) {
        QWidget* w = child(name);
        // The widget's rectangle in form coordinates must lie inside the form.
        const QRect at(w->mapTo(form, QPoint(0, 0)), w->size());
        EXPECT_TRUE(form->rect().contains(at)) << name;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label narrower than its size hint would cut its text.
            EXPECT_GE(label->width(), label->sizeHint().width()) << name << " is cut";
        }
    }
}

TEST_F(TrainerWindow, CheatPutsTheAnswerInAndCountsAsRightOnReturn) {
    open();
    click("SBut");
    // BitBtn4 fills in the answer without scoring it, with the cursor at the start; the Return
    // then scores it as right.
    click("BitBtn4");
    auto* edit = child<QLineEdit>("Edit2");
    EXPECT_EQ(edit->text(), "Kanal");
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(text("Label11"), score(0, 0, 0));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(text("Label11"), score(1, 1, 100));
}

TEST_F(TrainerWindow, FocusGoesWhereTheLearnerGoesOn) {
    open();
    // Focus checks need an active window, so the test waits until the window system reports it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* edit2 = child<QLineEdit>("Edit2");
    click("SBut");
    EXPECT_TRUE(edit2->hasFocus());
    // TAB from the answer goes to the dictionary button.
    QTest::keyClick(edit2, Qt::Key_Tab);
    EXPECT_TRUE(child("BitBtn8")->hasFocus());
    // The question field hands the focus on to the button that asks.
    child("Edit1")->setFocus();
    EXPECT_TRUE(child("SBut")->hasFocus());
    // After a wrong answer a click on the answer means "go on".
    answer("wrong");
    // After a wrong answer, clicking the answer field sends focus to SBut.
    QTest::mouseClick(edit2, Qt::LeftButton);
    EXPECT_TRUE(child("SBut")->hasFocus());
    // RETURN there asks the next question.
    QTest::keyClick(child("SBut"), Qt::Key_Return);
    EXPECT_EQ(text("Edit1"), "emergency");
}

TEST_F(TrainerWindow, ListShowsEveryPairAndTheQuizAsksTheSameWordAfterIt) {
    // Pair 1 is asked first; pick 0 is never reached because the list does not draw.
    open({1, 0});
    click("SBut");
    EXPECT_EQ(text("Edit1"), "emergency");
    answer("Notfall");

    // The list hides the quiz, stops the timer and relabels SBut.
    click("allbut");
    EXPECT_TRUE(shown("List1"));
    EXPECT_TRUE(shown("PBut"));
    for (const char* hidden : {"Edit1", "Edit2", "Label11", "delRes", "BitBtn4", "Label13"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
    EXPECT_EQ(child<QPushButton>("SBut")->text(), "Vokabelabfrage");
    // In the English-to-German direction the list puts English first, sorted case-insensitively;
    // the orphan, with no English side, leads.
    EXPECT_EQ(listItems(), (QStringList{"\tWaise", QString::fromUtf8("bridge\tBrücke"),
                                        "channel\tKanal", "emergency\tNotfall"}));

    // Back from the list: the same word again, and the score was kept.
    click("SBut");
    EXPECT_EQ(text("Edit1"), "emergency");
    EXPECT_FALSE(shown("List1"));
    EXPECT_EQ(text("Label11"), score(1, 1, 100));
    EXPECT_EQ(counts.size(), 1u);
}

TEST_F(TrainerWindow, QuizAfterTheListDrawsWhenNothingWasAskedBefore) {
    // With nothing asked before the list, leaving it draws; pick 2 is bridge.
    open({2});
    click("allbut");
    click("SBut");
    EXPECT_EQ(text("Edit1"), "bridge");
}

TEST_F(TrainerWindow, DirectionButtonTurnsTheDictionaryAroundWhenItsPictureExists) {
    open();
    click("SBut");
    answer("Kanal");
    // BitBtn8 turns the direction, hides the question and the score, and stops the timer; the
    // score itself is kept.
    click("BitBtn8");
    EXPECT_EQ(text("Label10"), "Deutsch -> Englisch");
    EXPECT_FALSE(shown("Edit1"));
    EXPECT_FALSE(shown("Label11"));
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
    // The next question is drawn in the new direction: pick 1 gives Notfall.
    click("SBut");
    EXPECT_EQ(text("Edit1"), "Notfall");
    EXPECT_EQ(text("Label11"), score(1, 1, 100));

    // Without the picture of the other direction the direction stays.
    fs::remove(dir / "flags.BMP");
    // With flags.BMP gone the turn back does not happen, and the quiz keeps asking German words.
    click("BitBtn8");
    EXPECT_EQ(text("Label10"), "Deutsch -> Englisch");
    EXPECT_FALSE(form->quiz().EnglishToGerman());
}

TEST_F(TrainerWindow, TrainerWithoutWordsOpensWithAMessageAndNoQuiz) {
    const struct {
        const char* what;
        std::optional<std::string> dict;
    } cases[] = {{"missing", std::nullopt}, {"empty", ""}, {"one line", "Waise\r\n"}};
    // A missing, an empty and a one-line dictionary each leave no pair. Each gives exactly one
    // message naming dict.voc and disables SBut and allbut.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "dict.voc");
        if (c.dict) test::writeFile(dir / "dict.voc", *c.dict);
        messages.clear();
        open();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().contains("dict.voc"));
        EXPECT_FALSE(form->quizAvailable());
        EXPECT_FALSE(child("SBut")->isEnabled());
        EXPECT_FALSE(child("allbut")->isEnabled());
        EXPECT_TRUE(shown("Label11")); // says why
        // Nothing is asked, so nothing can be answered right.
        QMetaObject::invokeMethod(form, "SButClick");
        QMetaObject::invokeMethod(form, "Edit2Return");
        EXPECT_FALSE(shown("Edit1"));
        EXPECT_EQ(form->quiz().AskedCount(), 0);
        // The way back to the main window stays open.
        click("BitBtn1");
        // The close takes effect once the deferred delete runs, after which the QPointer is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
    }
    // Each of the three cases handed back once.
    EXPECT_EQ(backToMainWindow, 3);
}

TEST_F(TrainerWindow, ClosingHandsBackToTheMainWindow) {
    for (const bool byButton : {true, false}) {
        open();
        // Closing by button and closing the window itself must both emit the signal once and
        // destroy the window.
        QSignalSpy closed(form.data(), &TFormABC::closedToMainWindow);
        click("SBut");
        if (byButton)
            click("BitBtn1");
        else
            form->close(); // the close command of the window
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(form.isNull()); // destroyed on every close
    }
    EXPECT_EQ(backToMainWindow, 2);
}

TEST_F(TrainerWindow, HelpShowsTheTrainersPageInOneWindow) {
    open();
    // The help button shows page 2000; a second click reuses the same help window.
    click("BitBtn2");
    HelpWindow* help = HelpWindow::current();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->context(), 2000);
    EXPECT_TRUE(help->browser()->toPlainText().contains("Vokabeltrainer"));
    click("BitBtn2");
    EXPECT_EQ(HelpWindow::current(), help);
}

// The printout, read back from the PDF by an independent reader.
class TrainerPrintout : public TrainerWindow {
protected:
    // Answers the print dialog with a PDF printer writing to path, after
    // checking what the learner can press meanwhile.
    void printTo(const fs::path& path, bool accept = true) {
        // Stands in for the print dialog. It records each button's enabled state while the dialog
        // is open, then sends output to a PDF at path; returning accept means print, false means
        // cancel.
        form->setPrintDialogRunner([this, path, accept](QPrinter& printer, QWidget*) {
            for (const char* name : {"PBut", "allbut", "SBut", "BitBtn8", "BitBtn1"})
                lockedWhileDialog << QString::fromLatin1(name) +
                                         (child(name)->isEnabled() ? "=enabled" : "=disabled");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path.string()));
            return accept;
        });
        click("PBut");
    }
    void expectButtonsBack() {
        for (const char* name : {"PBut", "allbut", "SBut", "BitBtn8", "BitBtn1"})
            EXPECT_TRUE(child(name)->isEnabled()) << name;
        EXPECT_EQ(lockedWhileDialog,
                  (QStringList{"PBut=disabled", "allbut=disabled", "SBut=disabled",
                               "BitBtn8=disabled", "BitBtn1=disabled"}));
    }
    // Starts an external tool, allows up to 30 s, expects exit code 0, and returns its standard
    // output as UTF-8.
    static QString run(const char* program, const QStringList& args) {
        QProcess process;
        process.start(QString::fromLatin1(program), args);
        EXPECT_TRUE(process.waitForFinished(30000)) << program;
        EXPECT_EQ(process.exitCode(), 0) << program;
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QStringList lockedWhileDialog;
};

TEST_F(TrainerPrintout, PrintsEveryPairUnderTheHeadingOfEachPage) {
#if !defined(BRELVOX_PDFTOTEXT)
    GTEST_SKIP() << "pdftotext not installed";
#else
    // The shipped dictionary fills several pages.
    fs::copy_file(test::shippedDataDir() / "dict.voc", dir / "dict.voc",
                  fs::copy_options::overwrite_existing);
    open();
    // The pair count is read before printing so that it can be compared with the printed lines.
    const int pairs = form->quiz().pairCount();
    click("allbut");
    const fs::path pdf = dir / "print.pdf";
    printTo(pdf);
    expectButtonsBack();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(shown("List1"));

    // pdfinfo's output carries the document title set for the printout.
    const QString info = run(BRELVOX_PDFINFO, {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Vocabelausdruck-GMDSS")));
    const QString text =
        run(BRELVOX_PDFTOTEXT,
            {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // pdftotext separates pages with form feeds; the piece after the last one is empty and
    // dropped.
    QStringList pages = text.split('\f');
    if (pages.last().trimmed().isEmpty()) pages.removeLast();
    ASSERT_GE(pages.size(), 2);
    int lines = 0;
    for (const QString& page : pages) {
        // Empty lines are skipped, so each remaining line is the heading or a single pair.
        const QStringList pageLines = page.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(pageLines.isEmpty());
        EXPECT_EQ(pageLines.front().trimmed(), "Vocabelausdruck Englisch -> Deutsch");
        EXPECT_GT(pageLines.size(), 2); // no page of a heading alone
        // Subtracting each page's heading leaves the pair lines, whose total must equal the number
        // of pairs.
        lines += pageLines.size() - 1;
    }
    EXPECT_EQ(lines, pairs);
    // English first, sorted, the German word after the arrows.
    EXPECT_TRUE(
        text.contains(QRegularExpression("\\n\\s*abandon vessel\\s+>>>\\s+Schiff verlassen\\n")));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QString::fromUtf8("\\n\\s*over\\s+>>>\\s+Kommen\\n"))));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Brücke")));
    EXPECT_LT(text.indexOf("abandon vessel"), text.indexOf("acknowledgement"));
#endif
}

TEST_F(TrainerPrintout, ButtonsComeBackWhenThePrintDialogIsCancelledOrPrintingFails) {
    open();
    click("allbut");
    // A cancelled dialog writes no file and shows no message.
    printTo(dir / "cancelled.pdf", false);
    expectButtonsBack();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(fs::exists(dir / "cancelled.pdf"));

    // The record is cleared so the second dialog is checked on its own.
    lockedWhileDialog.clear();
    // A path inside a folder that does not exist makes printing fail: one message containing
    // "Ausdruck", the buttons enabled again, the list still shown.
    printTo(dir / "no such folder" / "print.pdf");
    expectButtonsBack();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains("Ausdruck"));
    EXPECT_TRUE(shown("List1"));
}

TEST_F(TrainerPrintout, WithoutAPrinterThePrintoutIsSavedAsAPdfFile) {
#if !defined(BRELVOX_PDFTOTEXT)
    GTEST_SKIP() << "pdftotext not installed";
#else
    open();
    click("allbut");
    const fs::path pdf = dir / "Liste";
    QString suggested;
    bool dialogOpened = false;
    // With no printer installed, setUpPrinter skips the print dialog and asks for a PDF file name,
    // suggesting one in the Documents folder.
    PrintChoices choices;
    choices.printerInstalled = [] { return false; };
    // The assignment yields true, so the flag records that the dialog opened and the answer is
    // also "accept".
    choices.printDialog = [&](QPrinter&, QWidget*) { return dialogOpened = true; };
    choices.pdfFile = [&](QWidget*, const QString& path) {
        suggested = path;
        return QString::fromStdString(pdf.string());
    };
    form->setPrintDialogRunner([&](QPrinter& printer, QWidget* parent) {
        return setUpPrinter(printer, parent, QString::fromLatin1(kPrintDocumentName), choices);
    });
    click("PBut");
    EXPECT_FALSE(dialogOpened);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(QFileInfo(suggested).fileName(), "Vocabelausdruck-GMDSS.pdf");
    EXPECT_EQ(QFileInfo(suggested).absolutePath(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The name the learner typed gets its extension.
    const QString text = run(BRELVOX_PDFTOTEXT,
                             {QString::fromStdString(pdf.string()) + ".pdf", QStringLiteral("-")});
    EXPECT_TRUE(text.contains("Vocabelausdruck Englisch -> Deutsch")) << text.toStdString();

    // Cancelling the file dialog prints nothing and says nothing.
    choices.pdfFile = [](QWidget*, const QString&) { return QString(); };
    click("PBut");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(child("PBut")->isEnabled());
#endif
}

} // namespace
} // namespace brelvox
