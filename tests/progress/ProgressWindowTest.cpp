/*
 * Drives the progress window over a results file in a temporary directory, as a learner would.
 * Each test starts with the made-up learner's results written and one shipped help page copied
 * into the program folder. open() builds the window with a fixed clock and a practise callback
 * that records what it is handed, and closed counts close callbacks. TearDown deletes the window,
 * closes any help window and runs deferred deletions so nothing outlives the test.
 */
#include "ProgressWindow.h"
#include "HelpWindow.h"
#include "MadeUpLearner.h"
#include "TempDir.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace brelvox {
namespace {

using progress::Learner;
using progress::Part;

class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed append is fatal in SetUp, and googletest then skips the test body.
        for (const auto& r : learner.results)
            ASSERT_TRUE(appendLearnerResult(results(), r));
        // copy_file creates no parent folders, so the help folder is made first.
        std::filesystem::create_directories(dir / "program" / "help");
        std::filesystem::copy_file(test::shippedDataDir() / "help" / "4000.html",
                                   dir / "program" / "help" / "4000.html");
    }
    void TearDown() override {
        // window is a QPointer: if the widget is already gone, data() is null and the delete does
        // nothing.
        delete window.data();
        HelpWindow::closeIfOpen();
        // Runs pending deleteLater requests now, as no event loop runs between tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::filesystem::path results() const { return dir / "learner" / "results.tsv"; }
    void open() {
        window = new ProgressWindow(QString::fromStdString(results().string()),
                                    QString::fromStdString((dir / "program").string()),
                                    [this] { ++closed; });
        // A fixed clock keeps the due counts checked below independent of the day the tests run.
        window->setNow([] { return std::string("2026-05-11 09:00:00"); });
        window->setPractise(
            [this](const std::vector<progress::ItemState>& items) { practised = items; });
        // refresh() follows the clock and the callback so that the first fill uses both.
        window->refresh();
        window->resize(1024, 768);
        window->show();
        QCoreApplication::processEvents();
    }
    // Matches column 0's user-role data over top-level rows and their direct children; an unknown
    // name records a failure and yields nullptr, so callers ASSERT the result.
    QTreeWidgetItem* row(const QString& name) {
        auto* t = window->partsTable();
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            auto* top = t->topLevelItem(i);
            if (top->data(0, Qt::UserRole).toString() == name) return top;
            for (int j = 0; j < top->childCount(); ++j)
                if (top->child(j)->data(0, Qt::UserRole).toString() == name) return top->child(j);
        }
        ADD_FAILURE() << name.toStdString();
        return nullptr;
    }

    test::TempDir dir;
    Learner learner;
    QPointer<ProgressWindow> window;
    std::vector<progress::ItemState> practised;
    int closed = 0;
};

TEST_F(ProgressWindowTest, ShowsEachPartWithItsReadinessAndWhatIsDue) {
    open();
    auto* t = window->partsTable();
    ASSERT_EQ(t->topLevelItemCount(),
              6); // the sheet with its areas, DSC, 2 x English, spelling, vocabulary
    EXPECT_EQ(t->topLevelItem(0)->childCount(), static_cast<int>(progress::questionAreas().size()));
    // Column 1 is the count done, 4 the readiness text and 5 the count due; the choice row's done
    // count is not checked.
    const struct {
        const char* part;
        const char* done;
        const char* readiness;
        const char* due;
    } rows[] = {{"choice", nullptr, "bereit", "1"},    {"dsc", "2", "bereit", "2"},
                {"dictation", "2", "noch üben", "2"},  {"translation", "0", "noch üben", "0"},
                {"spelling", "5", "fast bereit", "5"}, {"vocabulary", "30", "bereit", "30"}};
    for (const auto& r : rows) {
        auto* item = row(QString::fromLatin1(r.part));
        ASSERT_TRUE(item);
        if (r.done) {
            EXPECT_EQ(item->text(1), QString::fromLatin1(r.done)) << r.part;
        }
        EXPECT_EQ(item->text(4), QString::fromUtf8(r.readiness)) << r.part;
        EXPECT_EQ(item->text(5), QString::fromLatin1(r.due)) << r.part;
    }
    // The due list mixes the parts; "Jetzt üben" takes the first and brings
    // the other due items of its part along.
    auto* due = window->dueList();
    // Five different first words among the first five entries shows that the parts are
    // interleaved, not listed one block after another.
    ASSERT_GE(due->count(), 5);
    std::set<QString> kinds;
    for (int i = 0; i < 5; ++i)
        kinds.insert(due->item(i)->text().section(' ', 0, 0));
    EXPECT_EQ(kinds.size(), 5u);
    // Each item handed over must share the first item's part, and the first must carry the title
    // shown at the top of the due list.
    QTest::mouseClick(window->practiseNowButton(), Qt::LeftButton);
    ASSERT_FALSE(practised.empty());
    for (const auto& item : practised)
        EXPECT_EQ(item.part, practised.front().part);
    EXPECT_EQ(ProgressWindow::itemTitle(practised.front()), due->item(0)->text());

    // The schedule lies beside the results, rebuilt at the look.
    EXPECT_TRUE(std::filesystem::exists(dir / "learner" / "schedule.tsv"));

    // Nothing of it wider than the smallest screen the program supports.
    EXPECT_LE(window->minimumSizeHint().width(), 1024);
    // An image is saved only when the environment variable is set, with the first row expanded so
    // that its areas show.
    if (const QByteArray shots = qgetenv("BRELVOX_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(shots));
        window->partsTable()->topLevelItem(0)->setExpanded(true);
        window->grab().save(
            QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("progress-1024x768.png")));
    }

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
}

TEST_F(ProgressWindowTest, ALearnerWithoutResultsIsToldWhatTheWindowWillShow) {
    std::filesystem::remove(results());
    open();
    EXPECT_TRUE(window->findChildren<QLabel*>().size() > 0);
    EXPECT_FALSE(window->practiseNowButton()->isEnabled());
    // With nothing due, one placeholder line is listed and the button is disabled, so the click
    // reaches no callback.
    ASSERT_EQ(window->dueList()->count(), 1);
    EXPECT_EQ(window->dueList()->item(0)->text(), QStringLiteral("Heute ist nichts fällig."));
    QTest::mouseClick(window->practiseNowButton(), Qt::LeftButton);
    EXPECT_TRUE(practised.empty());
}

} // namespace
} // namespace brelvox
