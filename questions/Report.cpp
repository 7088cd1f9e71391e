/*
 * Produces the end-of-run report for two kinds of run: a free-text exam scored by points, and a
 * multiple-choice sheet scored by errors. Each kind first builds a list of paragraphs made of
 * styled runs. linesOf flattens that list into plain text lines, and documentOf renders the same
 * list as an RTF document after a fixed header, so the two outputs always agree. evaluateRun
 * derives the percent, the verdict flags and the working time from the raw input, and
 * writeDocument stores the RTF through QSaveFile, so a failed write leaves an earlier file in
 * place.
 */
#include "Report.h"

#include "Catalogue.h"
#include "ExamTexts.h"

#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace quenlit {
namespace {

// Splits seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5, each passed through
// twoDigits. Hours do not wrap, so 36000 gives 10, 0 and 0.
QString hms(int seconds) {
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) +
           QLatin1Char(':') + twoDigits(seconds % 60);
}

QString ms(int seconds) {
    // Minutes are not capped at 59: 3725 seconds gives 62 minutes and 5 seconds. This allows the
    // 60-minute limit of a full sheet to be shown.
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

// One paragraph of the body as runs of text with their emphasis.
struct Run {
    QString text;
    bool bold = false;
    bool underline = false;
    int colour = 0;     // index into the colour table; 0: automatic
    int halfPoints = 0; // 0: the paragraph's size
};

struct Paragraph {
    std::vector<Run> runs;
    int spaceAfter = 0;     // twips
    bool secondTab = false; // the totals lines also stop at 851 twips
    // 24 half-points is the paragraph's font size unless a run sets its own.
    int halfPoints = 24;
};

const QString kTab = QStringLiteral("\t");

} // namespace

bool sheetInProgress(const ReportInput& in) {
    // A run is in progress only while nothing has ended it: time has not expired, there is no
    // overtime, there is at least one question and fewer answered than asked. An empty selection
    // is therefore never in progress and always gets a verdict.
    return !in.EndedByExpiry && !in.Overtime && in.QuestionCount > 0 &&
           in.Answered < in.QuestionCount;
}

