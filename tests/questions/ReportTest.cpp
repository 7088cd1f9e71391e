// The evaluation of a run and its report document: the figures, the lines,
// the RTF as written, read back by our reader and by a real one.
#include "Report.h"
#include "QuestionTestSupport.h"
#include "RtfReader.h"
#include "Waves.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>

#include <functional>
#include <random>

namespace quenlit {
namespace {

// A baseline sheet run of 18 questions, all answered, 15 right and 3 wrong, with 12:15 of the
// 30:00 left. That gives the 17:45 of used time in the expected lines.
ReportInput sheetRun(int earned, int total = 45) {
    ReportInput in;
    in.EarnedPoints = earned;
    in.TotalPoints = total;
    in.QuestionCount = 18;
    in.Answered = 18;
    in.CorrectCount = 15;
    in.WrongCount = 3;
    in.SheetIndex = 0;
    in.SheetText = QStringLiteral("  Fragebogen 1");
    in.Full = false;
    in.RemainingMinutes = 12;
    in.RemainingSeconds = 15;
    return in;
}

// The percent is truncated, not rounded: 35/45 = 77.8 gives 77, 31/45 = 68.9 gives 68, and 35/44 =
// 79.5 gives 79. A zero total gives 0 even with 5 points earned. The verdict does not follow the
// percent alone, since 79 gets no oral retest while 71 does.
TEST(ReportFigures, PercentAndVerdictByThePassMarks) {
    struct Case {
        int earned, total, percent;
        QString verdict;
    };
    const Case cases[] = {
        {36, 45, 80, "\tSie haben die Prüfung bestanden! (Glückwunsch)"},
        {35, 45, 77, "\tPrüfung nicht bestanden, mündliche Nachprüfung erforderlich!"},
        {32, 45, 71, "\tPrüfung nicht bestanden, mündliche Nachprüfung erforderlich!"},
        {31, 45, 68, "\tSie haben die Prüfung leider nicht bestanden!"},
        {35, 44, 79, "\tSie haben die Prüfung leider nicht bestanden!"}, // neither 80 nor 78
        {0, 0, 0, "\tSie haben die Prüfung leider nicht bestanden!"},
        {5, 0, 0, "\tSie haben die Prüfung leider nicht bestanden!"},
    };
    for (const auto& c : cases) {
        const ReportInput in = sheetRun(c.earned, c.total);
        const ReportFigures f = evaluateRun(in);
        EXPECT_EQ(f.Percent, c.percent) << c.earned << "/" << c.total;
        // The pass flag is exactly percent ≥ 80.
        EXPECT_EQ(f.Passed, c.percent >= 80);
        const QStringList lines = reportLines(in, f);
        EXPECT_EQ(lines[5], c.verdict) << c.earned << "/" << c.total;
        EXPECT_EQ(lines[3], QStringLiteral("\t%1\t Prozent wurden erreicht").arg(c.percent));
    }
}

TEST(ReportFigures, WholeReportOfASheet) {
    ReportInput in = sheetRun(36);
    // The repeat count appears in the line about questions answered twice.
    in.RepeatCount = 2;
    const QStringList lines = reportLines(in, evaluateRun(in));
    // Eighteen lines: the result block, a blank, the summary block, two time lines, and two
    // trailing blanks.
    const QStringList expected = {
        "",
        "\tErreichtes Gesamtergebnis",
        "\t36\t Punkte wurden erreicht",
        "\t80\t Prozent wurden erreicht",
        "\t",
        "\tSie haben die Prüfung bestanden! (Glückwunsch)",
        "",
        "\tPrüfungszusammenfassung",
        "\tFragen aus  Fragebogen 1 wurden bearbeitet",
        "\t18 Fragen werden in dieser Lerneinheit gestellt",
        "\t18 beantwortete Frage(n) / 0 nicht bearbeitete Frage(n)",
        "\t15 Richtig beantwortete Frage(n)",
        "\t3 Falsch beantwortete Frage(n)",
        "\t2 Doppelt beantwortetet Frage(n) Gewertet wird nur Erste Beantwortungen",
        "\t17:45 Min Bearbeitungszeit ohne Pausen",
        "\tDie vorgegebene Bearbeitungszeit von 30:00 Min wurde eingehalten",
        "",
        "",
    };
    EXPECT_EQ(lines, expected);
}

// Each case changes the baseline run. The report has 16 fixed lines, plus a reason at index 6 when
// there is one, plus the time lines starting at index 14, shifted down by the reason.
TEST(ReportFigures, TimeLinesAndReasons) {
    struct Case {
        const char* what;
        std::function<void(ReportInput&)> set;
        QStringList timeLines;
        QString reason; // empty: none
    };
    const Case cases[] = {
        {"catalogue, 5:00:00 left of 6 hours",
         [](ReportInput& in) {
             // SheetIndex 10 counts in hours against a 6-hour limit, so 5:00:00 left means
             // 01:00:00 used.
             in.SheetIndex = 10;
             in.RemainingHours = 5;
             in.RemainingMinutes = 0;
             in.RemainingSeconds = 0;
         },
         {"\t01:00:00 Std Bearbeitungszeit ohne Pausen",
          "\tDie vorgegebene Bearbeitungszeit von 06:00 Std wurde eingehalten"},
         {}},
        {"catalogue not started: 10:60:00 left counts as nothing used",
         [](ReportInput& in) {
             // In full mode the 10-hour limit is shown as 10:00, and 10:60:00 left must count as
             // nothing used.
             in.SheetIndex = 10;
             in.Full = true;
             in.RemainingHours = 10;
             in.RemainingMinutes = 60;
             in.RemainingSeconds = 0;
         },
         {"\t00:00:00 Std Bearbeitungszeit ohne Pausen",
          "\tDie vorgegebene Bearbeitungszeit von 10:00 Std wurde eingehalten"},
         {}},
        {"overtime 02:05 after the expiry",
         [](ReportInput& in) {
             // Overtime replaces both time lines with one; its reason depends on whether all
             // questions were answered.
             in.Overtime = true;
             in.OvertimeMinutes = 2;
             in.OvertimeSeconds = 5;
         },
         {"\tBearbeitungszeit wurde um 02:05 Minuten überschritten"},
         "\tGrund: Zeit verstrichen!"},
        {"overtime with questions left",
         [](ReportInput& in) {
             in.Overtime = true;
             in.Answered = 10;
         },
         {"\tBearbeitungszeit wurde um 00:00 Minuten überschritten"},
         "\tGrund: Zeit verstrichen und nicht alle Fragen beantwortet!"},
        {"the report of the expiry itself",
         [](ReportInput& in) {
             // Ended by expiry but within time: the normal time lines stay, and only unanswered
             // questions give a reason.
             in.EndedByExpiry = true;
             in.Answered = 10;
         },
         {"\t17:45 Min Bearbeitungszeit ohne Pausen",
          "\tDie vorgegebene Bearbeitungszeit von 30:00 Min wurde eingehalten"},
         "\tGrund: Nicht alle Fragen beantwortet!"},
        {"mid-run with questions left: no reason",
         [](ReportInput& in) { in.Answered = 10; },
         {"\t17:45 Min Bearbeitungszeit ohne Pausen",
          "\tDie vorgegebene Bearbeitungszeit von 30:00 Min wurde eingehalten"},
         {}},
        {"NoZeit: no time and never a reason",
         [](ReportInput& in) {
             // NoZeit wins over overtime and expiry; one line remains and no reason.
             in.NoZeit = true;
             in.Overtime = true;
             in.EndedByExpiry = true;
             in.Answered = 3;
         },
         {"\tBearbeitungszeit wurde nicht vorgegeben"},
         {}},
    };
    for (const auto& c : cases) {
        ReportInput in = sheetRun(20);
        c.set(in);
        const QStringList lines = reportLines(in, evaluateRun(in));
        const int reasonLines = c.reason.isEmpty() ? 0 : 1;
        // The baseline with two time lines and no reason gives 18, matching the whole-report test.
        EXPECT_EQ(lines.size(), 16 + reasonLines + c.timeLines.size()) << c.what;
        if (reasonLines) {
            EXPECT_EQ(lines[6], c.reason) << c.what;
        }
        EXPECT_EQ(lines.mid(14 + reasonLines, c.timeLines.size()), c.timeLines) << c.what;
    }
}

// Asked for after 2 of 18 questions, the report tells the state so far; the
// verdict comes with the last answer or the end of the time.
TEST(ReportFigures, AReportMidwayTellsTheStateAndNoVerdict) {
    ReportInput in = sheetRun(5);
    in.Answered = 2;
    // Two of 18 answered, with neither expiry nor overtime, counts as in progress; 18 − 2 gives
    // the 16 open questions below.
    EXPECT_TRUE(sheetInProgress(in));
    const QStringList lines = reportLines(in, evaluateRun(in));
    EXPECT_EQ(lines[5], QStringLiteral("\tZwischenstand: noch 16 Frage(n) offen; bestanden oder "
                                       "nicht, zeigt die Auswertung am Ende des Fragebogens."));
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("bestanden!"))) << line.toStdString();
    using Ending = void (*)(ReportInput&);
    // Captureless lambdas convert to the function pointer type, so the three endings can share one
    // list.
    for (const Ending over : {Ending([](ReportInput& r) { r.Answered = r.QuestionCount; }),
                              Ending([](ReportInput& r) { r.EndedByExpiry = true; }),
                              Ending([](ReportInput& r) { r.Overtime = true; })}) {
        // Any one ending alone ends the run, and 5 of 45 points then fails outright.
        ReportInput ended = in;
        over(ended);
        EXPECT_FALSE(sheetInProgress(ended));
        EXPECT_EQ(reportLines(ended, evaluateRun(ended))[5],
                  QStringLiteral("\tSie haben die Prüfung leider nicht bestanden!"));
    }
}

