// The window of the English exercises, offscreen: one dictation with its
// translation and one spelling task walked through as a learner does, with
// the voice replaced by a recorder. With BRELVOX_SCREENSHOT_DIR set, the
// dictation result and the translation comparison are saved as pictures.
#include "EnglishWindow.h"
#include "FliteVoice.h"
#include "LearnerResults.h"
#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace brelvox::english {
namespace {

// Replaces the real voice and logs into a vector owned by the fixture, since the speaker itself is
// moved into the window. unavailableReason() is the text the voice notice is expected to begin
// with.
struct RecordingSpeaker : Speaker {
    bool voice = true;
    std::vector<std::pair<QString, int>>* spoken;
    explicit RecordingSpeaker(std::vector<std::pair<QString, int>>* log) : spoken(log) {}
    bool available() const override { return voice; }
    QString unavailableReason() const override { return QStringLiteral("keine Stimme"); }
    void setStretch(double) override {}
    void speak(const QString& text, int times) override { spoken->emplace_back(text, times); }
    void stop() override {}
};

class EnglishWindowTest : public ::testing::Test {
protected:
    // Copies the shipped english.txt into a fresh temporary folder and opens the window on that
    // folder, with results written to a file inside it. The callback records the closing, and
    // picker 0 makes the first shipped task come first.
    void open(bool voice = true) {
        QFile::copy(QDir(QString::fromStdString(test::shippedDataDir().string()))
                        .filePath(QStringLiteral("english.txt")),
                    QString::fromStdString((dir / "english.txt").string()));
        window = new EnglishWindow(QString::fromStdString(dir.str()), [this] { closed = true; });
        auto speaker = std::make_unique<RecordingSpeaker>(&spoken);
        speaker->voice = voice;
        window->setSpeaker(std::move(speaker));
        window->setResultsFile(QString::fromStdString(results().string()));
        window->trainer().setPicker([](std::size_t) { return 0; });
        window->showNormal();
        // processEvents() lets the window show and lay itself out before the first click.
        window->resize(1280, 860);
        QApplication::processEvents();
    }
    // window is a QPointer, so the check covers a window that has already been deleted.
    void TearDown() override {
        if (window) window->close();
        QApplication::processEvents();
    }
    std::filesystem::path results() const { return dir / "data" / "results.tsv"; }

    // Looks a widget up by its objectName; a missing name is reported as a failure naming it.
    template <typename T> T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks only what a learner could: a hidden or disabled button fails the test instead of
    // being pressed.
    void click(const char* name) {
        auto* button = child<QPushButton>(name);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Types key by key into the answer field, which must not be read-only, as it becomes after a
    // check.
    void type(const QString& text) {
        auto* edit = child<QPlainTextEdit>("answerEdit");
        ASSERT_FALSE(edit->isReadOnly());
        QTest::keyClicks(edit, text);
    }
    // Saves a picture only when BRELVOX_SCREENSHOT_DIR is set, and handles pending events first so
    // the grab shows the latest state.
    void screenshot(const char* name) {
        const QByteArray out = qgetenv("BRELVOX_SCREENSHOT_DIR");
        if (out.isEmpty()) return;
        QApplication::processEvents();
        window->grab().save(QDir(QString::fromLocal8Bit(out)).filePath(QString::fromLatin1(name)));
    }

    test::TempDir dir;
    QPointer<EnglishWindow> window;
    std::vector<std::pair<QString, int>> spoken;
    // Set by the window's closing callback.
    bool closed = false;
};

TEST_F(EnglishWindowTest, WalksADictationAndItsTranslation) {
    open();
    click("nextButton");
    // A single speak() request carries the repeat count 2.
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0].second, 2) << "spoken twice, as in the exam";
    // Before the check, the source view holds a notice containing 'erscheint nach dem' instead of
    // the text.
    EXPECT_TRUE(child<QTextBrowser>("sourceView")->toPlainText().contains("erscheint nach dem"));
    EXPECT_FALSE(child<QTextBrowser>("resultView")->isVisible());

