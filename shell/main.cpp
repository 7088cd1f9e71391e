#include "AboutBox.h"
#include "AudioOutput.h"
#include "EnglishWindow.h"
#include "LearnerResultsLocation.h"
#include "MainWindow.h"
#include "PowerSwitch.h"
#include "ProgramPaths.h"
#include "ProgressWindow.h"
#include "SingleInstance.h"
#include "StartupTimes.h"
#include "UserDialogs.h"
#include "VocabularyWindow.h"

#include "ConfigDialog.h"
#include "ControllerHost.h"
#include "ExerciseBar.h"
#include "GuidanceWindow.h"
#include "SolutionScenarios.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// While the workspace is shown: the guidance list of the safety call beside
// the controller, as "2-guidance.png"; closed again before the next picture.
// On the open multiple-choice sheet: the question with the longest area
// name, as "6-choice-sheet.png"; then the sheet is left with Esc and "Ja",
// back to the exam window.
template <typename Grab> void grabChoiceSheet(Grab grab) {
    QWidget* sheet = QApplication::activeModalWidget();
    auto* forward = sheet ? sheet->findChild<QPushButton*>(QStringLiteral("Forward")) : nullptr;
    auto* back = sheet ? sheet->findChild<QPushButton*>(QStringLiteral("Back")) : nullptr;
    auto* area = sheet ? sheet->findChild<QLabel*>(QStringLiteral("LabelArea")) : nullptr;
    if (!forward || !back || !area) return;
    int at = 0, longest = 0, steps = 0;
    qsizetype length = area->text().size();
    while (forward->isEnabled()) {
        forward->click();
        ++at;
        if (area->text().size() > length) {
            length = area->text().size();
            longest = at;
        }
    }
    for (steps = at - longest; steps > 0; --steps)
        back->click();
    QApplication::processEvents();
    grab(QStringLiteral("6-choice-sheet.png"));
    QTimer::singleShot(700, sheet, [grab] {
        grab(QStringLiteral("6-choice-leave.png"));
        if (QWidget* ask = QApplication::activeModalWidget())
            for (auto* b : ask->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Ja")) b->click();
    });
    sheet->close();
}

template <typename Grab> void scheduleGuidanceScreenshot(brelvox::MainWindow& window, Grab grab) {
    QTimer::singleShot(2600, &window, [&window] {
        auto& host = window.host();
        const auto* item = brelvox::findSolutionItem("Sicherheitsruf");
        host.run([&] { item->run(host.controller()); });
    });
    QTimer::singleShot(3400, &window, [&window, grab] {
        grab(QStringLiteral("2-guidance.png"));
        if (auto* guidance = window.guidanceWindow()) guidance->close();
    });
}

// --screenshots DIR: shows the start screen, the workspace, a guidance list,
// the exercise bar, the configuration dialog, a distress alert, the exam
// questions, the vocabulary trainer, the English exercises and the device
// switched off one after the other, saves each as a PNG, and ends.
// Used to look at the program as a learner sees it.
void scheduleScreenshots(brelvox::MainWindow& window, const QString& dir) {
    auto grab = [dir](const QString& name) {
        QScreen* screen = QGuiApplication::primaryScreen();
        screen->grabWindow(0).save(QDir(dir).filePath(name));
    };
    scheduleGuidanceScreenshot(window, grab);
    QTimer::singleShot(1500, &window, [&window, grab] {
        grab(QStringLiteral("1-start.png"));
        window.TBtn1Click();
        QTimer::singleShot(2500, &window, [&window, grab] {
            grab(QStringLiteral("2-workspace.png"));
            // A task on the exercise bar, drawn before the next picture.
            window.exerciseBar()->FRGButClick();
            QApplication::processEvents();
            grab(QStringLiteral("2-exercise.png"));
            auto* dialog = new brelvox::ConfigDialog(window.host().controller(), &window);
            dialog->show();
            QTimer::singleShot(1000, &window, [&window, dialog, grab] {
                grab(QStringLiteral("3-configuration.png"));
                dialog->close();
                // A quick distress alert, until the peer station shows it.
                auto& host = window.host();
                host.press(brelvox::Key::Sos);
                QTimer::singleShot(2300, &window, [&window, grab] {
                    auto& h = window.host();
                    h.press(brelvox::Key::Sos);
                    h.press(brelvox::Key::Ent);
                    QTimer::singleShot(1000, &window,
                                       [grab] { grab(QStringLiteral("4-transmitting.png")); });
                    QTimer::singleShot(4200, &window, [&window, grab] {
                        grab(QStringLiteral("5-peer-station.png"));
                        // The exam questions, loaded the way a learner opens
                        // them; the call returns once their window is closed.
                        QTimer::singleShot(2500, &window, [grab] {
                            grab(QStringLiteral("6-exam-questions.png"));
                            QWidget* exam = QApplication::activeModalWidget();
                            if (!exam) return;
                            if (auto* sheetButton =
                                    exam->findChild<QPushButton*>(QStringLiteral("MCPruef"));
                                sheetButton && sheetButton->isVisible()) {
                                QTimer::singleShot(1500, exam, [grab] { grabChoiceSheet(grab); });
                                sheetButton->click(); // returns when the sheet is left
                            }
                            exam->close();
                        });
                        window.Prfungsfragen1Click();
                        window.Vocabeltrainer1Click();
                        QTimer::singleShot(1500, &window, [&window, grab] {
                            grab(QStringLiteral("7-vocabulary.png"));
                            for (QWidget* w : QApplication::topLevelWidgets())
                                if (w->objectName() == QLatin1String("TFormABC") && w->isVisible())
                                    w->close();
                            window.Englisch1Click();
                            QTimer::singleShot(1500, &window, [&window, grab] {
                                grab(QStringLiteral("8-english.png"));
                                // Back on the workspace, the device switched off.
                                for (QWidget* w : QApplication::topLevelWidgets())
                                    if (w != &window && w->isVisible()) w->close();
                                window.TBtn1Click();
                                window.powerSwitch()->click();
                                QTimer::singleShot(1000, &window, [grab] {
                                    grab(QStringLiteral("9-power-off.png"));
                                    QCoreApplication::exit(0);
                                });
                            });
                        });
                    });
                });
            });
        });
    });
}

} // namespace