TEST(ReportFigures, NegativeCountsAreShownAsNought) {
    ReportInput in = sheetRun(10);
    // 5 − 18 would give −13 unanswered; the line must show 0 instead.
    in.QuestionCount = 5; // a smaller selection loaded after answering 18
    const QStringList lines = reportLines(in, evaluateRun(in));
    EXPECT_EQ(lines[10],
              QStringLiteral("\t18 beantwortete Frage(n) / 0 nicht bearbeitete Frage(n)"));
}

TEST(ReportRtf, TextIsEscaped) {
    // Backslash and braces get a backslash.
    EXPECT_EQ(rtfEscape(QStringLiteral("a\\b{c}")), "a\\\\b\\{c\\}");
    // ü and € exist in code page 1252 and are written as its hex bytes fc and 80.
    EXPECT_EQ(rtfEscape(QStringLiteral("Prüfung €")), "Pr\\'fcfung \\'80");
    EXPECT_EQ(rtfEscape(QStringLiteral("Ωő")), "\\u937?\\u337?");
    EXPECT_EQ(rtfEscape(QStringLiteral("\t")), "\\tab ");
    // U+1F600 is the surrogate pair D83D DE00. As signed 16-bit values these are 55357 − 65536 =
    // −10179 and 56832 − 65536 = −8704.
    EXPECT_EQ(rtfEscape(QString::fromUcs4(U"\U0001F600")), "\\u-10179?\\u-8704?");
}

