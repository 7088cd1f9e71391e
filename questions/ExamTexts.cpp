/*
 * Builds the German label, status and list texts of the exam window, and its font sizes, from
 * plain arguments and the module state. Each function maps its inputs straight to a fixed wording,
 * keeps nothing between calls and can be called in any order. The time texts read the NoZeit,
 * Paused and Waiting flags and the remaining hours, minutes and seconds, which the run keeps
 * current.
 */
#include "ExamTexts.h"

namespace quenlit {

const QString kWindowCaption = QStringLiteral(
    "Fragenkatalog Mobiler Seefunkdienst für das Beschränkt Gültige Funkbetriebszeugnis (SRC) ");
const QString kDefaultStatusText =
    QStringLiteral(" Fragebogen wählen, mit F2 starten, F1 zeigt die Hilfe");
const QString kMakerNotice = QStringLiteral("© 2025 Morvane");

// The two placeholders are filled in order by the chained arg calls, number first and points
// second.
QString questionNumberText(int number, int points) {
    return QStringLiteral("Frage Nr.:  %1    Wertigkeit:  %2 Pkt.").arg(number).arg(points);
}

QString questionCountText(int count) {
    return QStringLiteral("Anzahl der Fragen %1").arg(count);
}

// A null question and a question without a value for the field give the same fallback text; the
// field is dereferenced only after that check.
QString subjectText(const Question* q) {
    if (!q || !q->bereich) return QStringLiteral("kein Bereich");
    return QStringLiteral("Fragebereich: ") + *q->bereich;
}

QString catalogueNumberText(const Question* q) {
    if (!q || !q->frnr) return QStringLiteral("Frage ??");
    return QStringLiteral("Frage %1 des Fragenkatalogs").arg(*q->frnr);
}

// NoZeit is checked first, so it overrides both the list position and the full flag. Only position
// kWholeCatalogue (10) gets the hour form: 10 hours in full, 6 simplified; any other position gets
// 60 or 30 minutes.
QString selectionTimeText(int p, bool full, bool noZeit) {
    if (noZeit) return QStringLiteral("Keine Zeitvorgabe, Status: Warte");
    if (p == kWholeCatalogue)
        return full ? QStringLiteral("Verbleibende Zeit: 10:00:00 Std")
                    : QStringLiteral("Verbleibende Zeit: 06:00:00 Std");
    return full ? QStringLiteral("Verbleibende Zeit: 60:00 Min")
                : QStringLiteral("Verbleibende Zeit: 30:00 Min");
}

// Paused is tested before Waiting, so a run that is both paused and waiting shows the pause
// status. Without the whole catalogue the hours are left out even when nonzero: 1 h 5 min 9 s
// reads "05:09 min".
QString settingsTimeText(const ModuleState& m, bool wholeCatalogue) {
    if (m.NoZeit) {
        if (m.Paused) return QStringLiteral("Keine Zeitvorgabe, Status: Pause");
        if (m.Waiting) return QStringLiteral("Keine Zeitvorgabe, Status: Warte");
        return QStringLiteral("Keine Zeitvorgabe, Status: Fragebearbeitung");
    }
    if (wholeCatalogue)
        return QStringLiteral("Verbleibende Zeit: ") + twoDigits(m.RemainingHours) +
               QLatin1Char(':') + twoDigits(m.RemainingMinutes) + QLatin1Char(':') +
               twoDigits(m.RemainingSeconds) + QStringLiteral(" Std");
    return QStringLiteral("Verbleibende Zeit: ") + twoDigits(m.RemainingMinutes) +
           QLatin1Char(':') + twoDigits(m.RemainingSeconds) + QStringLiteral(" min");
}

// The width of 2 is a minimum padded with '0': 7 gives "07", while 123 stays "123".
QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString minutesLeftText(int minutes, int seconds) {
    return QStringLiteral("Verbleibende Zeit: ") + twoDigits(minutes) + QLatin1Char(':') +
           twoDigits(seconds) + QStringLiteral(" Min");
}

QString endWarningText(int minutes) {
    return QStringLiteral("Noch %1 Minuten bis zum Ende der Bearbeitungszeit!").arg(minutes);
}

QString answerViewHint(bool mauswert) {
    return mauswert ? QStringLiteral(
                          " Manuelle Auswertung, bitte mit \"Vor\" zur nächsten Frage und mit "
                          "\"Prüfen\" Frage auswerten")
                    : QStringLiteral(
                          " Bitte drücken Sie ENTER nachdem Sie die Antwort eingegeben haben/mit "
                          "Enter dann zur nächsten Frage");
}

// Width 700 and above counts as wide, and only a density above 96 counts as fine. Width 800 at 120
// dpi gives {8, 10, 9}; width 640 at exactly 96 dpi gives {9, 10, 9}.
FontSizes fontSizesFor(int windowWidth, double dpi) {
    const bool wide = windowWidth >= 700;
    const bool fine = dpi > 96.0;
    if (wide) return fine ? FontSizes{8, 10, 9} : FontSizes{10, 12, 11};
    return fine ? FontSizes{7, 8, 7} : FontSizes{9, 10, 9};
}

// List positions are zero-based and shown one-based: position 0 reads "  Fragebogen 1".
QString sheetEntryText(int p) {
    if (p == kWholeCatalogue) return QStringLiteral("  Alle Fragebögen (gesamter Katalog)");
    return QStringLiteral("  Fragebogen %1").arg(p + 1);
}

} // namespace quenlit
