/*
 * Tests the modal message dialog behind ShowModalMessage by answering it from inside a
 * ModalWatcher callback while the call blocks. The callback writes the dialog's buttons in reading
 * order, the focused button, the message label and the first button's size into a Seen record,
 * then runs the test's answer action. Each test builds its request with the request helper, passes
 * an action such as press, and compares the returned code with the recorded view. Seen is filled
 * only when a dialog named ModalMessage appears, so its shown flag tells whether anything was
 * displayed at all.
 */
#include "QuestionTestSupport.h"
#include "mb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace quenlit {
namespace {

// Everything a test can check about one displayed dialog; every field keeps its default when no
// matching dialog appeared.
struct Seen {
    QStringList captions;
    QString focused;
    QString text;
    QSize buttonSize;
    bool shown = false;
};

// Runs the question; when the dialog shows, notes what it shows and lets
// `answer` press a button.
int ask(const MessageRequest& request, Seen& seen,
        const std::function<void(QDialog*, QList<QPushButton*>)>& answer) {
    test::ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        // Only a QDialog named ModalMessage is recorded and answered; any other modal widget gets
        // false and is left untouched.
        if (!dialog || dialog->objectName() != QLatin1String("ModalMessage")) return false;
        seen.shown = true;
        QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        // Sorting by row, then by column within a row, gives reading order, so captions and the
        // indices used by press follow the visible layout rather than the order findChildren
        // returns: buttons at (120, 200) and (10, 200) come out x 10 first.
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        for (auto* b : buttons) {
            seen.captions << b->text();
            // The widget that holds the focus once the dialog is active;
            // activation itself may still be on its way.
            if (dialog->focusWidget() == b) seen.focused = b->text();
        }
        // Only the first button is sampled; the relabelling test compares it with the Width and
        // Height it set.
        if (!buttons.isEmpty()) seen.buttonSize = buttons.front()->size();
        if (auto* text = dialog->findChild<QLabel*>(QStringLiteral("MessageText")))
            seen.text = text->text();
        // The answer runs last because clicking a button ends the dialog, and everything above
        // must be read before that.
        answer(dialog, buttons);
        return true;
    });
    return ShowModalMessage(request);
}

auto press(int index) {
    // The index counts in reading order; an index past the last button makes at() fail.
    return [index](QDialog*, QList<QPushButton*> buttons) { buttons.at(index)->click(); };
}

MessageRequest request(unsigned style) {
    MessageRequest r;
    // The message breaks its line with \r; the tests expect the label to show \n instead.
    r.message = QStringLiteral("Letzte Frage erreicht.\rWie möchten Sie fortfahren?");
    r.caption = QStringLiteral(" Information");
    r.style = style;
    r.noBeep = true;
    return r;
}

TEST(MessageDialog, StandardButtonSetsSpeakGermanAndReturnTheirResults) {
    struct Case {
        unsigned style;
        QStringList captions;
        int pressed;
        int result;
    };
    // Each case gives a style, the German captions expected in reading order, the index to press
    // and the result expected; for example, mbAbortRetryIgnore with index 2 presses "Ignorieren"
    // and must return mrIgnore.
    const Case cases[] = {
        {mbOk, {"&OK"}, 0, mrOk},
        {mbOkCancel | mbIconQuestion, {"&OK", "&Abbrechen"}, 1, mrCancel},
        {mbAbortRetryIgnore, {"&Abbrechen", "&Wiederholen", "Ignorieren"}, 0, mrAbort},
        {mbAbortRetryIgnore, {"&Abbrechen", "&Wiederholen", "Ignorieren"}, 1, mrRetry},
        {mbAbortRetryIgnore | mbIconStop,
         {"&Abbrechen", "&Wiederholen", "Ignorieren"},
         2,
         mrIgnore},
        {mbYesNoCancel, {"&Ja", "&Nein", "&Abbrechen"}, 2, mrCancel},
        {mbYesNo | mbIconQuestion, {"&Ja", "&Nein"}, 0, mrYes},
        {mbYesNo, {"&Ja", "&Nein"}, 1, mrNo},
        {mbRetryCancel | mbIconExclamation, {"&Wiederholen", "&Abbrechen"}, 0, mrRetry},
    };
    for (const auto& c : cases) {
        Seen seen;
        EXPECT_EQ(ask(request(c.style), seen, press(c.pressed)), c.result) << "style " << c.style;
        EXPECT_EQ(seen.captions, c.captions) << "style " << c.style;
        EXPECT_EQ(seen.text, QStringLiteral("Letzte Frage erreicht.\nWie möchten Sie fortfahren?"));
    }
}