    // The learner writes the message down with a word left out, one
    // misspelt and one added.
    const RadioText* text = window->trainer().currentText();
    ASSERT_NE(text, nullptr);
    // The replacements give one MAYDAY fewer, a misspelt 'position' and an added 'urgent'.
    QString written = QString::fromStdString(text->english);
    written.replace(QStringLiteral("MAYDAY MAYDAY MAYDAY"), QStringLiteral("MAYDAY MAYDAY"));
    written.replace(QStringLiteral("position"), QStringLiteral("posiiton"));
    written.replace(QStringLiteral("assistance"), QStringLiteral("urgent assistance"));
    type(written);
    click("checkButton");

    auto* result = child<QTextBrowser>("resultView");
    EXPECT_TRUE(result->isVisible());
    // The result marks the left-out word in brackets and shows a misspelt word followed by the
    // right one.
    EXPECT_TRUE(result->toPlainText().contains("[mayday]")) << result->toPlainText().toStdString();
    EXPECT_TRUE(result->toPlainText().contains("posiiton position"));
    EXPECT_TRUE(child<QLabel>("verdictLabel")->text().startsWith("Diktat:"));
    EXPECT_EQ(child<QTextBrowser>("sourceView")->toPlainText().toStdString(), text->english);
    // After the check the answer is read-only, and exactly one line has been kept in the results
    // file.
    EXPECT_TRUE(child<QPlainTextEdit>("answerEdit")->isReadOnly());
    auto kept = readLearnerResults(results());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, "english-dictation");
    EXPECT_EQ(kept[0].item, text->id);
    screenshot("english-dictation-result.png");

    click("translateButton");
    // Moving on to the translation empties the answer field.
    EXPECT_TRUE(child<QPlainTextEdit>("answerEdit")->toPlainText().isEmpty());
    type(QStringLiteral("MAYDAY, hier ist Segelyacht Sea Eagle, Rufzeichen DJ 2345. Position "
                        "54°30'N 007°15'O. Feuer nach Explosion. Wir brauchen sofort Hilfe."));
    // Ctrl+Return in the answer field checks the answer just as the check button does.
    QTest::keyClick(child<QPlainTextEdit>("answerEdit"), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(result->toPlainText().contains("Musterübersetzung"));
    // The first shipped model translation has nine key phrases.
    EXPECT_TRUE(child<QLabel>("verdictLabel")->text().contains("von 9 Schlüsselbegriffen"))
        << child<QLabel>("verdictLabel")->text().toStdString();
    kept = readLearnerResults(results());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].kind, "english-translation-de");
    screenshot("english-translation-comparison.png");
}

TEST_F(EnglishWindowTest, WalksASpellingTask) {
    open();
    click("modeSpelling");
    // The spelling mode has nothing to translate, so the translate button is hidden.
    EXPECT_FALSE(child<QPushButton>("translateButton")->isVisible());
    click("nextButton");
    ASSERT_EQ(spoken.size(), 1u);
    const QString item = QString::fromStdString(window->trainer().currentSpellingItem());
    // Written in lower case, the item still passes.
    type(item.toLower());
    click("checkButton");
    EXPECT_TRUE(child<QLabel>("verdictLabel")->text().endsWith("bestanden."));
    // A failed check would read 'nicht bestanden.', which also ends in 'bestanden.', so the
    // verdict is also tested for the absence of 'nicht'.
    EXPECT_FALSE(child<QLabel>("verdictLabel")->text().contains("nicht"));
    // The source view begins with the item itself, followed by its code words.
    EXPECT_TRUE(child<QTextBrowser>("sourceView")->toPlainText().startsWith(item));
    screenshot("english-spelling-result.png");
    const auto kept = readLearnerResults(results());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, "english-spelling-write");
    EXPECT_TRUE(kept[0].passed);

    // "Anhören" spells it once more.
    click("listenButton");
    EXPECT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken.back().second, 1);
}

