// Times the exam module as the program meets it: the first load of the
// library in a process (its own libraries come in with it), a load of the
// already known library, and a ShowQuenlit call from the call to the first
// question on screen (archive opened, table extracted and read, window
// built). Like the program, this tool links nothing of the module. With
// --grab DIR it also saves pictures of the module's windows for review.
//
//   quenlit_open_timing [--rounds N] [--grab DIR]
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLibrary>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using ShowQuenlitFn = void (*)(void*, const char*);
const QString kModule = QStringLiteral(QUENLIT_MODULE_PATH);

QWidget* examWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmSRCFragen") && w->isVisible()) return w;
    return nullptr;
}

bool questionShown(QWidget* w) {
    auto* q = w ? w->findChild<QTextEdit*>(QStringLiteral("RVFrage")) : nullptr;
    return q && !q->toPlainText().isEmpty();
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.size() == 1)
        std::printf("%-46s %8.2f ms\n", what, ms.front());
    else
        std::printf("%-46s %8.2f ms median, %8.2f ms min (%zu rounds)\n", what, ms[ms.size() / 2],
                    ms.front(), ms.size());
}

double millisecondsSince(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// Calls the loaded module; `step` runs on every turn of its event loop with
// the milliseconds since the call, until it returns true.
void callModule(QLibrary& library, QWidget* host, const QByteArray& dir,
                const std::function<bool(double)>& step) {
    auto show = reinterpret_cast<ShowQuenlitFn>(library.resolve("ShowQuenlit"));
    if (!show) {
        std::fprintf(stderr, "ShowQuenlit not found: %s\n", qPrintable(library.errorString()));
        std::exit(1);
    }
    QElapsedTimer clock;
    QTimer driver;
    bool done = false;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!done) done = step(millisecondsSince(clock));
    });
    driver.start(0);
    clock.start();
    show(host, dir.constData());
}

// Waits for the first question and closes the window; the time it showed.
double openAndClose(QLibrary& library, QWidget* host, const QByteArray& dir) {
    double shown = -1;
    callModule(library, host, dir, [&](double ms) {
        QWidget* w = examWindow();
        if (!questionShown(w)) return false;
        shown = ms;
        w->findChild<QAction*>(QStringLiteral("Beenden1"))->trigger();
        return true;
    });
    return shown;
}

bool saveGrab(QWidget* w, const QString& dir, const char* name) {
    const QString file = QDir(dir).filePath(QLatin1String(name));
    const bool ok = w && w->grab().save(file);
    std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
    return ok;
}