namespace {

// The body, paragraph by paragraph; reportLines() and reportRtf() both
// read it, so the plain lines the tests expect are the lines written.
std::vector<Paragraph> body(const ReportInput& in, const ReportFigures& f) {
    std::vector<Paragraph> out;
    // para appends a paragraph and returns a reference to it, so the caller can set spaceAfter,
    // secondTab or halfPoints in the same statement. The reference is only used before the next
    // push_back, which may reallocate the vector.
    const auto para = [&](std::vector<Run> runs) -> Paragraph& {
        out.push_back(Paragraph{std::move(runs), 0, false, 24});
        return out.back();
    };
    para({});
    // The tabs stay out of the underline, so only the words are underlined.
    para({{kTab}, {QStringLiteral("Erreichtes Gesamtergebnis"), true, true}}).spaceAfter = 120;
    // Negative earned points are printed as 0, as are the negative counts in the summary lines
    // below.
    para({{kTab},
          {QString::number(std::max(0, in.EarnedPoints)), true},
          {kTab + QStringLiteral(" Punkte wurden erreicht")}})
        .secondTab = true;
    para({{kTab},
          {QString::number(f.Percent), true},
          {kTab + QStringLiteral(" Prozent wurden erreicht")}})
        .secondTab = true;
    // An empty tab-only paragraph at 16 half-points leaves a small gap before the verdict line.
    para({{kTab}}).halfPoints = 16;
    if (sheetInProgress(in)) {
        // Midway nothing is decided yet: a learner with 2 of 18 answers
        // has not failed.
        para({{kTab + QStringLiteral("Zwischenstand: noch %1 Frage(n) offen; bestanden oder nicht, "
                                     "zeigt die Auswertung am Ende des Fragebogens.")
                          .arg(f.Unanswered),
               true, false, 2}});
    } else {
        // Each verdict case uses its own colour index in every run, and underlines only the
        // negating words.
        switch (f.verdict()) {
        case Verdict::Passed:
            para({{kTab + QStringLiteral("Sie haben die Prüfung bestanden! "), true, false, 2},
                  {QStringLiteral("(Glückwunsch)"), false, false, 2}});
            break;
        case Verdict::Oral:
            para({{kTab + QStringLiteral("Prüfung "), true, false, 6},
                  {QStringLiteral("nicht bestanden"), true, true, 6},
                  {QStringLiteral(", mündliche Nachprüfung erforderlich!"), true, false, 6}});
            break;
        case Verdict::Failed:
            para({{kTab + QStringLiteral("Sie haben die Prüfung leider "), true, false, 6},
                  {QStringLiteral("nicht"), true, true, 6},
                  {QStringLiteral(" bestanden!"), true, false, 6}});
            break;
        }
    }
    // Both flags together choose the combined text, one flag chooses its own text, and neither
    // flag writes no reason paragraph at all. evaluateRun leaves both flags false when there is no
    // time limit.
    QString reason;
    if (f.NotAll && f.Over)
        reason = QStringLiteral("Grund: Zeit verstrichen und nicht alle Fragen beantwortet!");
    else if (f.NotAll)
        reason = QStringLiteral("Grund: Nicht alle Fragen beantwortet!");
    else if (f.Over)
        reason = QStringLiteral("Grund: Zeit verstrichen!");
    if (!reason.isEmpty()) para({{kTab + reason, false, false, 6}});
    para({});
    para({{kTab}, {QStringLiteral("Prüfungszusammenfassung"), false, true}}).spaceAfter = 80;
    para({{in.SheetIndex == kWholeCatalogue
               ? kTab + QStringLiteral("Alle Fragen der Fragebögen wurden bearbeitet")
               : kTab + QStringLiteral("Fragen aus") + in.SheetText +
                     QStringLiteral(" wurden bearbeitet")}});
    const int count = std::max(0, in.QuestionCount);
    para({{kTab + QString::number(count) +
           QStringLiteral(" Fragen werden in dieser Lerneinheit gestellt")}});
    para({{kTab + QString::number(std::max(0, in.Answered)) +
           QStringLiteral(" beantwortete Frage(n) / ") + QString::number(f.Unanswered) +
           QStringLiteral(" nicht bearbeitete Frage(n)")}});
    para({{kTab + QString::number(std::max(0, in.CorrectCount)) +
           QStringLiteral(" Richtig beantwortete Frage(n)")}});
    para({{kTab + QString::number(std::max(0, in.WrongCount)) +
           QStringLiteral(" Falsch beantwortete Frage(n)")}});
    // The second run drops to 18 half-points, so the note trails the 24-half-point line in smaller
    // type.
    para({{kTab + QString::number(std::max(0, in.RepeatCount)) +
           QStringLiteral(" Doppelt beantwortetet Frage(n) ")},
          {QStringLiteral("Gewertet wird nur Erste Beantwortungen"), false, false, 0, 18}});

    const bool whole = in.SheetIndex == kWholeCatalogue;
    if (in.NoZeit) {
        para({{kTab + QStringLiteral("Bearbeitungszeit wurde nicht vorgegeben")}});
    } else if (in.Overtime) {
        para({{kTab + QStringLiteral("Bearbeitungszeit wurde um ") +
               twoDigits(std::max(0, in.OvertimeMinutes)) + QLatin1Char(':') +
               twoDigits(std::max(0, in.OvertimeSeconds)) +
               QStringLiteral(" Minuten überschritten")}});
    } else {
        // kept checks the counter of the larger unit, hours for the whole catalogue and minutes
        // for a sheet. A negative value there means the clock ran past zero.
        const bool kept = whole ? in.RemainingHours >= 0 : in.RemainingMinutes >= 0;
        para({{kTab +
               (whole ? hms(f.UsedSeconds) + QStringLiteral(" Std")
                      : ms(f.UsedSeconds) + QStringLiteral(" Min")) +
               QStringLiteral(" Bearbeitungszeit ohne Pausen")}});
        // The limit shown matches LimitSeconds in evaluateRun: 10 or 6 hours for the whole
        // catalogue and 60 or 30 minutes for a sheet, chosen by in.Full.
        const QString limit =
            whole ? (in.Full ? QStringLiteral("von 10:00 Std ") : QStringLiteral("von 06:00 Std "))
                  : (in.Full ? QStringLiteral("von 60:00 Min ") : QStringLiteral("von 30:00 Min "));
        para({{kTab + QStringLiteral("Die vorgegebene Bearbeitungszeit ") + limit +
               (kept ? QStringLiteral("wurde eingehalten")
                     : QStringLiteral("wurde nicht eingehalten"))}});
    }
    para({});
    para({});
    return out;
}

// A fixed RTF prologue, written out verbatim with CRLF after each element. It opens the document
// group that documentOf closes with its final brace.
const char* const kHeader[] = {
    R"({\rtf1\ansi\ansicpg1252\uc1 \deff0\deflang1031\deflangfe1031)",
    R"({\fonttbl{\f0\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;})",
    R"({\f64\froman\fcharset238\fprq2 Times New Roman CE;}{\f65\froman\fcharset204\fprq2 Times New Roman Cyr;})",
    R"({\f67\froman\fcharset161\fprq2 Times New Roman Greek;}{\f68\froman\fcharset162\fprq2 Times New Roman Tur;})",
    R"({\f69\froman\fcharset177\fprq2 Times New Roman (Hebrew);}{\f70\froman\fcharset178\fprq2 Times New Roman (Arabic);})",
    R"({\f71\froman\fcharset186\fprq2 Times New Roman Baltic;}{\f72\froman\fcharset163\fprq2 Times New Roman (Vietnamese);}})",
    R"({\colortbl;\red0\green0\blue0;\red0\green0\blue255;\red0\green255\blue255;\red0\green255\blue0;)",
    R"(\red255\green0\blue255;\red255\green0\blue0;\red255\green255\blue0;\red255\green255\blue255;)",
    R"(\red0\green0\blue128;\red0\green128\blue128;\red0\green128\blue0;\red128\green0\blue128;)",
    R"(\red128\green0\blue0;\red128\green128\blue0;\red128\green128\blue128;\red192\green192\blue192;})",
    R"({\stylesheet{\ql \li0\ri0\widctlpar\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \fs24\lang1031\langfe1031\cgrid\langnp1031\langfenp1031 \snext0 Normal;})",
    R"({\*\cs10 \additive \ssemihidden Default Paragraph Font;})",
    R"({\*\ts11\tsrowd\trftsWidthB3\trpaddl108\trpaddr108\trpaddfl3\trpaddft3\trpaddfb3\trpaddfr3\tscellwidthfts0\tsvertalt\tsbrdrt\tsbrdrl\tsbrdrb\tsbrdrr\tsbrdrdgl\tsbrdrdgr\tsbrdrh\tsbrdrv )",
    R"(\ql \li0\ri0\widctlpar\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \fs20\lang1024\langfe1024\cgrid\langnp1024\langfenp1024 \snext11 \ssemihidden Normal Table;}})",
    R"({\*\rsidtbl \rsid2098470\rsid6566543}{\*\generator Morvane Word Editor;})",
    R"({\info{\creatim\yr2004\mo6\dy15\hr15\min35}{\revtim\yr2004\mo6\dy15\hr15\min36}{\version2}{\edmins0})",
    R"({\nofpages1}{\nofwords154}{\nofchars975}{\*\company nil}{\nofcharsws1127}{\vern24613}})",
    R"(\paperw11906\paperh16838\margl1418\margr1418\margt1418\margb1134 \widowctrl\ftnbj\aenddoc\noxlattoyen\expshrtn\noultrlspc\dntblnsbdb\nospaceforul\hyphcaps0\formshade\horzdoc\dgmargin)",
    R"(\sectd \linex0\headery709\footery709\colsx709\endnhere\sectlinegrid360\sectdefaultcl\sftnbj)",
    R"({\*\pnseclvl1\pnucrm\pnstart1\pnindent720\pnhang {\pntxta .}}{\*\pnseclvl2\pnucltr\pnstart1\pnindent720\pnhang {\pntxta .}})",
    R"({\*\pnseclvl3\pndec\pnstart1\pnindent720\pnhang {\pntxta .}}{\*\pnseclvl4\pnlcltr\pnstart1\pnindent720\pnhang {\pntxta )}})",
    R"({\*\pnseclvl5\pndec\pnstart1\pnindent720\pnhang {\pntxtb (}{\pntxta )}}{\*\pnseclvl6\pnlcltr\pnstart1\pnindent720\pnhang {\pntxtb (}{\pntxta )}})",
    R"({\*\pnseclvl7\pnlcrm\pnstart1\pnindent720\pnhang {\pntxtb (}{\pntxta )}}{\*\pnseclvl8\pnlcltr\pnstart1\pnindent720\pnhang {\pntxtb (}{\pntxta )}})",
    R"({\*\pnseclvl9\pnlcrm\pnstart1\pnindent720\pnhang {\pntxtb (}{\pntxta )}})",
};

} // namespace

