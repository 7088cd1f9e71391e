// The program window is wired to the controller: clicks and keyboard reach
// the keys, the configuration dialog keeps the state file's rules, the
// launcher handles the question module, and a second start only activates.
#include "AboutBox.h"
#include "ConfigDialog.h"
#include "ControllerFixture.h"
#include "ControllerHost.h"
#include "ControllerPanel.h"
#include "ExerciseBar.h"
#include "Exercises.h"
#include "HelpWindow.h"
#include "KeyDispatch.h"
#include "MainWindow.h"
#include "PeerStationPanel.h"
#include "Power.h"
#include "PowerSwitch.h"
#include "QtServices.h"
#include "RadioPanel.h"
#include "SingleInstance.h"
#include "UserDialogs.h"
#include "VocabularyWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace brelvox::test {
namespace {

// Stands in for the program's message boxes without showing any. Each call is recorded, so a test
// can compare the exact messages, and question() returns whatever answer holds, so a test steers
// every yes/no prompt without a modal box blocking the event loop.
class RecordingDialogs final : public UserDialogs {
public:
    void error(QWidget*, const QString& title, const QString& text) override {
        // Errors keep their title in front, as "title: text", e.g. "Modulfehler: Das angeforderte
        // Modul konnte nicht gefunden werden."; infos and questions keep the text alone.
        errors.push_back(title + ": " + text);
    }
    void information(QWidget*, const QString&, const QString& text) override {
        infos.push_back(text);
    }
    bool question(QWidget*, const QString&, const QString& text) override {
        questions.push_back(text);
        return answer;
    }
    QStringList errors, infos, questions;
    // Yes by default; a test sets it to false to see what a refusal does.
    bool answer = true;
};

// Each test gets a fresh temporary folder holding the shipped data, and a MainWindow built over
// that folder with the recording dialogs, shown at 1024x700 and exposed before the test body runs.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data is copied before the window is built, because the window reads and writes its
        // state file while it is being constructed.
        copyShippedData(dir.path());
        // Hook between copying and building, so a derived fixture could change the files the new
        // window will read; this base does nothing there.
        extraSetup();
        window = std::make_unique<MainWindow>(
            ProgramPaths::oneFolder(QString::fromStdString(dir.str())), dialogs);
        window->resize(1024, 700);
        window->show();
        // EXPECT rather than ASSERT: a window that is slow to be exposed is reported, but the test
        // still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    virtual void extraSetup() {}
    void TearDown() override {
        // A test may have left the answer at no; it is put back before the window is destroyed, so
        // anything asked during teardown is answered yes.
        dialogs.answer = true;
        window.reset();
    }
    // The window's host owns the controller, so every test drives and inspects the same controller
    // the window shows.
    Controller& controller() { return window->host().controller(); }
    // Leaves the start screen for the workspace, as the start button does; processEvents lets the
    // queued showing and layout finish before the test looks at the widgets.
    void openWorkspace() {
        window->TBtn1Click();
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the window goes first and the folder it writes
    // into still exists while it closes.
    TempDir dir;
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ShellTest, CreationWritesTheInitialStateAndShowsTheStartScreen) {
    // The state file is written later rather than at once, so it is flushed before a separate
    // IniFile reads it back from the disk.
    controller().ini.flush(); // the program writes the file behind
    IniFile ini((dir / "cdu.ini").string());
    EXPECT_EQ(ini.find("PositionGPS", "1"), "53:33N");
    // An empty result covers both a missing key and a key with an empty value.
    EXPECT_EQ(ini.find("Notfall", "TYP"), "");
    EXPECT_EQ(ini.find("CHAbeComp", "KK"), "");
    // The two leading spaces are part of the expected title.
    EXPECT_EQ(window->windowTitle(), "  Brelvox");
    EXPECT_FALSE(window->workspaceShown());
    EXPECT_TRUE(window->startControllerButton()->isVisible());
    EXPECT_EQ(controller().panel.deviceCaption, "GMDSS 3817 VHF DSC Controller");
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
}

// The solutions button is found by its caption, mnemonic ampersand included, and its menu by the
// object name "Popup".
TEST_F(ShellTest, TheSolutionMenuRunsScenariosAndAsksForTheirGuidance) {
    openWorkspace();
    QPushButton* button = nullptr;
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&DSC-Lösungen")) button = b;
    ASSERT_NE(button, nullptr);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("Popup"));
    ASSERT_NE(menu, nullptr);
    const QStringList expected = {
        QStringLiteral("Weitere Lösungen..."),
        QStringLiteral("DSC-Notruf ohne genau Angaben"),
        QStringLiteral("DSC-Notruf mit genauen Angaben"),
        QStringLiteral("Dringlichkeitsanruf \"alle Schiffe\""),
        QStringLiteral("Sicherheitsruf"),
        QStringLiteral("Selektivruf Schiff -> Schiff (Routine) mit Angabe eines Kanals"),
        QStringLiteral("Empfang eines Notalarms"),
        QStringLiteral("Notalarm-Weiterübermittlung   \"selektiv\""),
        QStringLiteral("Notalarm-Weiterübermittlung    \"all ships\""),
        QStringLiteral("Beobachtete Notlage -> Notalarm \"all ships\""),
        QStringLiteral("Ablehnung eines Gesprächswunsches"),
        QStringLiteral("Bestätigung eines Gesprächswunsches (Arbeitskanal nicht vorgegeben)"),
        QStringLiteral("Bestätigung eines Gesprächswunsches (Arbeitskanal vorgegeben)"),
        QStringLiteral("Direktwählverfahren (Telefongespräch)")};
    QStringList captions;
    for (auto* a : menu->actions())
        captions << a->text();
    // The order is compared as well, because the tests below pick scenarios by their index in this
    // list.
    EXPECT_EQ(captions, expected);

    button->click();
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    // The menu opens 40 pixels below the button's top-left corner, compared in global screen
    // coordinates.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, 40)));
    menu->hide();