// The window at three sizes, then each dialog of its menus and the help.
void grabWindows(QLibrary& library, QWidget* host, const QByteArray& dir, const QString& out) {
    int stage = 0;
    double stageStart = 0;
    // Dialogs open from a fresh turn of the loop: the driving timer does not
    // fire again while one of its own calls is still running.
    const auto later = [](QWidget* w, const char* action) {
        QTimer::singleShot(
            0, w, [w, action] { w->findChild<QAction*>(QLatin1String(action))->trigger(); });
    };
    callModule(library, host, dir, [&](double ms) {
        QWidget* w = examWindow();
        QWidget* modal = QApplication::activeModalWidget();
        const bool dialog = modal && modal != w;
        if (!w || ms - stageStart < 400) return false; // let each stage settle and paint
        const auto next = [&] {
            ++stage;
            stageStart = ms;
        };
        switch (stage) {
        case 0:
            saveGrab(w, out, "exam-window.png");
            w->showNormal();
            w->resize(1024, 768);
            next();
            break;
        case 1:
            saveGrab(w, out, "exam-window-1024.png");
            w->resize(640, 480);
            next();
            break;
        case 2:
            saveGrab(w, out, "exam-window-640.png");
            w->resize(800, 600);
            later(w, "Einstellungen1");
            next();
            break;
        case 3:
        case 4:
        case 5:
            if (dialog) {
                static const char* const names[] = {"settings.png", "about.png", "contact.png"};
                saveGrab(modal, out, names[stage - 3]);
                modal->close();
                if (stage == 3) later(w, "Uber1");
                if (stage == 4) later(w, "Hotline1");
                if (stage == 5) {
                    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                    QApplication::sendEvent(
                        QApplication::focusWidget() ? QApplication::focusWidget() : w, &f1);
                }
                next();
            }
            break;
        case 6: {
            for (QWidget* c : w->findChildren<QWidget*>(QStringLiteral("HelpWindow")))
                if (c->isVisible()) {
                    saveGrab(c, out, "help.png");
                    c->close();
                }
            // A run: start, an answer, its check.
            w->findChild<QPushButton*>(QStringLiteral("StartB"))->click();
            auto* answer = w->findChild<QTextEdit*>(QStringLiteral("RichView1"));
            answer->setFocus();
            answer->insertPlainText(QStringLiteral("Mit UKW-Kanal 16 und DSC auf Kanal 70"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(answer, &enter);
            next();
            break;
        }
        case 7:
            saveGrab(w, out, "exam-running.png");
            QTimer::singleShot(
                0, w, [w] { w->findChild<QPushButton*>(QStringLiteral("AuswB"))->click(); });
            next();
            break;
        case 8:
            if (dialog) {
                saveGrab(modal, out, "report.png");
                modal->close();
                next();
            }
            break;
        case 9: {
            // Moving on with an answer that was not checked: the warning.
            w->findChild<QPushButton*>(QStringLiteral("NFB"))->click();
            auto* answer = w->findChild<QTextEdit*>(QStringLiteral("RichView1"));
            answer->insertPlainText(QStringLiteral("Ich weiss es nicht genau"));
            w->findChild<QPushButton*>(QStringLiteral("NFB"))->click();
            next();
            break;
        }
        case 10:
            saveGrab(w, out, "exam-warning.png");
            w->findChild<QPushButton*>(QStringLiteral("PAnotCheck"))->click();
            next();
            break;
        default:
            w->findChild<QAction*>(QStringLiteral("Beenden1"))->trigger();
            return true;
        }
        return false;
    });

    // The error path, with no archive in the directory.
    const QTemporaryDir empty;
    callModule(library, host, empty.path().toUtf8(), [&](double) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == examWindow()) return false;
        saveGrab(modal, out, "error-box.png");
        modal->close();
        return true;
    });
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime, settings;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    // Never the learner's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    int rounds = 10;
    QString grab;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds")) rounds = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--grab")) grab = args[i + 1];
    }

    const QTemporaryDir program;
    const QString archive = QDir(program.path()).filePath(QStringLiteral("ZIRIDIVUDDEMO.MDB"));
    QFile::copy(QStringLiteral(QUENLIT_SHIPPED_ARCHIVE), archive);
    QDir(program.path()).mkdir(QStringLiteral("help"));
    QFile::copy(QStringLiteral(QUENLIT_HELP_SOURCE "/3000.html"),
                program.path() + QStringLiteral("/help/3000.html"));
    const QByteArray dir = program.path().toUtf8();
    QMainWindow host;
    host.setWindowTitle(QStringLiteral("Brelvox"));
    host.show();

    QElapsedTimer t;
    t.start();
    QLibrary first(kModule);
    if (!first.load()) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(kModule),
                     qPrintable(first.errorString()));
        return 1;
    }
    const double coldLoad = millisecondsSince(t);
    const double coldShown = openAndClose(first, &host, dir);
    first.unload();

    std::vector<double> warmLoad, shown, whole;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer round;
        round.start();
        QLibrary library(kModule);
        library.load();
        warmLoad.push_back(millisecondsSince(round));
        shown.push_back(openAndClose(library, &host, dir));
        library.unload();
        whole.push_back(millisecondsSince(round));
    }
    std::printf("question catalogue: %lld bytes packed\n",
                static_cast<long long>(QFile(archive).size()));
    report("first load of the library in the process", {coldLoad});
    report("first call: until the first question shows", {coldShown});
    report("later loads (library known to the process)", warmLoad);
    report("later calls: until the first question shows", shown);
    report("later rounds: load, open, close, unload", whole);

    if (!grab.isEmpty()) {
        QDir().mkpath(grab);
        QLibrary library(kModule);
        library.load();
        grabWindows(library, &host, dir, grab);
        library.unload();
    }
    return 0;
}
