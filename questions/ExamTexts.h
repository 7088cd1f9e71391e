#pragma once
// The texts and sizes the exam window derives from its state. They are
// rules with exact wording, so they live apart from the widgets and are
// tested as such.
#include "ExamState.h"
#include "QuestionTable.h"

#include <QString>

namespace quenlit {

inline constexpr int kWholeCatalogue = 10; // list position of the whole catalogue

// Label1: "Frage Nr.:  3    Wertigkeit:  2 Pkt."
QString questionNumberText(int number, int points);
// Label11: "Anzahl der Fragen 18"
QString questionCountText(int count);
// Label10 and Label13 for the current question, or for none.
QString subjectText(const Question* q);
QString catalogueNumberText(const Question* q);

// Label2 when a selection has been loaded.
QString selectionTimeText(int p, bool full, bool noZeit);
// Label2 after the settings were confirmed: the status text without a time
// limit, otherwise the time left (" min" here; the countdown writes " Min").
QString settingsTimeText(const ModuleState& m, bool wholeCatalogue);

// Two digits with a leading zero: "07".
QString twoDigits(int v);
// The countdown of a timed sheet: "Verbleibende Zeit: 29:59 Min".
QString minutesLeftText(int minutes, int seconds);
// The notice ten and five minutes before the end of the time.
QString endWarningText(int minutes);

// Hint of the answer view.
QString answerViewHint(bool mauswert);

// Point sizes by window width and screen dots per inch.
struct FontSizes {
    int other;  // the group, list, check boxes, labels and buttons
    int panels; // Panel1, Panel4, Label3
    int endePr;
};
FontSizes fontSizesFor(int windowWidth, double dpi);

// The entries of the sheet list.
QString sheetEntryText(int p);

// The fixed texts of the window.
extern const QString kWindowCaption;
extern const QString kDefaultStatusText;
extern const QString kMakerNotice;

} // namespace quenlit
