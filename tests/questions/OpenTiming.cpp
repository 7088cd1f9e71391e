// Times how long the exam module takes from the call to the first question
// on screen (archive opened, table extracted and read, window built),
// beside a bare load and unload of the library and beside the catalogue
// work alone. With --grab DIR it also saves pictures of the module's
// windows for review.
//
//   quenlit_open_timing [--rounds N] [--grab DIR]
#include "CatalogueKey.h"
#include "Provision.h"
#include "QuestionTable.h"
#include "QuestionTestSupport.h"
#include "mb.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-44s median %8.2f ms   min %8.2f ms   (%zu rounds)\n", what, median(ms),
                ms.empty() ? 0.0 : *std::min_element(ms.begin(), ms.end()), ms.size());
}

// Calls the module; `step` runs on every turn of its event loop with the
// time since the call, until it returns true.
void callModule(QWidget* host, const QByteArray& dir, const std::function<bool(qint64)>& step) {
    QLibrary library(kModule);
    if (!library.load()) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(kModule), qPrintable(library.errorString()));
        std::exit(1);
    }
    auto show = reinterpret_cast<ShowQuenlitFn>(library.resolve("ShowQuenlit"));
    QElapsedTimer clock;
    QTimer driver;
    bool done = false;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!done) done = step(clock.nsecsElapsed() / 1000);
    });
    driver.start(0);
    clock.start();
    show(host, dir.constData());
    driver.stop();
    library.unload();
}

bool saveGrab(QWidget* w, const QString& dir, const char* name) {
    const QString file = QDir(dir).filePath(QLatin1String(name));
    const bool ok = w && w->grab().save(file);
    std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
    return ok;
}

// Opens each dialog of the window from its menu, grabs it and closes it.
void grabWindows(QWidget* host, const QByteArray& dir, const QString& out) {
    int stage = 0;
    qint64 stageStart = 0;
    const auto next = [&](qint64 now) {
        ++stage;
        stageStart = now;
    };
    callModule(host, dir, [&](qint64 us) {
        const qint64 now = us / 1000;
        QWidget* w = examWindow();
        QWidget* modal = QApplication::activeModalWidget();
        if (!w || now - stageStart < 400) return false; // let each stage settle and paint
        switch (stage) {
        case 0: saveGrab(w, out, "exam-window.png"); w->showNormal(); w->resize(1024, 768); next(now); break;
        case 1: saveGrab(w, out, "exam-window-1024.png"); w->resize(640, 480); next(now); break;
        case 2:
            saveGrab(w, out, "exam-window-640.png");
            w->resize(800, 600);
            // Dialogs open from a fresh turn of the loop: this timer does not
            // fire again while one of its own calls is still running.
            QTimer::singleShot(0, w, [w] { w->findChild<QAction*>(QStringLiteral("Einstellungen1"))->trigger(); });
            next(now);
            break;
        case 3:
            if (modal && modal != w) {
                saveGrab(modal, out, "settings.png");
                modal->close();
                QTimer::singleShot(0, w, [w] { w->findChild<QAction*>(QStringLiteral("Uber1"))->trigger(); });
                next(now);
            }
            break;
        case 4:
            if (modal && modal != w) {
                saveGrab(modal, out, "about.png");
                modal->close();
                QTimer::singleShot(0, w, [w] { w->findChild<QAction*>(QStringLiteral("Hotline1"))->trigger(); });
                next(now);
            }
            break;
        case 5:
            if (modal && modal != w) {
                saveGrab(modal, out, "contact.png");
                modal->close();
                QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w, &f1);
                next(now);
            }
            break;
        case 6:
            for (QWidget* c : w->findChildren<QWidget*>(QStringLiteral("HelpWindow")))
                if (c->isVisible()) saveGrab(c, out, "help.png");
            w->findChild<QAction*>(QStringLiteral("Beenden1"))->trigger();
            return true;
        }
        return false;
    });

    // The error path, with no archive in the directory.
    const quenlit::test::TempDir empty;
    callModule(host, empty.path().toUtf8(), [&](qint64) {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && modal != examWindow()) {
            saveGrab(modal, out, "error-box.png");
            modal->close();
            return true;
        }
        return false;
    });

    // The question dialog as the end of a sheet uses it.
    QTimer::singleShot(300, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            saveGrab(modal, out, "question-dialog.png");
            modal->close();
            if (modal->isVisible()) QMetaObject::invokeMethod(modal, "done", Q_ARG(int, 7));
        }
    });
    quenlit::MessageRequest r;
    r.caption = QStringLiteral(" Information");
    r.message = QStringLiteral("Die letzte Frage dieses Fragebogens ist erreicht.\rWie möchten Sie weitermachen?");
    r.style = quenlit::mbYesNo | quenlit::mbIconQuestion;
    r.noBeep = true;
    r.captions.Yes = QStringLiteral("Von Vorne beginnen");
    r.captions.No = QStringLiteral("Ich möchte weiterüben");
    r.captions.Height = 25;
    r.captions.Width = 180;
    quenlit::ShowModalMessage(r);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    quenlit::test::isolateSettings();
    int rounds = 10;
    QString grab;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds")) rounds = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--grab")) grab = args[i + 1];
    }

    const quenlit::test::TempDir program;
    std::filesystem::copy_file(quenlit::test::shippedArchive(), program / quenlit::kArchiveName);
    std::filesystem::copy(quenlit::test::helpSource(), program / "help", std::filesystem::copy_options::recursive);
    const QByteArray dir = program.path().toUtf8();
    QMainWindow host;
    host.setWindowTitle(QStringLiteral("Brelvox"));
    host.show();

    std::vector<double> bare, catalogue, firstQuestion, wholeCall;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        QLibrary library(kModule);
        library.load();
        library.resolve("ShowQuenlit");
        library.unload();
        bare.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < rounds; ++i) {
        const quenlit::test::TempDir root;
        QElapsedTimer t;
        t.start();
        const auto c = quenlit::provisionCatalogue(program / quenlit::kArchiveName,
                                                   QString::fromLatin1(quenlit::kDefaultArchivePassword), root.fs());
        const auto table = quenlit::QuestionTable::open(c.directory());
        (void)table.select(0, false);
        catalogue.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < rounds; ++i) {
        qint64 shown = -1;
        QElapsedTimer t;
        t.start();
        callModule(&host, dir, [&](qint64 us) {
            QWidget* w = examWindow();
            if (!questionShown(w)) return false;
            shown = us;
            w->findChild<QAction*>(QStringLiteral("Beenden1"))->trigger();
            return true;
        });
        wholeCall.push_back(t.nsecsElapsed() / 1e6);
        if (shown >= 0) firstQuestion.push_back(shown / 1000.0);
    }
    std::printf("question catalogue: %lld bytes packed\n",
                static_cast<long long>(std::filesystem::file_size(program / quenlit::kArchiveName)));
    report("bare load + resolve + unload", bare);
    report("archive -> table read -> sheet 1 selected", catalogue);
    report("ShowQuenlit call -> first question shown", firstQuestion);
    report("load + whole call + unload (closed at once)", wholeCall);

    if (!grab.isEmpty()) {
        QDir().mkpath(grab);
        grabWindows(&host, dir, grab);
    }
    return 0;
}