TEST(ReportRtf, HeaderNamesItsFontsColoursAndMaker) {
    const std::string rtf = reportRtf(sheetRun(36), evaluateRun(sheetRun(36)));
    // rfind at position 0 checks that the text starts with this header.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\\deflang1031", 0), 0u);
    for (const char* part :
         {"\\f0\\froman\\fcharset0\\fprq2", "\\f72\\froman\\fcharset163",
          "\\f64\\froman\\fcharset238", "\\red0\\green0\\blue255;", "\\red192\\green192\\blue192;}",
          "Morvane Word Editor", "\\creatim\\yr2004\\mo6\\dy15\\hr15\\min35", "{\\*\\company nil}",
          "\\margb1134", "\\pnseclvl9"})
        EXPECT_NE(rtf.find(part), std::string::npos) << part;
    EXPECT_EQ(rtf.find("\\f66"), std::string::npos);
    EXPECT_EQ(rtf.find("\\author"), std::string::npos);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    // Every line feed must follow a carriage return, so line ends are CRLF throughout.
    for (std::size_t i = rtf.find('\n'); i != std::string::npos; i = rtf.find('\n', i + 1))
        ASSERT_EQ(rtf[i - 1], '\r');
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80); // everything else is escaped
}

TEST(ReportRtf, ReadsBackWithItsEmphasisAndColours) {
    // A passing and a failing run, whose verdicts differ in colour. Braces, a backslash and Ω in
    // the sheet text test the escaping on the way back in.
    for (const int earned : {36, 31}) {
        ReportInput in = sheetRun(earned);
        in.SheetText = QStringLiteral("  Bogen {A} \\ Ω");
        const ReportFigures f = evaluateRun(in);
        const auto doc = readRtf(reportRtf(in, f));
        ASSERT_TRUE(doc);
        QStringList read;
        for (const auto& p : doc->paragraphs)
            read << p.text();
        EXPECT_EQ(read, reportLines(in, f));

        const auto& verdict = doc->paragraphs[5];
        ASSERT_FALSE(verdict.runs.empty());
        // A run's colour is an index into the document's colour table: blue for a pass, red for a
        // fail.
        const auto colour = doc->colours.at(static_cast<std::size_t>(verdict.runs[0].colour));
        EXPECT_EQ(colour,
                  (earned >= 36 ? std::array<int, 3>{0, 0, 255} : std::array<int, 3>{255, 0, 0}));
        EXPECT_TRUE(verdict.runs[0].bold);
        // Tab stops and spacing are in twips, and halfPoints 18 is a 9-point font.
        EXPECT_EQ(doc->paragraphs[2].tabStops, (std::vector<int>{426, 851}));
        EXPECT_TRUE(doc->paragraphs[2].runs[1].bold);       // the points
        EXPECT_FALSE(doc->paragraphs[1].runs[0].underline); // the tab
        EXPECT_TRUE(doc->paragraphs[1].runs[1].underline && doc->paragraphs[1].runs[1].bold);
        EXPECT_EQ(doc->paragraphs[1].spaceAfter, 120);
        EXPECT_EQ(doc->paragraphs[13].runs.back().halfPoints, 18);
    }
}