    const auto actions = menu->actions();
    // Index 6 is "Empfang eines Notalarms": it fills the first display line with a received call,
    // sets ReceivedCallMenu, and makes 6 the guidance topic, so the topic number equals the menu
    // index.
    actions[6]->trigger(); // a scenario
    EXPECT_EQ(controller().panel.display[0], "D00: 211234560; CH16; S");
    EXPECT_TRUE(controller().state.ReceivedCallMenu);
    EXPECT_EQ(controller().panel.guidanceTopic, 6);
    // Index 4, "Sicherheitsruf", only moves the guidance to topic 4 and leaves the received-call
    // menu.
    actions[4]->trigger(); // guidance only
    EXPECT_FALSE(controller().state.ReceivedCallMenu);
    EXPECT_EQ(controller().panel.guidanceTopic, 4);
}

// Every key is pressed twice, first by a click on the centre of its picture and then by its
// keyboard shortcut; both routes have to end in the same dispatch.
TEST_F(ShellTest, EveryKeyPictureAndItsShortcutReachTheDispatch) {
    openWorkspace();
    auto* panel = window->controllerPanel();
    struct Shortcut {
        Key key;
        int qtKey;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    };
    // Only the distress key needs two modifiers; the test below checks that Ctrl+D without Shift
    // does not count as that key.
    const Shortcut shortcuts[] = {
        {Key::Sos, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier},
        {Key::Call, Qt::Key_C},
        {Key::Clr, Qt::Key_Backspace},
        {Key::Rst, Qt::Key_Escape},
        {Key::Next, Qt::Key_N},
        {Key::Ent, Qt::Key_Return},
        {Key::D1, Qt::Key_1},
        {Key::D2, Qt::Key_2},
        {Key::D3, Qt::Key_3},
        {Key::D4, Qt::Key_4},
        {Key::D5, Qt::Key_5},
        {Key::D6, Qt::Key_6},
        {Key::D7, Qt::Key_7},
        {Key::D8, Qt::Key_8},
        {Key::D9, Qt::Key_9},
        {Key::D0, Qt::Key_0},
    };
    std::vector<std::string> reached;
    // Replaces the DOIT routine with a recorder, so that at least one key is shown to have reached
    // it; each entry records the key code the controller held at that moment.
    controller().routines.DOIT = [&](Controller& c) {
        reached.push_back("DOIT " + std::to_string(c.state.KeyCode));
    };
    for (const bool byKeyboard : {false, true}) {
        for (const auto& s : shortcuts) {
            // ButtClick runs through the controller's run wrapper before each key, so every key
            // starts from the same controller state and not from the menu the previous key opened.
            controller().run([&] { ButtClick(controller()); });
            // 99 is a sentinel: keys whose keyCodeOf is 0 must leave it alone, keys with a code
            // must overwrite it.
            controller().state.KeyCode = 99;
            controller().state.CallMenu = true; // a reset shows whether RST arrived
            if (byKeyboard)
                QTest::keyClick(window.get(), static_cast<Qt::Key>(s.qtKey), s.mods);
            else
                QTest::mouseClick(panel, Qt::LeftButton, {}, panel->keyRect(s.key).center());
            const std::string how = byKeyboard ? " (keyboard)" : " (mouse)";
            // RST stores no code that could be compared, so its arrival is shown by the CallMenu
            // flag set just before being cleared.
            if (s.key == Key::Rst) {
                EXPECT_FALSE(controller().state.CallMenu) << "RST" << how;
            } else {
                // Worked case: for D7 keyCodeOf gives some non-zero code, which must replace 99;
                // for a key whose code is 0 the sentinel 99 must survive.
                EXPECT_EQ(int(controller().state.KeyCode),
                          int(keyCodeOf(s.key)) == 0 ? 99 : int(keyCodeOf(s.key)))
                    << keyName(s.key) << how;
            }
        }
    }
    EXPECT_FALSE(reached.empty());
}

// A key switched off in the panel model must ignore both the mouse and the keyboard: the sentinel
// 99 stays and the quick-set menu stays closed.
TEST_F(ShellTest, ADisabledKeyIgnoresClickAndKeyboard) {
    openWorkspace();
    auto* panel = window->controllerPanel();
    controller().panel.setKey(Key::D5, false);
    controller().state.KeyCode = 99;
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->keyRect(Key::D5).center());
    QTest::keyClick(window.get(), Qt::Key_5);
    EXPECT_EQ(controller().state.KeyCode, 99);
    EXPECT_FALSE(controller().state.QuickSetMenu);
    // A stray Ctrl+D is not the distress key.
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(controller().state.DistressMenu);
}

// The workspace opens with the power on, so the first click switches it off and the second
// switches it back on, which starts with the "  modem test" display.
TEST_F(ShellTest, ThePowerSwitchAndTheRadioAnswerClicks) {
    openWorkspace();
    QTest::mouseClick(window->powerSwitch(), Qt::LeftButton);
    EXPECT_FALSE(controller().panel.powerOn);
    EXPECT_FALSE(window->powerSwitch()->isChecked());
    QTest::mouseClick(window->powerSwitch(), Qt::LeftButton);
    EXPECT_TRUE(controller().panel.powerOn);
    EXPECT_EQ(controller().panel.display[0], "  modem test");

    controller().run([&] { ButtClick(controller()); });
    // Both flags are set directly instead of through a key sequence, so the radio controls can be
    // pressed without the dialogue that would enable them.
    controller().panel.channelKeysEnabled = controller().panel.hotspotsEnabled = true;
    auto* radio = window->radioPanel();
    // A press alone changes the channel here: the hotspot sets 70, up gives 71, and down twice
    // gives 69.
    QTest::mousePress(radio, Qt::LeftButton, {},
                      radio->controlRect(PanelControl::Hotspot70).center());
    EXPECT_EQ(controller().panel.channelText, "70");
    QTest::mousePress(radio, Qt::LeftButton, {},
                      radio->controlRect(PanelControl::ChannelUp).center());
    EXPECT_EQ(controller().panel.channelText, "71");
    QTest::mousePress(radio, Qt::LeftButton, {},
                      radio->controlRect(PanelControl::ChannelDown).center());
    QTest::mousePress(radio, Qt::LeftButton, {},
                      radio->controlRect(PanelControl::ChannelDown).center());
    EXPECT_EQ(controller().panel.channelText, "69");
}

// With the answer at no, close() reports that the window stayed; the question text is compared
// exactly as the program words it.
TEST_F(ShellTest, ClosingAsksFirstAndNoKeepsTheWindow) {
    dialogs.answer = false;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.questions, QStringList{"Progamm wirklich verlassen?"});
    dialogs.answer = true;
    EXPECT_TRUE(window->close());
    // After the confirmed close, the state file on the disk holds no PosTime entry P.
    IniFile ini((dir / "cdu.ini").string());
    EXPECT_EQ(ini.find("PosTime", "P"), "");
}

