// The module as the program uses it: the built library loaded by absolute
// path through QLibrary, ShowQuenlit called with a host window and a
// program directory, the window driven offscreen, the library unloaded,
// and all of it again. This program links nothing of the module.
#include "CatalogueKey.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

using quenlit::test::TempDir;
using ShowQuenlitFn = void (*)(void*, const char*);

const QString kModule = QStringLiteral(QUENLIT_MODULE_PATH);
const char* const kProvisionFailed =
    "Basisdaten des Programms konnten nicht geöffnet werden\n"
    "Programmstart nicht möglich.\nBitte installieren Sie das Programm erneut.";

QWidget* examWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmSRCFragen") && w->isVisible()) return w;
    return nullptr;
}

// Texts taken out of the module's windows are copied: a text the module
// wrote as a literal lives in the module's own memory.
QString own(const QString& s) {
    return QString(s.constData(), s.size());
}

// What the harness saw of one call.
struct Visit {
    QString title;
    QString question;
    QString count;
    QString boxCaption;
    QString boxText;
    bool settingsStored = false;
    bool boxAnswered = false;
};

// Loads the module, calls ShowQuenlit and unloads it. While the call runs,
// a timer answers the error box and, on a normal start, reads the first
// question and chooses "Beenden".
Visit callModule(QWidget* host, const char* programDir) {
    Visit v;
    QLibrary library(kModule);
    EXPECT_TRUE(library.load()) << library.errorString().toStdString();
    auto show = reinterpret_cast<ShowQuenlitFn>(library.resolve("ShowQuenlit"));
    EXPECT_NE(show, nullptr);
    if (!show) return v;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            v.boxCaption = own(box->windowTitle());
            v.boxText = own(box->text());
            box->buttons().front()->click();
            v.boxAnswered = true;
            return;
        }
        if (QWidget* settings = QApplication::activeModalWidget();
            settings && settings->objectName() == QLatin1String("SRCconfig")) {
            settings->findChild<QPushButton*>(QStringLiteral("ConfOK"))
                ->click(); // the module writes settings
            v.settingsStored = true;
            return;
        }
        QWidget* w = examWindow();
        if (!w || v.boxAnswered) return; // after an error the window closes itself
        auto* question = w->findChild<QTextEdit*>(QStringLiteral("RVFrage"));
        if (!question || question->toPlainText().isEmpty()) return;
        if (v.title.isEmpty()) {
            v.title = own(w->windowTitle());
            v.question = own(question->toPlainText());
            v.count = own(w->findChild<QLabel*>(QStringLiteral("Label11"))->text());
            // From a fresh turn of the loop: this timer does not fire while
            // one of its own calls runs.
            QTimer::singleShot(
                0, w, [w] { w->findChild<QAction*>(QStringLiteral("Einstellungen1"))->trigger(); });
        } else if (v.settingsStored) {
            w->findChild<QAction*>(QStringLiteral("Beenden1"))->trigger();
        }
    });
    driver.start(10);
    const auto windowsBefore = QApplication::allWidgets().size();
    show(host, programDir);
    EXPECT_EQ(QApplication::allWidgets().size(), windowsBefore)
        << "widgets of the module outlived the call";
    driver.stop();
    EXPECT_EQ(examWindow(), nullptr);
    EXPECT_TRUE(library.unload());
    EXPECT_FALSE(library.isLoaded());
    return v;
}

class ModuleHarness : public ::testing::Test {
protected:
    void SetUp() override {
        quenlit::test::clearSettings();
        qputenv("TMPDIR", temp.path().toUtf8()); // where the module's private directory goes
        host.setWindowTitle(QStringLiteral("Brelvox"));
        host.show();
    }
    void TearDown() override { qunsetenv("TMPDIR"); }

    void expectHostAlive() {
        // The host goes on as after any call: its window and its timers work.
        bool ticked = false;
        QTimer::singleShot(0, &host, [&] { ticked = true; });
        QCoreApplication::processEvents();
        EXPECT_TRUE(ticked);
        EXPECT_TRUE(host.isVisible());
        // Qt keeps settings, fonts and texts in caches of its own; the host
        // reaches them again after the call.
        const QSettings settings(QStringLiteral("Morvane"), QStringLiteral("SRC"));
        EXPECT_FALSE(
            settings.value(QStringLiteral("WEnde")).toString().startsWith(QLatin1Char('x')));
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        doc.setHtml(QStringLiteral("<p>Kanal <b>16</b></p>"));
        QImage image(200, 60, QImage::Format_ARGB32);
        QPainter painter(&image);
        doc.drawContents(&painter);
        host.grab();
        for (const auto& name : quenlit::test::entriesOf(temp.fs()))
            EXPECT_NE(name.rfind("quenlit-", 0), 0u)
                << "private catalogue directory left behind: " << name;
    }

