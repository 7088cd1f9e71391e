// The exercise bar below the controller draws the exercise logic: its
// buttons start, continue and end a series, and the list shows the task in
// the layout and colours of its width.
#include "ExerciseBar.h"
#include "ControllerFixture.h"
#include "ControllerHost.h"
#include "IniFile.h"
#include "MainWindow.h"
#include "SilentDialogs.h"
#include "TextCodec.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

namespace brelvox::test {
namespace {

class ExerciseBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        copyShippedData(dir.path());
        window = std::make_unique<MainWindow>(
            ProgramPaths::oneFolder(QString::fromStdString(dir.str())), dialogs);
    }
    void showAt(int width) {
        window->resize(width, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->TBtn1Click();
        QApplication::processEvents();
        bar = window->exerciseBar();
    }
    QStringList texts() const {
        QStringList out;
        for (int i = 0; i < bar->M3()->count(); ++i)
            out << bar->M3()->item(i)->text();
        return out;
    }
    QString taskLine(int task, int key) {
        return toQt(IniFile((dir / "aufgabe.gms").string())
                        .read(std::to_string(task), std::to_string(key), ""));
    }

    TempDir dir;
    SilentDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    ExerciseBar* bar = nullptr;
};

TEST_F(ExerciseBarTest, ASeriesRunsFromTheButtonsAndEnds) {
    showAt(1024);
    EXPECT_EQ(bar->FRGBut()->text(), QStringLiteral("DSC-Fragen"));
    EXPECT_TRUE(bar->FRGBut()->isEnabled());
    EXPECT_FALSE(bar->EndFrg()->isEnabled());
    EXPECT_FALSE(bar->M3()->isEnabled());

    bar->exercise().seed(3);
    QTest::mouseClick(bar->FRGBut(), Qt::LeftButton);
    EXPECT_EQ(bar->FRGBut()->text(), QStringLiteral("Nächste Frage"));
    EXPECT_TRUE(bar->EndFrg()->isEnabled());
    EXPECT_TRUE(bar->M3()->isEnabled());
    // A wide list: a white spacer line, then the task, title in red.
    const int task = bar->exercise().shownTask();
    ASSERT_GE(task, 1);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral(" "), "     " + taskLine(task, 1),
                                    "     " + taskLine(task, 2), "     " + taskLine(task, 3),
                                    "     " + taskLine(task, 4)}));
    EXPECT_EQ(bar->M3()->item(1)->foreground().color(), QColor(0xc0, 0, 0));
    EXPECT_EQ(bar->M3()->item(2)->foreground().color(), QColor(0, 0, 0xc0));

    QTest::mouseClick(bar->EndFrg(), Qt::LeftButton);
    EXPECT_EQ(bar->FRGBut()->text(), QStringLiteral("DSC-Fragen"));
    EXPECT_FALSE(bar->EndFrg()->isEnabled());
    EXPECT_FALSE(bar->M3()->isEnabled());
    EXPECT_EQ(bar->M3()->count(), 0);
}

TEST_F(ExerciseBarTest, ANarrowListShowsFourLines) {
    showAt(640);
    ASSERT_LT(bar->M3()->width(), ExerciseMode::kWideList);
    QTest::mouseClick(bar->FRGBut(), Qt::LeftButton);
    const int task = bar->exercise().shownTask();
    ASSERT_GE(task, 1);
    EXPECT_EQ(texts(), (QStringList{"  " + taskLine(task, 1), "  " + taskLine(task, 2),
                                    "  " + taskLine(task, 3), "  " + taskLine(task, 4)}));
}

// On a wide list a task takes six lines once a series has been scored: a
// blank line, the four task lines and the score of the series before. At
// 1024 pixels all six are seen whole, none half hidden under the edge.
TEST_F(ExerciseBarTest, AWideListShowsATaskAndTheScoreLineWhole) {
    showAt(1024);
    ASSERT_GE(bar->M3()->width(), ExerciseMode::kWideList);
    EXPECT_GE(bar->M3()->viewport()->height(), 6 * ExerciseBar::kLineHeight);
}