// The trainer factory is swapped for one that also keeps a guarded pointer to what it builds, so
// the test can reach the trainer and see whether it still exists.
TEST_F(ShellTest, TheVocabularyTrainerTakesThePlaceOfTheWindowAndGivesItBack) {
    QPointer<QWidget> trainer;
    window->setTrainerFactory([&](const QString& appDir, std::function<void()> onClosed) {
        // The trainer receives the callback the window passes in; closing it must give the window
        // back.
        auto* t = new TFormABC(appDir, std::move(onClosed));
        trainer = t;
        return t;
    });
    openWorkspace();
    window->Vocabeltrainer1Click();
    ASSERT_TRUE(trainer);
    EXPECT_TRUE(trainer->isVisible());
    EXPECT_FALSE(window->isVisible());
    // Timer1 stays disabled for as long as the trainer is up.
    EXPECT_FALSE(controller().timers.enabled(TimerId::Timer1)) << "the watch stops meanwhile";
    trainer->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    // The window comes back to the start screen, not to the workspace it left.
    EXPECT_TRUE(window->startControllerButton()->isVisible());
    EXPECT_FALSE(window->workspaceShown());
}

TEST_F(ShellTest, TheEnglishExercisesOpenFromTheQuestionMenuAndGiveTheWindowBack) {
    QPointer<QWidget> english;
    // The factory must receive the test's program folder unchanged.
    window->setEnglishFactory([&](const QString& appDir, std::function<void()> onClosed) {
        EXPECT_EQ(appDir, QString::fromStdString(dir.str()));
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The callback runs when the widget is deleted; WA_DeleteOnClose turns the close into a
        // deletion, which the processEvents after close() lets happen.
        QObject::connect(w, &QObject::destroyed, [run = std::move(onClosed)] { run(); });
        english = w;
        return w;
    });
    openWorkspace();
    QAction* entry = nullptr;
    // The entry is searched in every menu of the window by its caption, mnemonic ampersand
    // included.
    for (QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("&Englisch: Diktat und Übersetzung")) entry = a;
    ASSERT_NE(entry, nullptr) << "an entry of \"Ihre Fragen ... ?\"";
    entry->trigger();
    ASSERT_TRUE(english);
    EXPECT_TRUE(english->isVisible());
    EXPECT_FALSE(window->isVisible());
    english->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->startControllerButton()->isVisible());
}

// --- the question module -------------------------------------------------

TEST_F(ShellTest, AMissingModuleShowsModulfehlerAndReturnsToTheStartScreen) {
    // With no question module in the folder the click reports "nicht gefunden" once and ends on
    // the start screen with the window visible.
    openWorkspace();
    window->Prfungsfragen1Click();
    EXPECT_EQ(dialogs.errors,
              QStringList{"Modulfehler: Das angeforderte Modul konnte nicht gefunden werden."});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->workspaceShown());
    EXPECT_TRUE(window->startControllerButton()->isVisible());
}

TEST_F(ShellTest, AModuleWithoutTheExportIsReportedNotSkipped) {
    // A library without the expected export, put under the module's file name, is reported as
    // "nicht geladen" instead of being passed over.
    std::filesystem::copy_file(FAKE_MODULE_WITHOUT_EXPORT, dir / "Quenlit_dll.so");
    openWorkspace();
    window->Prfungsfragen1Click();
    EXPECT_EQ(dialogs.errors,
              QStringList{"Modulfehler: Das angeforderte Modul konnte nicht geladen werden."});
    EXPECT_TRUE(window->isVisible());
    // Timer1 is running again after the failed attempt, so the failure path restarts it.
    EXPECT_TRUE(controller().timers.enabled(TimerId::Timer1)) << "the watch runs again";
}