    TempDir temp;
    QMainWindow host;
};

TEST_F(ModuleHarness, ExportsOnlyShowQuenlit) {
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), kModule});
    ASSERT_TRUE(nm.waitForFinished(30000));
    if (nm.exitCode() != 0) GTEST_SKIP() << "nm is not available";
    QStringList symbols;
    // A lower-case type other than u, v and w is a local symbol: it can sit in
    // the dynamic table (the sanitizer build puts some there) but nobody can
    // bind to it, so only the others count as exports.
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n'))
        if (const auto fields = line.simplified().split(' '); fields.size() == 3) {
            const char type = fields[1].isEmpty() ? '?' : fields[1].front();
            const bool local =
                type >= 'a' && type <= 'z' && type != 'u' && type != 'v' && type != 'w';
            if (!local) symbols << QString::fromUtf8(fields[2]);
        }
    EXPECT_EQ(symbols, QStringList{QStringLiteral("ShowQuenlit")});
}

TEST_F(ModuleHarness, ShippedCatalogueOpensTwiceInARow) {
    for (int round = 1; round <= 2; ++round) {
        const TempDir program;
        std::filesystem::copy_file(quenlit::test::shippedArchive(),
                                   program / quenlit::kArchiveName);
        const auto before = quenlit::test::entriesOf(program.fs());
        const Visit v = callModule(&host, program.path().toUtf8().constData());
        EXPECT_TRUE(v.boxCaption.isEmpty()) << "round " << round << ": " << v.boxText.toStdString();
        EXPECT_TRUE(v.title.startsWith(QStringLiteral("Fragenkatalog Mobiler Seefunkdienst")))
            << round;
        EXPECT_FALSE(v.question.isEmpty()) << round;
        EXPECT_TRUE(v.count.startsWith(QStringLiteral("Anzahl der Fragen "))) << round;
        EXPECT_TRUE(v.settingsStored) << round;
        EXPECT_EQ(quenlit::test::entriesOf(program.fs()), before) << round;
        expectHostAlive();
    }
}

TEST_F(ModuleHarness, ErrorsShowTheMessageAndTheWindowClosesItself) {
    const std::string shipped = quenlit::test::readBytes(quenlit::test::shippedArchive());
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& archive)> make;
        bool nullDirectory = false;
    };
    const Case cases[] = {
        {"missing archive", [](const std::filesystem::path&) {}},
        {"wrong password",
         [](const std::filesystem::path& a) {
             quenlit::test::writeCatalogueArchive(
                 a, {quenlit::catalogueRecord(quenlit::test::question(1, 1, 3))},
                 QStringLiteral("nicht das Kennwort"));
         }},
        {"corrupt archive",
         [&](const std::filesystem::path& a) {
             std::string bytes = shipped;
             bytes[100] = static_cast<char>(bytes[100] ^ 0x55);
             quenlit::test::writeBytes(a, bytes);
         }},
        {"entry climbing out",
         [](const std::filesystem::path& a) {
             auto entries = quenlit::test::catalogueEntries(
                 {quenlit::catalogueRecord(quenlit::test::question(1, 1, 3))});
             entries.push_back(entries[0]);
             entries.back().name = "../ZIRIDIVUD.dbf";
             quenlit::writeArchive(a, entries,
                                   QString::fromLatin1(quenlit::kDefaultArchivePassword));
         }},
        {"null program directory",
         [&](const std::filesystem::path& a) { quenlit::test::writeBytes(a, shipped); }, true},
    };
    for (const auto& c : cases) {
        const TempDir program;
        c.make(program / quenlit::kArchiveName);
        const auto before = quenlit::test::entriesOf(program.fs());
        const QByteArray dir = program.path().toUtf8();
        const Visit v = callModule(&host, c.nullDirectory ? nullptr : dir.constData());
        EXPECT_EQ(v.boxCaption, QStringLiteral("Programmfehler")) << c.what;
        EXPECT_EQ(v.boxText, QString::fromUtf8(kProvisionFailed)) << c.what;
        EXPECT_TRUE(v.title.isEmpty()) << c.what << ": a question was shown";
        // Nobody closes the window here: the call returns because the
        // window closed itself. Its one second is checked on virtual time
        // in the window's own tests.
        EXPECT_TRUE(v.boxAnswered) << c.what;
        EXPECT_EQ(quenlit::test::entriesOf(program.fs()), before) << c.what;
        expectHostAlive();
    }
}

} // namespace