// Keys pressed on the controller, one name or digit string after the other.
void pressKeys(Controller& c, const std::string& keys) {
    std::istringstream in(keys);
    for (std::string k; in >> k;) {
        if (std::isdigit(static_cast<unsigned char>(k.front()))) {
            for (const char d : k)
                c.press(d == '0' ? Key::D0 : static_cast<Key>(static_cast<int>(Key::D1) + d - '1'));
        } else {
            static const std::map<std::string, Key> kKeys = {{"CALL", Key::Call},
                                                             {"ENT", Key::Ent},
                                                             {"NEXT", Key::Next},
                                                             {"CLR", Key::Clr},
                                                             {"RST", Key::Rst}};
            c.press(kKeys.at(k));
        }
    }
    QApplication::processEvents();
}

// The verdict comes by itself when the call goes out, red with what
// differs, and green after the task is tried again right. With
// BRELVOX_SHOT_DIR set, the bar is saved as PNGs to look at.
TEST_F(ExerciseBarTest, TheVerdictShowsUnderTheTask) {
    showAt(1024);
    bar->exercise().setResultsFile(dir.path() / "results.tsv");
    EXPECT_FALSE(bar->checkButton()->isEnabled());
    window->host().run([&] { bar->exercise().showTask(7); });
    bar->refresh();
    EXPECT_TRUE(bar->checkButton()->isEnabled());
    EXPECT_EQ(bar->checkButton()->text(), QStringLiteral("Pr\u00fcfen"));
    const int taskLines = bar->M3()->count();
    auto& c = window->host().controller();
    const std::string selective = "CALL ENT NEXT ENT 211230123 ENT NEXT NEXT NEXT NEXT NEXT NEXT ";
    const auto shot = [&](const char* name) {
        if (const QString folder = qEnvironmentVariable("BRELVOX_SHOT_DIR"); !folder.isEmpty())
            window->grab().save(folder + "/" + name);
    };

    pressKeys(c, selective + "ENT CALL ENT");
    ASSERT_EQ(bar->M3()->count(), taskLines + 1);
    const auto* wrong = bar->M3()->item(taskLines);
    EXPECT_EQ(wrong->text(),
              QStringLiteral("     Erwartet: Kanal 72 \u2013 gesendet: kein Arbeitskanal"));
    EXPECT_EQ(wrong->foreground().color(), QColor(0xc0, 0, 0));
    shot("exercise-verdict-wrong.png");

    pressKeys(c, "RST");
    EXPECT_EQ(bar->M3()->count(), taskLines);
    pressKeys(c, selective + "CLR 72 ENT ENT CALL ENT");
    QTest::mouseClick(bar->checkButton(), Qt::LeftButton);
    ASSERT_EQ(bar->M3()->count(), taskLines + 1);
    const auto* right = bar->M3()->item(taskLines);
    EXPECT_EQ(right->text(), QStringLiteral("     Richtig: Selektivruf, MMSI 211230123, Kanal 72, "
                                            "Priorit\u00e4t routine"));
    EXPECT_EQ(right->foreground().color(), QColor(0, 0x80, 0));
    shot("exercise-verdict-right.png");

    QTest::mouseClick(bar->EndFrg(), Qt::LeftButton);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("0 von 1 Aufgabe beim ersten Versuch richtig")});
    shot("exercise-series-score.png");
}

TEST_F(ExerciseBarTest, TheConfigurationEndsARunningSeries) {
    showAt(1024);
    QTest::mouseClick(bar->FRGBut(), Qt::LeftButton);
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    window->BitBtn3Click();
    EXPECT_EQ(bar->FRGBut()->text(), QStringLiteral("DSC-Fragen"));
    EXPECT_EQ(bar->M3()->count(), 0);
}

} // namespace
} // namespace brelvox::test