TEST_F(ShellTest, AModuleIsCalledWithTheWindowAndTheProgramDirectoryTwice) {
    // The fake module writes "window" into module-called.txt in the program folder; the file is
    // removed before each round, so round 1 proves a second call and not a leftover from round 0.
    std::filesystem::copy_file(FAKE_MODULE_WITH_EXPORT, dir / "Quenlit_dll.so");
    openWorkspace();
    for (int round = 0; round < 2; ++round) {
        std::filesystem::remove(dir / "module-called.txt");
        window->Prfungsfragen1Click();
        EXPECT_EQ(readFile(dir / "module-called.txt"), "window") << "round " << round;
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// --- configuration dialog ----------------------------------------------------

// Every part of the program by keys alone: the start screen's button by
// Enter, the buttons of the tool bar and of the exercise bar by Tab and by
// their Alt keys, the exam, vocabulary and English parts through the menu
// of "Ihre Fragen ... ?", the key list by F1.
TEST_F(ShellTest, EveryPartIsReachedByKeysAlone) {
    // The key helper makes the program window active again before every key and sends the key to
    // the focused widget, as a user's keystroke would go.
    QApplication::setActiveWindow(window.get());
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // As after a dialog closed: the program window is the active one.
        QApplication::setActiveWindow(window.get());
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : window.get(), k, mods);
        // A button's Alt key presses it the way a click looks: a moment later.
        QTest::qWait(mods ? 200 : 0);
    };
    // The start screen begins with the focus on its start button, so Enter alone opens the
    // workspace.
    EXPECT_EQ(QApplication::focusWidget(), window->startControllerButton());
    key(Qt::Key_Return);
    ASSERT_TRUE(window->workspaceShown()) << "Enter on the focused button";

    // Tab visits every button of the workspace.
    std::set<QString> reached;
    // 40 Tab presses are more than one round through the workspace; the names of all focused
    // widgets are collected, and each listed button must be among them.
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Tab);
        if (QWidget* w = QApplication::focusWidget()) reached.insert(w->objectName());
    }
    for (const char* name :
         {"Inhalt", "BitBtn2", "BitBtn1", "BitBtn10", "BitBtn3", "FRGBut", "PowerSwitch"})
        EXPECT_TRUE(reached.count(QLatin1String(name))) << name;

    // The tool bar's Alt keys.
    key(Qt::Key_D, Qt::AltModifier);
    auto* solutions = window->findChild<QMenu*>(QStringLiteral("Popup"));
    EXPECT_TRUE(solutions->isVisible()) << "Alt+D: DSC-Lösungen";
    solutions->hide();
    for (const auto k : {Qt::Key_K, Qt::Key_I}) {
        QString opened;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened = dialog->windowTitle();
                dialog->close();
            }
        });
        watch.start(20);
        key(k, Qt::AltModifier);
        // A non-empty title proves that a modal dialog did open for that key.
        EXPECT_FALSE(opened.isEmpty()) << "Alt+K, Alt+I open their dialogs";
    }

    // The exercise bar's and the power switch's.
    auto* bar = window->exerciseBar();
    key(Qt::Key_A, Qt::AltModifier);
    // The exercise bar's keys are checked in order: A starts a series, P then yields a verdict, E
    // ends the series again.
    EXPECT_TRUE(bar->exercise().seriesRunning()) << "Alt+A: DSC-Fragen";
    key(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(bar->exercise().verdict().has_value()) << "Alt+P: Prüfen";
    key(Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(bar->exercise().seriesRunning()) << "Alt+E: Fragen Ende";
    // The switch is toggled twice and must end where it began, whatever the power state was.
    const bool on = controller().panel.powerOn;
    key(Qt::Key_H, Qt::AltModifier);
    EXPECT_NE(controller().panel.powerOn, on) << "Alt+H: the power switch";
    key(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(controller().panel.powerOn, on);

    // The exam, vocabulary and English parts through the menu of Alt+F.
    key(Qt::Key_F, Qt::AltModifier);
    auto* parts = window->findChild<QMenu*>(QStringLiteral("FragPop"));
    // The menu may open only after the Alt press has settled, so its visibility is polled for up
    // to a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts->isVisible(); }, 1000))
        << "Alt+F: Ihre Fragen ... ?";
    // V picks the vocabulary entry; no trainer factory is set in this test, so an error naming the
    // Vokabeltrainer is the sign the key led there.
    QTest::keyClick(parts, Qt::Key_V);
    QApplication::processEvents();
    // No trainer in this test: the program says so, which shows the key led there.
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Vokabeltrainer")));
    EXPECT_FALSE(window->workspaceShown());

    // F1 opens the help window at context 1000; it is closed again so that no help window is left
    // open after this test.
    key(Qt::Key_F1);
    ASSERT_NE(HelpWindow::current(), nullptr);
    EXPECT_EQ(HelpWindow::current()->context(), 1000);
    HelpWindow::closeIfOpen();

    // The tool bar's tooltip lists the keys.
    const QString tip = window->findChild<QWidget*>(QStringLiteral("Panel6"))->toolTip();
    for (const char* k : {"Alt+F", "Alt+A", "Alt+P", "Alt+E", "Alt+H", "F1"})
        EXPECT_TRUE(tip.contains(QLatin1String(k))) << k;
}

// The information box names the version the program is built as, and the
// program file does not hold that text in the plain.
TEST(AboutBoxTest, ShowsTheBuildsVersionKeptScrambled) {
    // The expected text is built from BRELVOX_BUILD_VERSION, which the build passes in, and the
    // whole string is compared.
    const QString shown = AboutBox::versionText();
    EXPECT_EQ(shown, QStringLiteral("Version " BRELVOX_BUILD_VERSION " (2026)"));
    QFile program(QStringLiteral(BRELVOX_EXE));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    // Reads every byte of the executable named by BRELVOX_EXE and searches it for the Latin-1
    // bytes of the shown text.
    EXPECT_FALSE(program.readAll().contains(shown.toLatin1()));
}

// Same fixture as ShellTest, under a separate name for the configuration dialog's tests.
class ConfigTest : public ShellTest {};

TEST_F(ConfigTest, OpensWithTheStoredValuesAndTheirDefaults) {
    // Each row holds a raw state file with CRLF lines and the expected checked ids of the five
    // button groups and the count.
    struct Case {
        std::string ini;
        int gt, bdg, tbeep, sound, dtd, count;
    };
    // Rows: stored values are taken as they are (count 12); an empty file gives the defaults
    // 1,0,0,1,1,1; empty values give the same defaults except DO, which turns 0; unreadable values
    // give the defaults; F=400 is held to 159.
    const Case cases[] = {
        {"[Konfig]\r\nTYP=0\r\nB=1\r\nTBeep=1\r\nSD=0\r\n[PrinterV]\r\nDO=0\r\n[MaxFrage]\r\nF="
         "12\r\n",
         0, 1, 1, 0, 0, 12},
        {"", 1, 0, 0, 1, 1, 1}, // all absent
        {"[Konfig]\r\nTYP=\r\nB=\r\nTBeep=\r\nSD=\r\n[PrinterV]\r\nDO=\r\n[MaxFrage]\r\nF=\r\n", 1,
         0, 0, 1, 0, 1},
        {"[Konfig]\r\nTYP=x\r\nB=7\r\nTBeep=-1\r\nSD=ja\r\n[PrinterV]\r\nDO=?\r\n[MaxFrage]\r\nF="
         "viele\r\n",
         1, 0, 0, 1, 1, 1},
        {"[MaxFrage]\r\nF=400\r\n", 1, 0, 0, 1, 1, 159},
    };
    // Without an exercise file only the spin box's own bounds hold.
    std::filesystem::remove(dir / "aufgabe.gms");
    for (const auto& k : cases) {
        // The dialog is built after each write, so it reads that row's file and not an earlier
        // one.
        writeFile(dir / "cdu.ini", k.ini);
        ConfigDialog dialog(controller(), window.get());
        EXPECT_EQ(dialog.GT()->checkedId(), k.gt) << k.ini;
        EXPECT_EQ(dialog.BDG()->checkedId(), k.bdg) << k.ini;
        EXPECT_EQ(dialog.TBeep()->checkedId(), k.tbeep) << k.ini;
        EXPECT_EQ(dialog.SoundW()->checkedId(), k.sound) << k.ini;
        EXPECT_EQ(dialog.DTD()->checkedId(), k.dtd) << k.ini;
        EXPECT_EQ(dialog.SE1()->value(), k.count) << k.ini;
    }
}

TEST_F(ConfigTest, OkStoresEverySettingAndCancelStoresNothing) {
    // TBeep is left out on purpose, as the comment below explains; TYP=1, B=0 and SD=1 are given.
    writeFile(dir / "cdu.ini", "[Konfig]\r\nTYP=1\r\nB=0\r\nSD=1\r\n");
    {
        // TBeep absent: the beep is off, but the dialog offers "Ein" ...
        ConfigDialog dialog(controller(), window.get());
        dialog.GT()->button(0)->setChecked(true);
        dialog.SE1()->setValue(7);
        // Pending writes go to the disk before the snapshot, so only a write caused by reject()
        // could make the file differ afterwards.
        controller().ini.flush();
        const std::string before = readFile(dir / "cdu.ini");
        dialog.reject();
        controller().ini.flush(); // a write would be on the disk now
        EXPECT_EQ(readFile(dir / "cdu.ini"), before) << "Abbruch writes nothing";
    }
    ConfigDialog dialog(controller(), window.get());
    dialog.GT()->button(0)->setChecked(true);
    // TYP becomes 0; unchanged controls store what they show, so B=0, SD=1, DO=1 and the count F=1
    // appear in the file although the dialog stored none of them as given.
    dialog.BitBtn1Click();
    controller().ini.flush(); // the program writes the file behind
    IniFile ini((dir / "cdu.ini").string());
    EXPECT_EQ(ini.find("Konfig", "TYP"), "0");
    EXPECT_EQ(ini.find("Konfig", "B"), "0");
    EXPECT_EQ(ini.find("Konfig", "TBeep"), "0") << "... so OK without a change switches it on";
    EXPECT_EQ(ini.find("Konfig", "SD"), "1");
    EXPECT_EQ(ini.find("MaxFrage", "F"), "1");
    EXPECT_EQ(ini.find("PrinterV", "DO"), "1");
    // Storing TYP=0 also switches the controller to RadioControl and puts " R " into the device
    // caption.
    EXPECT_TRUE(controller().state.RadioControl);
    EXPECT_TRUE(controller().state.KeyBeep);
    EXPECT_EQ(controller().panel.deviceCaption, "GMDSS 3817 R VHF DSC Controller");
}

// The exercise file sets the ceiling of the count: 20 numbered sections plus [MaxFrage] make 21
// section lines and a maximum of 20.
TEST_F(ConfigTest, TheExerciseFileBoundsTheCount) {
    std::string exercises;
    for (int i = 1; i <= 20; ++i)
        exercises += "[" + std::to_string(i) + "]\r\n1=Aufgabe\r\n";
    exercises += "[MaxFrage]\r\nF=30\r\n"; // 21 section lines
    writeFile(dir / "aufgabe.gms", exercises);
    // A stored 30 exceeds that ceiling and is shown as 20.
    writeFile(dir / "cdu.ini", "[MaxFrage]\r\nF=30\r\n");
    ConfigDialog dialog(controller(), window.get());
    EXPECT_EQ(dialog.SE1()->maximum(), 20);
    EXPECT_EQ(dialog.SE1()->value(), 20);
    // Typing is discarded; only the arrows change the count.
    QTest::keyClicks(dialog.SE1(), "5");
    EXPECT_EQ(dialog.SE1()->value(), 20);
    dialog.BitBtn1Click();
    controller().ini.flush(); // the program writes the file behind
    // OK stores the held count in both files, the state file and aufgabe.gms, and in MaxQuestions.
    EXPECT_EQ(IniFile((dir / "cdu.ini").string()).find("MaxFrage", "F"), "20");
    EXPECT_EQ(IniFile((dir / "aufgabe.gms").string()).find("MaxFrage", "F"), "20");
    EXPECT_EQ(controller().state.MaxQuestions, 20);

    // A file without any section line still gives a ceiling of 1.
    writeFile(dir / "empty.gms", "no sections\r\n");
    EXPECT_EQ(
        ConfigDialog::exerciseUpperBound(QString::fromStdString((dir / "empty.gms").string())), 1);
    std::string many;
    // 300 section lines would allow more, but the ceiling stays at 159, the same bound the spin
    // box holds without an exercise file.
    for (int i = 0; i < 300; ++i)
        many += "[" + std::to_string(i) + "]\r\n";
    writeFile(dir / "huge.gms", many);
    EXPECT_EQ(ConfigDialog::exerciseUpperBound(QString::fromStdString((dir / "huge.gms").string())),
              159);
}

// Nothing can be typed into the count, yet in its field Tab moves on, the
// arrows step the count, Esc leaves and Enter confirms the dialog.
TEST_F(ConfigTest, TheCountTakesNoTypingButLetsTheDialogKeysThrough) {
    // Without an exercise file only the spin box's own bounds apply, so the count starts at the
    // stored 5.
    std::filesystem::remove(dir / "aufgabe.gms");
    writeFile(dir / "cdu.ini", "[MaxFrage]\r\nF=5\r\n");
    // Shows and activates the dialog, puts the focus on the count and returns its inner line edit,
    // where a user's keys would go.
    const auto focusedCount = [](ConfigDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.SE1()->setFocus();
        return dialog.SE1()->findChild<QLineEdit*>();
    };
    {
        ConfigDialog dialog(controller(), window.get());
        QLineEdit* field = focusedCount(dialog);
        // Digits, a letter, deletion, minus and pasting all leave the value at 5 and the text at
        // "5".
        QTest::keyClicks(field, "79x");
        for (const auto key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Minus})
            QTest::keyClick(field, key);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.SE1()->value(), 5);
        EXPECT_EQ(field->text(), QStringLiteral("5"));
        // Up, Up, Down: 5 becomes 7 and then 6.
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Down);
        EXPECT_EQ(dialog.SE1()->value(), 6);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_FALSE(dialog.SE1()->hasFocus()) << "Tab moves on";
        // Tab moved the focus away, so it is put back on the count before Esc is tried.
        field = focusedCount(dialog);
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible()) << "Esc leaves";
    }
    ConfigDialog dialog(controller(), window.get());
    QLineEdit* field = focusedCount(dialog);
    // PageUp steps ten at once, 5 to 15, and Return both confirms and stores 15.
    QTest::keyClick(field, Qt::Key_PageUp); // ten up
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "Enter confirms";
    controller().ini.flush();
    EXPECT_EQ(IniFile((dir / "cdu.ini").string()).find("MaxFrage", "F"), "15");
}