TEST(ReportRtf, ReaderRefusesWhatIsNotAWholeDocument) {
    const std::string good = reportRtf(sheetRun(36), evaluateRun(sheetRun(36)));
    // Empty input, plain text, a truncated document, an extra closing brace and a bad hex escape
    // must all give no document.
    EXPECT_FALSE(readRtf(""));
    EXPECT_FALSE(readRtf("Hallo"));
    EXPECT_FALSE(readRtf(good.substr(0, good.size() / 2)));
    EXPECT_FALSE(readRtf("{\\rtf1 a}}"));
    EXPECT_FALSE(readRtf("{\\rtf1 \\'z1}"));
}

TEST(ReportRtf, ReaderKeepsOddParametersInRange) {
    // An oversized font size and a negative colour index must both be clamped: the size stays
    // positive and the colour stays at 0.
    const auto doc = readRtf("{\\rtf1 \\fs99999999999 \\cf-3 gro\\'df\\par}");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->paragraphs.size(), 1u);
    ASSERT_EQ(doc->paragraphs[0].runs.size(), 1u);
    EXPECT_GT(doc->paragraphs[0].runs[0].halfPoints, 0) << "a size that does not fit stays a size";
    EXPECT_GT(doc->paragraphs[0].halfPoints, 0);
    EXPECT_EQ(doc->paragraphs[0].runs[0].colour, 0) << "no colour below the automatic one";
}

// The report is read back from a file anyone can edit: damaged bytes give a
// document or nothing, never a crash or a read outside the text (the
// sanitizer build checks the latter). Seeded, so a failure repeats.
TEST(ReportRtf, ReaderSurvivesDamagedFiles) {
    const std::string good = reportRtf(sheetRun(36), evaluateRun(sheetRun(36)));
    // The noise covers RTF syntax characters, digits, hex letters, whitespace and one non-ASCII
    // byte.
    const std::string noise = "{}\\'*0123456789abcdefuz- \r\n\t\xff";
    std::mt19937 random(20261212);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        // Each round makes 1 to 8 edits: replace one byte, erase 1 to 16 bytes, or insert one
        // byte.
        const int edits = 1 + static_cast<int>(random() % 8);
        // Erasures can empty the text, and the loop stops then because random() % 0 is undefined.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                bytes[at] = noise[random() % noise.size()];
                break;
            case 1:
                bytes.erase(at, 1 + random() % 16);
                break;
            default:
                bytes.insert(at, 1, noise[random() % noise.size()]);
                break;
            }
        }
        // A refused document is fine; an accepted one must still keep colour indices non-negative.
        if (const auto doc = readRtf(bytes)) {
            for (const auto& p : doc->paragraphs)
                for (const auto& r : p.runs)
                    EXPECT_GE(r.colour, 0) << "round " << round;
        }
    }
}

