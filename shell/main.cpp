#include "AboutBox.h"
#include "AudioOutput.h"
#include "EnglishWindow.h"
#include "MainWindow.h"
#include "PowerSwitch.h"
#include "ProgramPaths.h"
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
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// While the workspace is shown: the guidance list of the safety call beside
// the controller, as "2-guidance.png"; closed again before the next picture.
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
                            if (QWidget* exam = QApplication::activeModalWidget()) exam->close();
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
    window.setTrainerFactory([](const QString& dir, std::function<void()> onClosed) {
        auto* trainer = new brelvox::TFormABC(dir, std::move(onClosed));
        trainer->setInformationBox([trainer] {
            brelvox::AboutBox box(trainer);
            box.exec();
        });
        return trainer;
    });
    window.setEnglishFactory([](const QString& dir, std::function<void()> onClosed) {
        auto* english = new brelvox::english::EnglishWindow(dir, std::move(onClosed));
        english->setInformationBox([english] {
            brelvox::AboutBox box(english);
            box.exec();
        });
        return english;
    });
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