// The state file is made read-only after the dialog is built, so only the storing by OK meets it.
TEST_F(ConfigTest, AWriteProtectedStateFileKeepsTheDialogOpenWithOneMessage) {
    ConfigDialog dialog(controller(), window.get());
    std::filesystem::permissions(dir / "cdu.ini", std::filesystem::perms::owner_read);
    dialogs.errors.clear();
    dialog.BitBtn1Click();
    // Exactly one error is shown and the dialog is not accepted, so it stays open for another try.
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// The window at common screen sizes (less a title bar and a taskbar):
// everything the learner clicks lies inside it, no panel moves while the
// transmission picture comes and goes, and the notice with the peer station
// leaves the controller in sight.
class WindowLayoutTest : public ShellTest, public ::testing::WithParamInterface<QSize> {
protected:
    // Maps a rectangle from a child widget into the window's coordinates and requires it to lie
    // wholly inside the window, printing the place and size when it does not.
    void expectInside(QWidget* w, QRect r, const QString& what) {
        const QRect inWindow(w->mapTo(window.get(), r.topLeft()), r.size());
        EXPECT_TRUE(window->rect().contains(inWindow))
            << what.toStdString() << " at " << inWindow.x() << "," << inWindow.y() << " "
            << inWindow.width() << "x" << inWindow.height();
    }
    // Sets the animation and peer-notice flags in the panel model and emits the host's changed
    // signal, so the window reacts as if the controller had changed them.
    void show(bool animation, bool notice) {
        auto& p = controller().panel;
        p.animationVisible = p.animationRunning = animation;
        p.peerNoticeVisible = notice;
        emit window->host().changed();
        QApplication::processEvents();
    }
};

TEST_P(WindowLayoutTest, EverythingFitsAndNothingMoves) {
    // 60 pixels are taken off the height for a title bar and a taskbar, e.g. 1024x768 leaves
    // 1024x708.
    const QSize available = GetParam() - QSize(0, 60);
    EXPECT_LE(window->minimumSizeHint().width(), available.width());
    EXPECT_LE(window->minimumSizeHint().height(), available.height());
    window->resize(available);
    QApplication::processEvents();
    // ASSERT: if the window refused the size, every later check would measure the wrong window.
    ASSERT_EQ(window->size(), available);
    expectInside(window->startControllerButton(), window->startControllerButton()->rect(),
                 "DSC - Controller");

    openWorkspace();
    EXPECT_EQ(window->size(), available);
    auto* panel = window->controllerPanel();
    auto* radio = window->radioPanel();
    auto* peer = window->peerPanel();
    // Every key from index 0 up to kKeyCount must lie inside the window.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        expectInside(panel, panel->keyRect(k), QString::fromLatin1(keyName(k)));
    }
    expectInside(window->powerSwitch(), window->powerSwitch()->rect(), "power switch");
    for (const auto c : {PanelControl::Hotspot16, PanelControl::Hotspot70, PanelControl::ChannelUp,
                         PanelControl::ChannelDown})
        expectInside(radio, radio->controlRect(c), "radio control");
    expectInside(peer, peer->clrRect(), "peer CLR");

    // Snapshot of the three panels, one hotspot and the power switch, compared after each change
    // of the pictures.
    const auto geometries = [&] {
        return std::vector<QRect>{panel->geometry(), radio->geometry(), peer->geometry(),
                                  radio->controlRect(PanelControl::Hotspot16),
                                  window->powerSwitch()->geometry()};
    };
    const auto before = geometries();
    show(true, false);
    EXPECT_EQ(geometries(), before);
    show(false, false);
    EXPECT_EQ(geometries(), before);

    show(false, true);
    // The notice must appear, must not cover the controller panel, and its own peer station's CLR
    // must stay inside the window.
    auto* notice = window->findChild<QWidget*>(QStringLiteral("Panel11"));
    ASSERT_TRUE(notice && notice->isVisible());
    EXPECT_FALSE(notice->geometry().intersects(panel->geometry()));
    auto* noticePeer = notice->findChild<PeerStationPanel*>();
    ASSERT_TRUE(noticePeer);
    expectInside(noticePeer, noticePeer->clrRect(), "notice CLR");
    EXPECT_EQ(geometries(), before);
    // Hides the notice again, so the model is left as it was before.
    show(false, false);
}

