#include "VocabularyPrintout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace brelvox {
namespace {

// The page is laid out in printer dots of a 300-dpi printer: margins of 90
// dots, lines from 200 dots, a bottom reserve of 280 dots. The dialog may
// pick a printer of any resolution; we ask every one for 300 dpi so the page
// looks the same on all of them.
constexpr int kResolution = 300;
constexpr int kLeft = 90;
constexpr int kHeadingTop = 90;
constexpr int kFirstLine = 200;
constexpr int kBottomReserve = 280;
constexpr int kLineGap = 5;

QFont headingFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(14);
    font.setBold(true);
    return font;
}

QFont lineFont() {
    QFont font(QStringLiteral("Courier"));
    // The columns only line up in a fixed-pitch face.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(12);
    return font;
}

// Text placed by its top edge, as the layout above counts.
void drawAt(QPainter& painter, int x, int top, const QString& text) {
    painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

} // namespace

bool printVocabulary(QPrinter& printer, const QString& heading, const QStringList& lines) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QString::fromLatin1(kPrintDocumentName));
    printer.setResolution(kResolution);

    QPainter painter;
    if (!painter.begin(&printer)) return false;

    const QFont bold = headingFont();
    const QFont plain = lineFont();
    // The line step follows the heading font, which leaves air between the
    // smaller Courier lines.
    painter.setFont(bold);
    const int step = painter.fontMetrics().height() + kLineGap;
    const int limit = printer.height() - kBottomReserve;

    const auto printHeading = [&] {
        painter.setFont(bold);
        drawAt(painter, kLeft, kHeadingTop, heading);
        painter.setFont(plain);
    };

    printHeading();
    int y = kFirstLine;
    for (const QString& line : lines) {
        // A page is started only when a line is left for it, so a list that
        // fills its last page exactly ends without a page of heading alone;
        // every page takes at least one line, however short the paper.
        if (y >= limit && y > kFirstLine) {
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
            printHeading();
            y = kFirstLine;
        }
        drawAt(painter, kLeft, y, line);
        y += step;
    }
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error;
}

} // namespace brelvox