int main(int argc, char** argv) {
    brelvox::startup_times::begin();
    QApplication app(argc, argv);
    // The program ends through its own question ("Programm wirklich
    // verlassen?") only: while a trainer or the exam module is open the main
    // window is hidden, and the closing of any of their windows or dialogs
    // must not look like the end of the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    brelvox::startup_times::mark("application");
    QApplication::setApplicationName(QStringLiteral("Brelvox"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    // Lets the desktop match the windows to the installed desktop entry (and its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.morvane.brelvox"));
    brelvox::installGermanQtTexts(app);

    brelvox::SingleInstance instance(brelvox::SingleInstance::defaultName());
    const auto claim = instance.claim();
    if (claim == brelvox::SingleInstance::Claim::Activated) return 0;
    brelvox::startup_times::mark("single instance");

    // Where the program files are and where the learner's files live follows
    // from where the executable lies (a build folder or an installation). A
    // first start copies the shipped learner's files into place; should that
    // fail, the first write into the folder reports it, naming the file.
    const auto paths = brelvox::ProgramPaths::locate(QCoreApplication::applicationDirPath());
    const QStringList notCopied = paths.provideLearnerFiles();
    brelvox::audio::setModuleFile(paths.audioModuleFile);
    brelvox::MessageBoxDialogs dialogs;
    brelvox::startup_times::mark("learner files");
    brelvox::MainWindow window(paths, dialogs);
    brelvox::startup_times::mark("main window");
    const auto vocabularyFactory = [](const QString& dir, std::function<void()> onClosed) {
        auto* trainer = new brelvox::TFormABC(dir, std::move(onClosed));
        trainer->setResultsFile(brelvox::learnerResultsPath());
        trainer->setInformationBox([trainer] {
            brelvox::AboutBox box(trainer);
            box.exec();
        });
        return trainer;
    };
    const auto englishFactory = [](const QString& dir, std::function<void()> onClosed) {
        auto* english = new brelvox::english::EnglishWindow(dir, std::move(onClosed));
        english->setInformationBox([english] {
            brelvox::AboutBox box(english);
            box.exec();
        });
        return english;
    };
    window.setTrainerFactory(vocabularyFactory);
    window.setEnglishFactory(englishFactory);
    // "Üben" in "Mein Lernstand" opens the window the item is practised in,
    // with the due items of its part first: the vocabulary trainer asks the
    // due pairs, the exercise series draws the due DSC tasks, the English
    // exercises give the due texts or names at "Neue Aufgabe". The exam
    // questions open as they are, the due list naming what to take.
    window.setProgressFactory([&window, vocabularyFactory,
                               englishFactory](const QString& dir, std::function<void()> onClosed) {
        auto* progress =
            new brelvox::ProgressWindow(brelvox::learnerResultsPath(), dir, std::move(onClosed));
        progress->setPractise([&window, progress, vocabularyFactory, englishFactory](
                                  const std::vector<brelvox::progress::ItemState>& items) {
            using brelvox::progress::Part;
            std::vector<int> numbers;
            std::vector<std::string> names;
            for (const auto& item : items) {
                numbers.push_back(std::atoi(item.item.c_str()));
                names.push_back(item.item);
            }
            const Part part = items.front().part;
            progress->close();
            QTimer::singleShot(
                0, &window, [&window, part, numbers, names, vocabularyFactory, englishFactory] {
                    switch (part) {
                    case Part::Vocabulary:
                        window.openTrainer(
                            [vocabularyFactory, numbers](const QString& d,
                                                         std::function<void()> closed) {
                                auto* trainer = vocabularyFactory(d, std::move(closed));
                                trainer->setPicker(brelvox::duePairsFirst(numbers));
                                return trainer;
                            },
                            QStringLiteral("Der Vokabeltrainer ist nicht verfügbar."));
                        break;
                    case Part::Dsc:
                        window.practiseDscTasks(numbers);
                        break;
                    case Part::Choice:
                        window.Prfungsfragen1Click();
                        break;
                    case Part::Dictation:
                    case Part::Translation:
                    case Part::Spelling:
                        window.openTrainer(
                            [englishFactory, names](const QString& d,
                                                    std::function<void()> closed) {
                                auto* english = englishFactory(d, std::move(closed));
                                english->practise(names);
                                return english;
                            },
                            QStringLiteral("Die Englisch-Übungen sind nicht verfügbar."));
                        break;
                    }
                });
        });
        return progress;
    });
    QObject::connect(&window, &brelvox::MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &brelvox::SingleInstance::activateRequested, &window,
                     &brelvox::MainWindow::activateFromOutside);
    // Without a window manager (a kiosk, a test display) nobody maximises the
    // window for us, so it starts at the full available size anyway.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    brelvox::startup_times::mark("shown");
    if (claim == brelvox::SingleInstance::Claim::Unguarded) {
        // Something else holds the name: better a second program than none.
        const QString notice =
            QStringLiteral("Brelvox kann nicht prüfen, ob es schon läuft: %1\n"
                           "Das Programm startet trotzdem. Ein zweites Programm, das gleichzeitig "
                           "läuft, speichert nichts in der Datei \"cdu.ini\".")
                .arg(instance.problem());
        qWarning("%s", qUtf8Printable(notice));
        QTimer::singleShot(0, &window, [&window, &dialogs, notice] {
            dialogs.information(&window, QStringLiteral("Brelvox"), notice);
        });
    }
    if (const QString moved = paths.moveNotice(); !moved.isEmpty()) {
        // The learner's state changes its file: said once, naming both.
        const QString notice =
            notCopied.isEmpty() ? moved
                                : moved + QStringLiteral("\n\nNicht übernommen werden konnte: ") +
                                      notCopied.join(QStringLiteral(", "));
        QTimer::singleShot(0, &window, [&window, &dialogs, notice] {
            dialogs.information(&window, QStringLiteral("Brelvox"), notice);
        });
    }
    if (window.host().stateHeldElsewhere()) {
        // A stopped first window, or the simulator on the same folder: two
        // writers would each replace the file and lose the other's changes.
        const QString notice =
            QStringLiteral("Ein anderes Brelvox-Programm schreibt schon in die Datei \"%1\".\n"
                           "Dieses Fenster speichert nichts: Ihre Eingaben gelten nur, bis Sie "
                           "es schließen. Schließen Sie eines der beiden Programme.")
                .arg(paths.file(QStringLiteral("cdu.ini")));
        qWarning("%s", qUtf8Printable(notice));
        QTimer::singleShot(0, &window, [&window, &dialogs, notice] {
            dialogs.information(&window, QStringLiteral("Brelvox"), notice);
        });
    }
    // For the start-up benchmark: end once the first window has been shown.
    if (qEnvironmentVariableIsSet("BRELVOX_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [] {
            QTimer::singleShot(0, qApp, [] {
                brelvox::startup_times::mark("exit");
                QCoreApplication::exit(0);
            });
        });
    // For the benchmark of "DSC - Controller": once the start screen is up,
    // click it, paint the workspace and print how long that took.
    if (qEnvironmentVariableIsSet("BRELVOX_MEASURE_CONTROLLER"))
        QTimer::singleShot(0, &app, [&window] {
            QTimer::singleShot(0, &window, [&window] {
                QElapsedTimer t;
                t.start();
                window.TBtn1Click();
                window.repaint();
                std::printf("controller shown %.3f ms\n", double(t.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
    const QStringList args = QCoreApplication::arguments();
    if (const auto i = args.indexOf(QStringLiteral("--screenshots")); i > 0 && i + 1 < args.size())
        scheduleScreenshots(window, args[i + 1]);
    return app.exec();
}