// Every task of the shipped texts, in each exercise, with its text shown
// and the notice of a missing voice: the window never needs more than a
// 1024 x 768 screen.
TEST_F(EnglishWindowTest, EveryTaskFitsA1024By768Screen) {
    open(false);
    // tasks starts at 1 so each mode's loop runs at least once. The picker then sets tasks to the
    // number it chooses from and returns next modulo that number, so the loop walks through the
    // tasks by index.
    std::size_t tasks = 1, next = 0;
    window->trainer().setPicker([&](std::size_t count) {
        tasks = count;
        return next % count;
    });
    for (const char* mode : {"modeDictation", "modeIntoEnglish", "modeSpelling"}) {
        auto* choice = child<QAbstractButton>(mode);
        // A mode the window does not offer is passed over.
        if (!choice->isEnabled()) continue;
        choice->click();
        for (next = 0; next < tasks; ++next) {
            click("nextButton");
            // Wherever the text can be shown, it is, so the longest content is laid out.
            if (auto* show = child<QPushButton>("showTextButton");
                show->isVisible() && show->isEnabled())
                show->click();
            QApplication::processEvents();
            EXPECT_LE(window->minimumSizeHint().width(), 1024) << mode << " " << next;
            // minimumSizeHint(), not the current size, decides whether the window could shrink to
            // that screen.
            EXPECT_LE(window->minimumSizeHint().height(), 768 - 60) << mode << " " << next;
        }
    }
}

TEST_F(EnglishWindowTest, WithoutAVoiceItSaysSoAndShowsTheTextToRead) {
    open(false);
    screenshot("english-start-without-voice.png");
    auto* notice = child<QLabel>("voiceNotice");
    EXPECT_TRUE(notice->isVisible());
    // Why, and what works all the same.
    EXPECT_TRUE(notice->text().startsWith("keine Stimme")) << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains("Text zeigen"));
    click("nextButton");
    EXPECT_TRUE(spoken.empty());
    // With nothing spoken, the source view says nothing about a spoken text.
    EXPECT_FALSE(child<QTextBrowser>("sourceView")->toPlainText().contains("gesprochen"))
        << "nothing is spoken";
    EXPECT_FALSE(child<QPushButton>("listenButton")->isEnabled());
    // Without a voice, the text can be shown at once, before any check.
    click("showTextButton");
    EXPECT_EQ(child<QTextBrowser>("sourceView")->toPlainText().toStdString(),
              window->trainer().currentText()->english);
}

TEST_F(EnglishWindowTest, AResultThatCannotBeKeptIsToldAndClosingGivesTheMainWindowBack) {
    open();
    // A folder stands where the results file should be.
    std::filesystem::create_directories(results());
    click("modeSpelling");
    click("nextButton");
    // Any answer will do; the test is about the result that cannot be written.
    type(QStringLiteral("x"));
    click("checkButton");
    // The failure to save is reported in the voice notice label.
    EXPECT_TRUE(child<QLabel>("voiceNotice")->text().contains("nicht gespeichert"));
    window->close();
    QApplication::processEvents();
    // The closing callback given in open() has run.
    EXPECT_TRUE(closed);
}

// The real voice: speak() hands the text to the voice's own thread and
// returns at once; what it said is over by itself, played out or, without a
// sound output, reported. A rendering overtaken by stop() and a new request
// is dropped, not played or reported late.
TEST(RadioVoice, SpeaksWithoutHoldingTheWindow) {
    if (!flite_voice::available()) GTEST_SKIP() << "built without a voice";
    RadioVoice voice;
    QSignalSpy changes(&voice, &RadioVoice::speakingChanged);
    QSignalSpy failures(&voice, &RadioVoice::failed);
    voice.speak(QStringLiteral("mayday mayday mayday, this is sailing yacht lucy."), 2);
    // stop() right after the first speak() ends the speaking state at once, while that rendering
    // is dropped on the voice's thread.
    voice.stop();
    EXPECT_FALSE(voice.speaking());
    voice.speak(QStringLiteral("over."), 1);
    // speaking() is already true when speak() returns, before any sound is made.
    EXPECT_TRUE(voice.speaking()) << "not rendered on the window's thread";
    const qsizetype before = changes.count();
    // Waits for speakingChanged until speaking ends; wait() returns false after 20 seconds without
    // a signal, which also ends the loop.
    while (voice.speaking() && changes.wait(20000)) {
    }
    EXPECT_GT(changes.count(), before);
    EXPECT_FALSE(voice.speaking());
    // The first, stopped request brings neither sound nor a failure, so at most one failure
    // arrives.
    EXPECT_LE(failures.count(), 1) << "only the last request is answered";
    // Without a sound output, the one remaining request is reported as failed.
    if (!voice.available()) {
        EXPECT_EQ(failures.count(), 1) << "no sound output is reported";
    }
}

} // namespace
} // namespace brelvox::english