TEST(MessageDialog, UnknownButtonSetReturnsZeroWithoutShowingAnything) {
    Seen seen;
    // Styles 6 and 15 name no button set; one Seen serves both calls, so its shown flag covers
    // both.
    EXPECT_EQ(ask(request(6), seen, press(0)), mrNone);
    EXPECT_EQ(ask(request(15 | mbIconQuestion), seen, press(0)), mrNone);
    EXPECT_FALSE(seen.shown);
}

// A question re-labelled for the end of a sheet must not leave its
// captions to the next one.
TEST(MessageDialog, RelabelledQuestionDoesNotLeakIntoTheNextOne) {
    MessageRequest endOfSheet = request(mbYesNo | mbIconQuestion);
    endOfSheet.captions.Yes = QStringLiteral("Von Vorne beginnen");
    endOfSheet.captions.No = QStringLiteral("Ich möchte weiterüben");
    endOfSheet.captions.Height = 25;
    endOfSheet.captions.Width = 180;
    Seen first;
    EXPECT_EQ(ask(endOfSheet, first, press(1)), mrNo);
    EXPECT_EQ(first.captions, QStringList({"Von Vorne beginnen", "Ich möchte weiterüben"}));
    EXPECT_EQ(first.buttonSize, QSize(180, 25));

    Seen later;
    // A plain request made after the relabelled one must show the default captions again.
    EXPECT_EQ(ask(request(mbYesNo), later, press(0)), mrYes);
    EXPECT_EQ(later.captions, QStringList({"&Ja", "&Nein"}));
}

TEST(MessageDialog, CustomButtonsReturnTenPlusTheirNumber) {
    MessageRequest r = request(mbOk);
    r.customButtons = {
        {QStringLiteral("Eins"), {}}, {QStringLiteral("Zwei"), {}}, {QStringLiteral("Drei"), {}}};
    Seen seen;
    // Pressing index 2, the third button "Drei", must give 10 + 3 = 13, so custom buttons are
    // numbered from 1.
    EXPECT_EQ(ask(r, seen, press(2)), 13);
    EXPECT_EQ(seen.captions, QStringList({"Eins", "Zwei", "Drei"}));
}

TEST(MessageDialog, DefaultButtonAndEscape) {
    Seen third;
    // With mbDefButton3 the third button holds the focus, and Return sent to that widget must
    // choose it, giving mrCancel.
    const int enter =
        ask(request(mbYesNoCancel | mbDefButton3), third, [](QDialog* d, QList<QPushButton*>) {
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
    EXPECT_EQ(third.focused, QStringLiteral("&Abbrechen"));
    EXPECT_EQ(enter, mrCancel);

    Seen second;
    EXPECT_EQ(ask(request(mbYesNo | mbDefButton2), second, press(1)), mrNo);
    EXPECT_EQ(second.focused, QStringLiteral("&Nein"));

    Seen escape;
    const int escaped = ask(request(mbOkCancel), escape, [](QDialog* d, QList<QPushButton*>) {
        // Escape goes to the dialog itself, not a button, and must yield the cancel button's
        // result.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(escaped, mrCancel);

    // Without a cancel button Escape decides nothing; a button still does.
    Seen yesNo;
    const int answered = ask(request(mbYesNo), yesNo, [](QDialog* d, QList<QPushButton*> buttons) {
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        buttons.at(1)->click();
    });
    EXPECT_EQ(answered, mrNo);
}

// The short overload is expected to take the active window's title as its caption, so owner is
// shown and activated first.
TEST(MessageDialog, ShortFormTakesTheActiveWindowsCaption) {
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Fragenkatalog"));
    owner.show();
    QApplication::setActiveWindow(&owner);
    QString caption;
    test::ModalWatcher watcher([&](QWidget* modal) {
        caption = modal->windowTitle();
        // No sorting is needed here: with mbOk the dialog has a single button.
        modal->findChildren<QPushButton*>().front()->click();
        return true;
    });
    EXPECT_EQ(ShowModalMessage(QStringLiteral("Hallo"), nullptr, true, mbOk,
                               MessagePosition::MainWindowCenter),
              mrOk);
    EXPECT_EQ(caption, QStringLiteral("Fragenkatalog"));
}

} // namespace
} // namespace quenlit