// Each screen size runs the whole layout test once.
INSTANTIATE_TEST_SUITE_P(Screens, WindowLayoutTest,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080)));

// Turns a colour into luminance by linearising each sRGB channel (divided by 12.92 up to 0.03928,
// the power of 2.4 above) and weighting red 0.2126, green 0.7152, blue 0.0722.
double relativeLuminance(QColor c) {
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The peer station's display font must be fixed-pitch, and two full 24-character lines must fit
// its line rectangle in width and height.
TEST(PeerDisplayTest, TwoFullLinesFitAndBothBlinkPhasesAreReadable) {
    const QFontMetricsF fm(PeerStationPanel::displayFont());
    EXPECT_TRUE(PeerStationPanel::displayFont().fixedPitch());
    for (const char* line : {"D00:211271430; CH16; S  ", "distress undesignate    "}) {
        // Both sample lines are padded with spaces to exactly 24 characters, which this check
        // guards.
        ASSERT_EQ(std::strlen(line), 24u);
        EXPECT_LE(fm.horizontalAdvance(QString::fromLatin1(line)),
                  PeerStationPanel::displayLineRect(0).width())
            << line;
    }
    EXPECT_LE(fm.height(), PeerStationPanel::displayLineRect(0).height());
    // Silver text on the red panel, black text on the silver panel.
    for (const auto& [silverPanel, text] :
         {std::pair{false, TextColor::Silver}, std::pair{true, TextColor::Black}}) {
        const auto c = PeerStationPanel::displayColours(silverPanel, text);
        const double a = relativeLuminance(c.panel), b = relativeLuminance(c.text);
        // Contrast ratio (lighter + 0.05) / (darker + 0.05); white on black gives 1.05 / 0.05 =
        // 21, and each blink phase must reach at least 3.
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 3.0) << silverPanel;
    }
}

