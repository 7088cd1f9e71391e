// The guidance window shows the list of the topic a menu item asks for,
// beside the controller and in the lines' colours; the tool bar's buttons
// close it before their menus and dialogs open.
#include "GuidanceWindow.h"
#include "ControllerFixture.h"
#include "ControllerHost.h"
#include "MainWindow.h"
#include "UserDialogs.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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
        window = std::make_unique<MainWindow>(
            ProgramPaths::oneFolder(QString::fromStdString(dir.str())), dialogs);
        window->resize(1024, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->TBtn1Click();
        QApplication::processEvents();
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

    TempDir dir;
    ErrorDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST_F(GuidanceWindowTest, ATopicFromEachMenuShowsItsColouredLinesBesideTheController) {
    action(menu("Popup"), QStringLiteral("Sicherheitsruf"))->trigger();
    QApplication::processEvents();
    GuidanceWindow* first = window->guidanceWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(topic(), 4);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("So geht's..."));
    EXPECT_EQ(first->pos(), window->centralWidget()->mapToGlobal(QPoint(2, 20)));
    EXPECT_EQ(first->size(), QSize(300, 200));
    EXPECT_EQ(shownLines(), (QStringList{" Sicherheitsruf:|#000000", " CALL drücken|#ff0000",
                                         "  call: safety|#0000ff", " Standardfarbe|-"}));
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
        action(menu("Popup"), QStringLiteral("Sicherheitsruf"))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(topic(), 4);
        return QPointer<GuidanceWindow>(window->guidanceWindow());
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
    button(QStringLiteral("Ihre Fragen ... ?"))->click();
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