TEST(ReportRtf, WrittenFileReplacesAnOlderOne) {
    const test::TempDir dir;
    const auto file = dir / kReportFileName;
    // The old file is far longer than the report, so equal bytes afterwards prove it was
    // truncated, not just overwritten in part.
    test::writeBytes(file, std::string(100000, 'x'));
    const ReportInput in = sheetRun(36);
    ASSERT_TRUE(writeReportFile(file, in, evaluateRun(in)));
    EXPECT_EQ(test::readBytes(file), reportRtf(in, evaluateRun(in)));
    // A missing directory makes the write fail instead of being created.
    EXPECT_FALSE(writeReportFile(dir / "fehlt" / kReportFileName, in, evaluateRun(in)));
}

// A real word processor reads the file: LibreOffice converts it to text.
TEST(ReportRtf, LibreOfficeReadsTheReport) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The test is skipped, not failed, where the converter is absent.
    if (soffice.isEmpty()) GTEST_SKIP() << "soffice is not installed";
    const test::TempDir dir;
    ReportInput in = sheetRun(35);
    // Thirty-five points with one question unanswered at expiry gives the oral-retest verdict plus
    // a reason line.
    in.EndedByExpiry = true;
    in.Answered = 17;
    const ReportFigures f = evaluateRun(in);
    ASSERT_TRUE(writeReportFile(dir / kReportFileName, in, f));

    QProcess p;
    // A profile of its own: parallel conversions on a shared one produce nothing.
    p.start(soffice,
            {"--headless",
             "-env:UserInstallation=" + QUrl::fromLocalFile(dir.path() + "/profile").toString(),
             "--convert-to", "txt:Text", "--outdir", dir.path() + "/out",
             dir.path() + "/" + kReportFileName});
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile out(dir.path() + "/out/erg2.txt");
    ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(out.readAll());
    // The converter's output may start with a byte-order mark and use CRLF, so both are stripped
    // before lines are compared.
    text.remove(QChar(0xFEFF));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (auto& l : lines)
        l.remove(QLatin1Char('\r'));
    const QStringList expected = reportLines(in, f);
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("\tPrüfung nicht bestanden, mündliche Nachprüfung erforderlich!")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tGrund: Nicht alle Fragen beantwortet!")));
}

TEST(Sounds, SevenShortDistinctWaves) {
    std::vector<QByteArray> waves;
    for (int n = 1; n <= 7; ++n) {
        // Each sound has a 44-byte header: "RIFF", then "WAVEfmt " at byte 8, and at byte 40 the
        // size of the data that follows.
        const QByteArray& w = waveResource(n);
        ASSERT_GT(w.size(), 44) << n;
        EXPECT_TRUE(w.startsWith("RIFF") && w.mid(8, 8) == "WAVEfmt ") << n;
        EXPECT_EQ(qFromLittleEndian<quint32>(w.constData() + 40),
                  static_cast<quint32>(w.size() - 44));
        // Two bytes per sample, so 2 × kWaveRate data bytes last one second.
        const double seconds = (w.size() - 44) / 2.0 / kWaveRate;
        EXPECT_GT(seconds, 0.03) << n;
        EXPECT_LT(seconds, 1.5) << n; // short: they must never hold up the learner
        for (const auto& other : waves)
            EXPECT_NE(w, other) << n;
        waves.push_back(w);
    }
    // Indices outside 1 to 7 give an empty array.
    EXPECT_TRUE(waveResource(0).isEmpty());
    EXPECT_TRUE(waveResource(8).isEmpty());
}

} // namespace
} // namespace quenlit