// The peer station's CLR picture says what a click on it does; the rest of
// the panel has no hint.
TEST(PeerDisplayTest, TheClrPictureCarriesItsHint) {
    // A standalone panel over a fresh model at its design size, so the hints are tested without
    // the main window.
    PanelModel model;
    PeerStationPanel panel(model);
    panel.resize(PeerStationPanel::kDesign);
    panel.show();
    // Sends a tooltip help event at a point and returns the text the tooltip then shows, which is
    // empty when nothing was shown.
    const auto hintAt = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, panel.mapToGlobal(at));
        QApplication::sendEvent(&panel, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(hintAt(QPoint(20, 100)), QString()) << "the display has no hint";
    EXPECT_EQ(hintAt(panel.clrRect().center()),
              QStringLiteral("Drücken Sie CLR um\nRufeingang zu bestätigen\noder Controller "
                             "zurück-\nzusetzen."));
}

// For three sizes and both positions of the switch, the captions EIN and AUS must fit the rocker
// with 4 pixels to spare in width and in height.
TEST_F(ShellTest, SwitchedOffTheRockerHoldsItsCaption) {
    openWorkspace();
    auto* power = window->powerSwitch();
    for (const QSize size : {QSize(40, 74), QSize(30, 50), QSize(60, 120)}) {
        power->resize(size);
        for (const bool on : {true, false}) {
            power->setChecked(on);
            const QFontMetricsF fm(power->captionFont());
            const QRectF rocker = power->rockerRect();
            for (const char* caption : {"EIN", "AUS"})
                EXPECT_LE(fm.horizontalAdvance(QString::fromLatin1(caption)), rocker.width() - 4)
                    << caption << " in " << size.width() << "x" << size.height();
            EXPECT_LE(fm.height(), rocker.height() - 4);
        }
    }
}

// installGermanQtTexts reports whether Qt's German translations could be installed; without them
// the test stops with the package named.
TEST(QtTextsTest, StandardButtonsSpeakGerman) {
    ASSERT_TRUE(installGermanQtTexts(*QCoreApplication::instance()))
        << "Qt's German translations are missing (qt6-translations-l10n)";
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brelvox"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Ampersands are removed first, since a translation may carry a mnemonic in any place.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Nein");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Abbrechen");
}

// The same missing tone file asked for twice gives one information message and no error, so the
// second attempt stays silent.
TEST(QtServicesTest, AMissingKeyToneFallsBackAndIsReportedOnce) {
    RecordingDialogs dialogs;
    QtServices services(dialogs);
    services.playWave("/nonexistent/P1.wav");
    services.playWave("/nonexistent/P1.wav");
    EXPECT_EQ(dialogs.infos.size(), 1);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST(AudioModuleTest, TheSoundModuleIsLoadedOnlyFromItsOwnFileByItsFullPath) {
    // An empty name, a bare file name, a path that does not exist and a library of the wrong kind
    // must all be refused, so the module is opened only from its own full path.
    for (const QString& file : {QString(), QStringLiteral("brelvox_audio.so"),
                                QStringLiteral("/nonexistent/brelvox_audio.so"),
                                QStringLiteral(FAKE_MODULE_WITHOUT_EXPORT)}) {
        SCOPED_TRACE(file.toStdString());
        audio::setModuleFile(file);
        EXPECT_FALSE(audio::open()) << "no sound rather than someone else's code";
    }
    audio::setModuleFile(QStringLiteral(BRELVOX_AUDIO_MODULE));
    const auto output = audio::open();
    // Only the module named by BRELVOX_AUDIO_MODULE opens.
    ASSERT_TRUE(output);
    // With or without a sound output here, a tone starts or is refused at once.
    const QByteArray samples(2205 * 2, '\0');
    // 4410 zero bytes at 22050 per second; the start must say NoOutput exactly when the module has
    // no output, with or without a sound device here.
    const auto start = output->playSamples(samples, 22050, nullptr);
    EXPECT_EQ(start == AudioOutput::Start::NoOutput, !output->hasOutput());
    output->stopSamples();
    EXPECT_FALSE(output->playingSamples());

    // The window's sounds go through it, and a missing key tone is still
    // reported once.
    RecordingDialogs dialogs;
    QtServices services(dialogs);
    services.sound(1500, 70);
    services.playWave("/nonexistent/P1.wav");
    services.playWave("/nonexistent/P1.wav");
    services.noSound();
    EXPECT_EQ(dialogs.infos.size(), 1);
    // The module file is cleared again so that later tests begin with no module set.
    audio::setModuleFile({});
}

// With the key tone file removed and key beeps on through the sound card, each key press still has
// to attempt the tone.
TEST_F(ShellTest, KeysGoOnWhenTheKeyToneFileIsMissing) {
    std::filesystem::remove(dir / "P1.wav");
    openWorkspace();
    controller().state.KeyBeep = true;
    controller().state.SoundCard = true;
    // D7, Rst, D8 go through the host as a user's presses would; the last one has to open the
    // own-id menu.
    window->host().press(Key::D7);
    window->host().press(Key::Rst);
    window->host().press(Key::D8);
    EXPECT_TRUE(controller().state.OwnIdMenu) << "the key did its work";
    EXPECT_EQ(dialogs.infos.size(), 1) << "the missing file is mentioned once";
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// --- one instance ---------------------------------------------------------------

TEST(SingleInstanceTest, ASecondStartActivatesTheFirstAndEnds) {
    // The process id in the name keeps test runs on the same machine from meeting each other.
    const QString name = QStringLiteral("brelvox-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    QSignalSpy activated(&first, &SingleInstance::activateRequested);

    SingleInstance sameProcess(name);
    // A second claim in the same process finds the first, asks it to activate, and reports
    // Activated; the first emits exactly one activation.
    EXPECT_EQ(sameProcess.claim(), SingleInstance::Claim::Activated);
    EXPECT_EQ(activated.count(), 1) << "told once, it answered once";

    QProcess second;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BRELVOX_INSTANCE_NAME"), name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    // The real program started with the same instance name has to find this process's first
    // instance, ask it to activate and end with code 0.
    second.start(QStringLiteral(BRELVOX_EXE), {});
    // The first instance answers inside this process's event loop.
    QElapsedTimer t;
    t.start();
    // Polling with qWait for up to 15 seconds keeps this process's event loop running, and the
    // first instance can answer only from there.
    while (second.state() != QProcess::NotRunning && t.elapsed() < 15000)
        QTest::qWait(20);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_GE(activated.count(), 2);
}

// An environment variable set for the scope of a test.
class EnvironmentVariable {
public:
    // Sets the variable at once and remembers whether it existed and its old value; the name is
    // kept as a pointer, so it must outlive the object, as the string literals used here do.
    EnvironmentVariable(const char* name, const std::string& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, QByteArray::fromStdString(value));
    }
    // Puts the old value back, or removes a variable that did not exist before.
    ~EnvironmentVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(SingleInstanceTest, TheNameLivesInAFolderOfTheUsersOwn) {
    TempDir shared;  // plays the temporary folder every user writes into
    TempDir runtime; // made by mkdtemp: the user's own, 0700
    EnvironmentVariable tmp("TMPDIR", shared.str());
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", runtime.str());
    // A runtime folder open only to its owner is taken as it is.
    EXPECT_EQ(SingleInstance::privateFolder(), QString::fromStdString(runtime.str()));

    // A runtime folder others may enter is passed over for a folder of our own.
    ::chmod(runtime.str().c_str(), 0777);
    // With the runtime folder open to everyone, the fallback is brelvox-<uid> inside TMPDIR,
    // created as a real folder with mode 0700 and owned by the user.
    const auto own = shared / ("brelvox-" + std::to_string(::getuid()));
    EXPECT_EQ(SingleInstance::privateFolder(), QString::fromStdString(own.string()));
    struct stat st {};
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());

    // A folder of that name that others may enter, or a link, is not ours.
    ::chmod(own.c_str(), 0777);
    // Once that folder is opened to everyone, no folder is returned at all.
    EXPECT_TRUE(SingleInstance::privateFolder().isEmpty());
    std::filesystem::remove(own);
    ::chmod(runtime.str().c_str(), 0700);
    // The runtime folder is closed again to 0700, so the link points at a proper folder; it is
    // refused all the same because it is a link.
    std::filesystem::create_directory_symlink(runtime.path(), own);
    // XDG_RUNTIME_DIR is removed so only the TMPDIR route remains; the xdg guard puts the old
    // value back at the end of the test.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(SingleInstance::privateFolder().isEmpty());
}

TEST(SingleInstanceTest, ANameHeldByAnotherProgramDoesNotStopTheStart) {
    TempDir runtime;
    const QString name = QStringLiteral("brelvox-squatter");
    // Something that takes the connection and never answers as we do.
    QLocalServer squatter;
    // A foreign server listens on the program's socket path and never answers the way the program
    // expects.
    ASSERT_TRUE(squatter.listen(QString::fromStdString((runtime / name.toStdString()).string())));

    QProcess program;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.str()));
    env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(runtime.str()));
    env.insert(QStringLiteral("BRELVOX_INSTANCE_NAME"), name);
    // BRELVOX_EXIT_WHEN_SHOWN makes the program end by itself once its window is shown, so it ends
    // with code 0 if it started at all.
    env.insert(QStringLiteral("BRELVOX_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRELVOX_EXE), {});
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    // The program's standard error must contain "startet trotzdem", showing it noticed the foreign
    // holder and started anyway.
    EXPECT_TRUE(said.contains(QStringLiteral("startet trotzdem"))) << said.toStdString();
}

TEST(SingleInstanceTest, AStartWaitsForTheLockOfAnotherStart) {
    TempDir runtime;
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", runtime.str());
    const QString name = QStringLiteral("brelvox-lock-test");
    // Another start in the middle of its claim holds the lock for a while.
    const auto lockPath = runtime / (name.toStdString() + ".lock");
    // Holds an exclusive flock on the lock file, as another start in the middle of its claim
    // would.
    const int held = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> released = false;
    std::thread other([held, &released] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        // The flag is set before the descriptor closes, so a claim that returns must already see
        // it true.
        released = true;
        ::close(held); // its claim ends
    });
    SingleInstance instance(name);
    EXPECT_EQ(instance.claim(), SingleInstance::Claim::First);
    EXPECT_TRUE(released) << "it waited for the lock";
    other.join();
    // When the claim ends, the lock file is removed as well.
    EXPECT_FALSE(std::filesystem::exists(lockPath)) << "the lock file goes with the lock";
}

