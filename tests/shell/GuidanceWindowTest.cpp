// The guidance window shows the list of the topic a menu item asks for,
// beside the controller and in the lines' colours; the tool bar's buttons
// close it before their menus and dialogs open.
#include "GuidanceWindow.h"
#include "ControllerFixture.h"
#include "ControllerHost.h"
#include "ControllerPanel.h"
#include "Layout.h"
#include "MainWindow.h"
#include "PeerStationPanel.h"
#include "RadioPanel.h"
#include "UserDialogs.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brelvox::test {
namespace {

class ErrorDialogs final : public UserDialogs {
public:
    void error(QWidget*, const QString&, const QString& text) override { errors << text; }
    void information(QWidget*, const QString&, const QString&) override {}
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    QStringList errors;
};

// Topic 4 fits its window, topic 31 asks for more height than the program
// window has, topic 62 keeps the window's size and stops at a bad line.
constexpr const char* kGuide = "  [T4] 300200\r\n"
                               "1 Sicherheitsruf:\r\n"
                               "2 CALL dr\xFC"
                               "cken\r\n"
                               "3  call: safety\r\n"
                               "7 Standardfarbe\r\n"
                               "  INDEX\r\n"
                               "  [T31]250999\r\n"
                               "2 Taste 2, dann 9\r\n"
                               "  INDEX\r\n"
                               "  [T62]\r\n"
                               "3 vorbereiteter Ruf\r\n"
                               "Fehler\r\n"
                               "  INDEX\r\n";

class GuidanceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        copyShippedData(dir.path());
        writeFile(dir / "wie.gms", kGuide);
        startProgram();
    }
    // The program window on the workspace, as after a start.
    void startProgram() {
        window = std::make_unique<MainWindow>(
            ProgramPaths::oneFolder(QString::fromStdString(dir.str())), dialogs);
        window->resize(1024, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->TBtn1Click();
        QApplication::processEvents();
    }
    // The guidance window of the safety call, opened from its menu item.
    GuidanceWindow* openSafetyCallTopic() {
        action(menu("Popup"), QStringLiteral("Sicherheitsruf"))->trigger();
        QApplication::processEvents();
        return window->guidanceWindow();
    }
    void TearDown() override { window.reset(); }

    QMenu* menu(const char* name) { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
    static QAction* action(QMenu* m, const QString& caption) {
        for (auto* a : m->actions())
            if (a->text() == caption) return a;
        ADD_FAILURE() << "no item " << caption.toStdString();
        return nullptr;
    }
    QPushButton* button(const QString& caption) {
        for (auto* b : window->findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    }
    int topic() { return window->host().panel().guidanceTopic; }
    // The list as "digit|text|colour name" lines.
    QStringList shownLines() {
        QStringList out;
        const auto* list = window->guidanceWindow()->FRList();
        for (int i = 0; i < list->count(); ++i) {
            const auto* item = list->item(i);
            const QVariant fg = item->data(Qt::ForegroundRole);
            out << item->text() + "|" +
                       (fg.isValid() ? fg.value<QBrush>().color().name() : QStringLiteral("-"));
        }
        return out;
    }

    // The window lies on the screen and, where the screen has room for
    // that, covers neither the controller, the radio nor the peer station.
    void expectClearOfThePictures(const GuidanceWindow* w) {
        const QRect screen = window->screen()->availableGeometry();
        const QRect place(w->pos(), w->size() + QSize(8, 32));
        EXPECT_TRUE(screen.contains(place));
        const std::vector<QRect> pictures{
            drawn(window->controllerPanel(), ControllerPanel::kDesign),
            drawn(window->radioPanel(), RadioPanel::kDesign),
            drawn(window->peerPanel(), PeerStationPanel::kDesign)};
        const QPoint best = placeClearOf(screen, pictures, place.size(), place.topLeft());
        const bool room = std::none_of(pictures.begin(), pictures.end(), [&](const QRect& r) {
            return r.intersects(QRect(best, place.size()));
        });
        if (room) {
            for (const QRect& r : pictures)
                EXPECT_FALSE(r.intersects(place));
        }
    }
    static QRect drawn(const QWidget* panel, QSize design) {
        const QRect r = drawnRect(panel->size(), design);
        return QRect(panel->mapToGlobal(r.topLeft()), r.size());
    }

    TempDir dir;
    ErrorDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

// The place rule on its own: beside what must stay free, the nearest such
// place to the first choice; the first choice itself when nothing is in
// its way; and, when the screen has no free place, the first choice moved
// onto the screen.
TEST(GuidancePlace, BesideWhatMustStayFreeNearestToTheFirstChoice) {
    const QRect screen(0, 0, 1000, 800);
    const std::vector<QRect> panels{QRect(0, 0, 1000, 50), QRect(100, 60, 300, 300),
                                    QRect(500, 60, 400, 700)};
    const QSize frame(150, 200);
    struct Case {
        const char* what;
        std::vector<QRect> keepFree;
        QPoint preferred, expected;
    };
    const Case cases[] = {
        {"below the radio, at the left edge", panels, {2, 70}, {2, 364}},
        {"the first choice is free", panels, {2, 364}, {2, 364}},
        {"no room: the first choice", {screen}, {2, 70}, {2, 70}},
        {"no room: moved onto the screen", {screen}, {2000, 70}, {850, 70}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeClearOf(screen, c.keepFree, frame, c.preferred), c.expected) << c.what;
}

// Where the learner moves the window and how large they make it is kept
// for the next topic, the next start included; a topic's own size holds
// until the learner has chosen one.
TEST_F(GuidanceWindowTest, ItsPlaceAndSizeAreKeptForTheNextTopic) {
    GuidanceWindow* w = openSafetyCallTopic();
    ASSERT_NE(w, nullptr);
    const QPoint moved = window->screen()->availableGeometry().topLeft() + QPoint(30, 40);
    w->move(moved);
    w->close();
    QApplication::processEvents();

    w = openSafetyCallTopic();
    EXPECT_EQ(w->pos(), moved);
    EXPECT_EQ(w->size(), QSize(300, 200)) << "the topic's size, none chosen";
    w->resize(260, 180);
    w->close();
    QApplication::processEvents();

    startProgram(); // the next start, on the same learner's files
    w = openSafetyCallTopic();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), moved);
    EXPECT_EQ(w->size(), QSize(260, 180));
}

TEST_F(GuidanceWindowTest, ATopicFromEachMenuShowsItsColouredLinesBesideTheController) {
    GuidanceWindow* first = openSafetyCallTopic();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(topic(), 4);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("So geht's..."));
    // Where it hides none of the pictures the steps ask for, on the screen.
    expectClearOfThePictures(first);
    EXPECT_EQ(first->size(), QSize(300, 200));
    EXPECT_EQ(shownLines(), (QStringList{" Sicherheitsruf:|#000000", " CALL drücken|#ff0000",
                                         "  call: safety|#0000ff", " Standardfarbe|-"}));
    // Sixteen pixels a line, as the topics' window sizes count.
    EXPECT_EQ(first->FRList()->visualItemRect(first->FRList()->item(1)).height(), 16);
    EXPECT_EQ(first->focusWidget(), first->findChild<QPushButton*>(QStringLiteral("ToMe")));
    EXPECT_TRUE(first->FRList()->selectedItems().isEmpty());

    // "Weitere Lösungen..." opens the device menu where the solution menu was.
    auto* popu2 = menu("Popu2");
    ASSERT_NE(popu2, nullptr);
    action(menu("Popup"), QStringLiteral("Weitere Lösungen..."))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(popu2->isVisible());
    EXPECT_EQ(popu2->pos(), button(QStringLiteral("&DSC-Lösungen"))->mapToGlobal(QPoint(0, 40)));
    popu2->hide();

    // A device test's topic takes the place of the open one; its height is
    // more than the program window has.
    QPointer<GuidanceWindow> old(first);
    action(action(popu2, QStringLiteral("Gerät testen..."))->menu(), QStringLiteral("Modem testen"))
        ->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(window->guidanceWindow(), nullptr);
    EXPECT_EQ(topic(), 31);
    EXPECT_EQ(window->guidanceWindow()->size(), QSize(270, window->height() - 30));
    EXPECT_EQ(shownLines(), QStringList{" Taste 2, dann 9|#ff0000"});

    // Two levels down; the bad line is reported once and what came before stays.
    auto* memories = action(popu2, QStringLiteral("Geräte Speicher..."))->menu();
    action(action(memories, QStringLiteral("vorbereiteten Ruf..."))->menu(),
           QStringLiteral("löschen"))
        ->trigger();
    QApplication::processEvents();
    EXPECT_EQ(topic(), 62);
    EXPECT_EQ(window->guidanceWindow()->size(), QSize(200, 300));
    EXPECT_EQ(shownLines(), QStringList{" vorbereiteter Ruf|#0000ff"});
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Zeile 12")))
        << dialogs.errors[0].toStdString();
}

TEST_F(GuidanceWindowTest, TheToolBarButtonsAndTheSystemMenuCloseIt) {
    const auto open = [&] {
        QPointer<GuidanceWindow> w(openSafetyCallTopic());
        EXPECT_EQ(topic(), 4);
        return w;
    };
    const auto expectClosed = [&](QPointer<GuidanceWindow> w) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(window->guidanceWindow(), nullptr);
        EXPECT_EQ(topic(), 0);
    };

    auto w = open();
    button(QStringLiteral("&DSC-Lösungen"))->click();
    QApplication::processEvents();
    expectClosed(w);
    menu("Popup")->hide();

    w = open();
    button(QStringLiteral("Ihre &Fragen ... ?"))->click();
    QApplication::processEvents();
    expectClosed(w);
    for (auto* m : window->findChildren<QMenu*>())
        m->hide();

    w = open();
    bool dialogSawItClosed = false;
    QTimer::singleShot(0, [&] {
        dialogSawItClosed = window->guidanceWindow() == nullptr && topic() == 0;
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    button(QStringLiteral("&Konfiguration"))->click();
    EXPECT_TRUE(dialogSawItClosed);
    expectClosed(w);

    w = open();
    w->close();
    expectClosed(w);
}

} // namespace
} // namespace brelvox::test