ReportFigures evaluateRun(const ReportInput& in) {
    ReportFigures f;
    // The percent is truncated, not rounded: 39 of 45 points gives 3900 / 45 = 86. The product is
    // computed in long long, so it cannot overflow int before the division. With no earned points
    // or no total, Percent keeps its default.
    if (in.EarnedPoints > 0 && in.TotalPoints > 0)
        f.Percent =
            static_cast<int>(static_cast<long long>(in.EarnedPoints) * 100 / in.TotalPoints);
    f.Passed = f.Percent >= 80;
    // Passed and Oral are set independently of each other. Oral needs at most 78 percent and 32 to
    // 35 points; for example 35 of 45 gives 3500 / 45 = 77, so it qualifies. 79 percent sets
    // neither flag.
    f.Oral = f.Percent <= 78 && in.EarnedPoints >= 32 && in.EarnedPoints <= 35;
    const bool whole = in.SheetIndex == kWholeCatalogue;
    // Example: a full sheet has a limit of 3600 seconds, and 12 minutes 30 seconds left gives 750
    // seconds, so UsedSeconds is 2850. The whole catalogue uses 36000 or 21600 seconds.
    f.LimitSeconds = whole ? (in.Full ? 10 : 6) * 3600 : (in.Full ? 60 : 30) * 60;
    // A sheet counts its time in minutes and seconds only.
    const long long left = (whole ? static_cast<long long>(in.RemainingHours) * 3600 : 0) +
                           static_cast<long long>(in.RemainingMinutes) * 60 + in.RemainingSeconds;
    // Before a start the time left can exceed the limit of another kind of
    // exam; a negative working time would only confuse.
    f.UsedSeconds =
        static_cast<int>(std::clamp<long long>(f.LimitSeconds - left, 0, f.LimitSeconds));
    f.Unanswered = std::max(0, in.QuestionCount - in.Answered);
    // With no time limit, Over and NotAll both stay false. NotAll counts only when expiry or
    // overtime cut the run short; a learner who is still short of answers otherwise is reported as
    // in progress instead.
    if (!in.NoZeit) {
        f.Over = in.Overtime;
        f.NotAll = (in.EndedByExpiry || in.Overtime) && in.Answered < in.QuestionCount;
    }
    return f;
}