TEST(SingleInstanceTest, OnlyTheFixedMessageActivates) {
    const QString name =
        QStringLiteral("brelvox-test-msg-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    QSignalSpy activated(&first, &SingleInstance::activateRequested);
    QLocalSocket socket;
    // Connects directly to the first instance's socket in the private folder, without using
    // SingleInstance.
    socket.connectToServer(QDir(SingleInstance::privateFolder()).filePath(name));
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write("shutdown\n");
    socket.flush();
    // Any other text is ignored: no activation arrives within half a second.
    EXPECT_FALSE(activated.wait(500));
}

TEST(SingleInstanceTest, TheNameIsTheUsersOnlyAndGoesWithTheProgram) {
    TempDir dir;
    const auto path = dir / "brelvox-own";
    // A crashed program left its name behind.
    const int crashed = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string where = path.string();
    // The path must fit sun_path; memcpy copies no terminator, the zeroed address{} supplies it.
    ASSERT_LT(where.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, where.c_str(), where.size());
    ASSERT_EQ(::bind(crashed, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(crashed);
    {
        SingleInstance first(QString::fromStdString(path.string()));
        // The leftover file does not stop the claim; on failure problem() explains why.
        ASSERT_EQ(first.claim(), SingleInstance::Claim::First) << first.problem().toStdString();
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        // The new socket file belongs to the effective user and can be opened only by them, mode
        // 0600.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(st.st_uid, ::geteuid());
    }
    // symlink_status also catches a dangling link, so nothing at all of that name may remain after
    // the instance goes.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
}

TEST(SingleInstanceTest, ANameTooLongForASocketIsRefusedNotCut) {
    TempDir dir;
    // The name alone is as long as sun_path, so the full path with the folder in front cannot fit.
    const std::string name(sizeof(sockaddr_un::sun_path), 'n');
    SingleInstance instance(QString::fromStdString((dir / name).string()));
    EXPECT_EQ(instance.claim(), SingleInstance::Claim::Unguarded);
    EXPECT_TRUE(instance.problem().contains(QStringLiteral("zu lang")))
        << instance.problem().toStdString();
    // The folder stays empty: no shortened name was created in place of the full one.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no file under a shorter name";
}

} // namespace
} // namespace brelvox::test

int main(int argc, char** argv) {
    // The window tests draw offscreen, also when the test list is collected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication exists before any test is registered or run, because the tests create widgets.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
