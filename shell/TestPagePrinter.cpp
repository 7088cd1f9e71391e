#include "TestPagePrinter.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace brelvox {

QStringList makerContactLines() {
    return {QStringLiteral("Morvane Lernmedien"),     QStringLiteral("Am Stadthafen 7"),
            QStringLiteral("26122 Oldenburg"),        QStringLiteral("Telefon 0441 555 017 0"),
            QStringLiteral("Telefax 0441 555 017 9"), QStringLiteral("kontakt@morvane.example")};
}

bool printTestPageTo(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Testdruck GMDSS"));
    // The places are in device units; at 300 dpi the 50 units between the
    // address lines keep 10 point text apart (at 1200 dpi they would overlap).
    printer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QFont font(QStringLiteral("Arial"), 14);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(350, 150, QStringLiteral("<**printer-test**>"));
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    int y = 300;
    for (const QString& line : makerContactLines()) {
        painter.drawText(350, y, line);
        y += 50;
    }
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error;
}

} // namespace brelvox