std::string rtfEscape(const QString& text) {
    std::string out;
    // Backslash and braces are escaped, tab and newline become control words, and ASCII passes
    // through unchanged. Any other character becomes a hex byte when toCp1252 maps it to exactly
    // one byte, and a Unicode control with '?' as the fallback character otherwise.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            bool ok = false;
            // Surrogates skip the conversion, so each half of a pair is written as its own Unicode
            // control.
            const std::string b = c.isSurrogate() ? std::string() : toCp1252(QString(c), &ok);
            char buf[16];
            if (ok && b.size() == 1)
                std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned char>(b[0]));
            else
                std::snprintf(buf, sizeof buf, "\\u%d?", static_cast<int>(static_cast<short>(u)));
            out += buf;
        }
    }
    return out;
}

namespace {

// Runs are joined without their styling, and the tabs stay in the line as tab characters.
QStringList linesOf(const std::vector<Paragraph>& paragraphs) {
    QStringList lines;
    for (const auto& p : paragraphs) {
        QString line;
        for (const auto& r : p.runs)
            line += r.text;
        lines << line;
    }
    return lines;
}

std::string documentOf(const std::vector<Paragraph>& paragraphs) {
    std::string rtf;
    for (const char* line : kHeader) {
        rtf += line;
        rtf += "\r\n";
    }
    for (const auto& p : paragraphs) {
        // Every paragraph resets its formatting and sets a tab stop at 426 twips. The totals lines
        // add a stop at 851, so the numbers and labels line up in columns.
        rtf += "\\pard\\plain \\ql \\widctlpar\\tx426";
        if (p.secondTab) rtf += "\\tx851";
        if (p.spaceAfter) rtf += "\\sa" + std::to_string(p.spaceAfter);
        rtf += "\\lang1031\\fs" + std::to_string(p.halfPoints) + " ";
        // Each run is its own group, so bold, underline, colour and size end with the run.
        for (const auto& r : p.runs) {
            std::string control;
            if (r.bold) control += "\\b";
            if (r.underline) control += "\\ul";
            if (r.colour) control += "\\cf" + std::to_string(r.colour);
            if (r.halfPoints) control += "\\fs" + std::to_string(r.halfPoints);
            // A blank ends a control word; without one it would be text.
            rtf += '{' + (control.empty() ? control : control + ' ') + rtfEscape(r.text) + '}';
        }
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

// Opening, a short write and commit each return false on failure. A QSaveFile destroyed without
// commit discards its temporary file, so the target keeps its earlier contents.
bool writeDocument(const std::filesystem::path& file, const std::string& rtf) {
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size()))
        return false;
    return out.commit();
}

// The multiple-choice report in the layout of the free-text one: the result
// first, then the summary, then every question with the answer given and,
// where it was wrong, the right one.
std::vector<Paragraph> choiceBody(const ChoiceReportInput& in) {
    std::vector<Paragraph> out;
    const auto para = [&](std::vector<Run> runs) -> Paragraph& {
        out.push_back(Paragraph{std::move(runs), 0, false, 24});
        return out.back();
    };
    para({});
    para({{kTab}, {QStringLiteral("Erreichtes Gesamtergebnis"), true, true}}).spaceAfter = 120;
    // The multiple-choice totals show right answers and errors against maxErrors. The decision to
    // pass arrives ready-made in in.passed and is not derived here.
    para({{kTab},
          {QString::number(in.right), true},
          {kTab + QStringLiteral(" Fragen richtig beantwortet")}})
        .secondTab = true;
    para(
        {{kTab},
         {QString::number(in.errors), true},
         {kTab + QStringLiteral(" Fehler (bestanden mit höchstens %1 Fehlern)").arg(in.maxErrors)}})
        .secondTab = true;
    para({{kTab}}).halfPoints = 16;
    if (in.passed)
        para({{kTab + QStringLiteral("Sie haben die Prüfung bestanden! "), true, false, 2},
              {QStringLiteral("(Glückwunsch)"), false, false, 2}});
    else
        para({{kTab + QStringLiteral("Sie haben die Prüfung leider "), true, false, 6},
              {QStringLiteral("nicht"), true, true, 6},
              {QStringLiteral(" bestanden!"), true, false, 6}});
    // Expiry is the only reason this report states.
    if (in.expired)
        para({{kTab + QStringLiteral("Grund: Zeit verstrichen, unbeantwortete Fragen zählen als "
                                     "Fehler!"),
               false, false, 6}});
    para({});
    para({{kTab}, {QStringLiteral("Prüfungszusammenfassung"), false, true}}).spaceAfter = 80;
    para({{kTab + QStringLiteral("Prüfungsbogen (Multiple Choice) wurde bearbeitet")}});
    para({{kTab + QString::number(in.lines.size()) +
           QStringLiteral(" Fragen aus %1 Sachgebieten wurden gestellt").arg(in.areas)}});
    // The answered count is the number of lines minus in.unanswered, which is converted to size_t
    // first.
    para({{kTab + QString::number(in.lines.size() - static_cast<std::size_t>(in.unanswered)) +
           QStringLiteral(" beantwortete Frage(n) / ") + QString::number(in.unanswered) +
           QStringLiteral(" nicht bearbeitete Frage(n)")}});
    if (in.noTimeLimit) {
        para({{kTab + QStringLiteral("Bearbeitungszeit wurde nicht vorgegeben")}});
    } else {
        para({{kTab + ms(std::max(0, in.usedSeconds)) +
               QStringLiteral(" Min Bearbeitungszeit ohne Pausen")}});
        // limitMinutes fills the minutes of an mm:00 label; for example 30 gives 30:00 Min.
        para({{kTab +
               QStringLiteral("Die vorgegebene Bearbeitungszeit von %1:00 Min ")
                   .arg(twoDigits(in.limitMinutes)) +
               (in.expired ? QStringLiteral("ist abgelaufen")
                           : QStringLiteral("wurde eingehalten"))}});
    }
    para({});
    para({{kTab}, {QStringLiteral("Fragen und Antworten"), false, true}}).spaceAfter = 80;
    int n = 0;
    for (const auto& l : in.lines) {
        ++n;
        para({{kTab + QStringLiteral("%1. ").arg(n), true}, {l.frage, true}}).spaceAfter = 40;
        // An empty chosen text marks the question as unanswered. When correct is false, the right
        // answer follows as well.
        if (l.chosen.isEmpty())
            para({{kTab + QStringLiteral("Nicht beantwortet"), false, false, 6}});
        else if (l.correct)
            para({{kTab + QStringLiteral("Richtig: "), true, false, 11}, {l.chosen}});
        else
            para({{kTab + QStringLiteral("Falsch: "), true, false, 6}, {l.chosen}});
        // The last paragraph of each question gets 80 twips after it. That is the right-answer
        // line when the answer was wrong, and otherwise the line just added, reached through
        // out.back().
        if (!l.correct)
            para({{kTab + QStringLiteral("Richtige Antwort: "), true}, {l.right}}).spaceAfter = 80;
        else
            out.back().spaceAfter = 80;
    }
    para({});
    return out;
}

} // namespace

// Each public function pairs one body builder with one renderer. The plain lines let tests check
// the text without parsing RTF.
QStringList choiceReportLines(const ChoiceReportInput& in) {
    return linesOf(choiceBody(in));
}

std::string choiceReportRtf(const ChoiceReportInput& in) {
    return documentOf(choiceBody(in));
}

bool writeChoiceReportFile(const std::filesystem::path& file, const ChoiceReportInput& in) {
    return writeDocument(file, choiceReportRtf(in));
}

QStringList reportLines(const ReportInput& in, const ReportFigures& f) {
    return linesOf(body(in, f));
}

// The report prints the figures it is given and does not recompute them. Passing the result of
// evaluateRun for the same input keeps the percent and the verdict consistent with the counts.
std::string reportRtf(const ReportInput& in, const ReportFigures& f) {
    return documentOf(body(in, f));
}

bool writeReportFile(const std::filesystem::path& file, const ReportInput& in,
                     const ReportFigures& f) {
    return writeDocument(file, reportRtf(in, f));
}

} // namespace quenlit
