// The position choice window answers with the learner's choice, and the
// printer test's page carries its texts when printed to a PDF file.
#include "PositionChoiceWindow.h"
#include "QtServices.h"
#include "SilentDialogs.h"
#include "TempDir.h"
#include "TestPagePrinter.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace brelvox::test {
namespace {

// Answers the modal window that is about to open: picks an item (or leaves
// the preselected one) and clicks OK.
void answerPositionWindow(int item, QStringList* texts, bool* firstPreselected) {
    // The answer is queued before the caller blocks in the modal window, so it runs from that
    // window's own event loop and finds it as the active modal widget; texts and firstPreselected
    // must outlive that call.
    QTimer::singleShot(0, [=] {
        auto* w = qobject_cast<TForm3*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr) << "the position window is shown modally";
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Auswahl zur eigenen Position"));
        for (const auto* l : w->findChildren<QLabel*>())
            texts->push_back(l->text());
        *firstPreselected = w->findChild<QRadioButton*>(QStringLiteral("RG1Item0"))->isChecked();
        // Item 0 is left as preselected, so its round also shows that OK alone answers with the
        // preselection.
        if (item == 1) w->findChild<QRadioButton*>(QStringLiteral("RG1Item1"))->click();
        w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
}

TEST(PositionChoiceWindow, AnswersWithTheChosenItemBothWays) {
    SilentDialogs dialogs;
    QtServices services(dialogs);
    // Each round queues a fresh answer, because a single-shot timer fires only once, inside the
    // next choosePosition call.
    for (const int item : {0, 1}) {
        QStringList texts;
        bool firstPreselected = false;
        answerPositionWindow(item, &texts, &firstPreselected);
        EXPECT_EQ(services.choosePosition(), item);
        EXPECT_TRUE(firstPreselected);
        EXPECT_TRUE(texts.contains(QStringLiteral("Hinweis !")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Bitte wählen Sie jetzt aus.")));
    }
}

QString pdfText(const QString& pdf) {
    QProcess p;
    // With "-" pdftotext writes the text to standard output, and -layout keeps each printed line
    // together.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A run that fails to start or takes over 30 seconds gives an empty text, so the checks below
    // fail and print it.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(TestPage, PrintedToPdfShowsTheTestLineAndTheContactData) {
    TempDir dir;
    const QString pdf = QString::fromStdString((dir.path() / "test.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The page must report success before its file is read.
    ASSERT_TRUE(printTestPageTo(printer));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("<**printer-test**>"))) << text.toStdString();
    for (const QString& line : makerContactLines())
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
}

TEST(TestPage, WithoutAPrinterTheLearnerSavesAPdfOrCancels) {
    // Without a default printer, printTestPage asks the chooser set below for a PDF file instead.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up here";
    SilentDialogs dialogs;
    QtServices services(dialogs);
    TempDir dir;
    const QString pdf = QString::fromStdString((dir.path() / "Testdruck.pdf").string());
    services.setPdfFileChooser([&] { return pdf; });
    // An empty message means the page was saved.
    EXPECT_EQ(services.printTestPage(), "");
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("<**printer-test**>")));

    // An empty path from the chooser is taken as cancelling.
    services.setPdfFileChooser([] { return QString(); });
    EXPECT_EQ(services.printTestPage(), "") << "cancelling is no failure";

    // The folders in this path do not exist, so the file cannot be written.
    services.setPdfFileChooser(
        [&] { return QString::fromStdString((dir.path() / "no/such/dir/x.pdf").string()); });
    EXPECT_NE(services.printTestPage(), "") << "an unwritable file is reported";
}

} // namespace
} // namespace brelvox::test
