/*
 * Decides how a printout reaches the learner. With at least one installed printer the print dialog
 * sets the printer up; otherwise a save dialog picks a PDF file and the printer is pointed at it.
 * The three choices come in as functions, so setUpPrinter only combines them and
 * systemPrintChoices supplies the system's printers and Qt's dialogs.
 */
#include "PrintSetup.h"

#include <QAbstractPrintDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace brelvox {

PrintChoices systemPrintChoices() {
    PrintChoices c;
    c.printerInstalled = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
    c.printDialog = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        // The dialog offers no print-to-file option; the PDF route runs through the save dialog in
        // setUpPrinter instead.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return dialog.exec() == QDialog::Accepted;
    };
    c.pdfFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Ausdruck als PDF speichern"),
                                            suggested, QStringLiteral("PDF-Dateien (*.pdf)"));
    };
    return c;
}

QString suggestedPdfPath(const QString& documentName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents location the home folder is used, so the suggestion always names a
    // folder.
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(documentName + QStringLiteral(".pdf"));
}

bool setUpPrinter(QPrinter& printer, QWidget* parent, const QString& documentName,
                  const PrintChoices& choices) {
    if (choices.printerInstalled()) return choices.printDialog(printer, parent);
    QString file = choices.pdfFile(parent, suggestedPdfPath(documentName));
    if (file.isEmpty()) return false;
    // A name typed without the extension gets it: "Liste" becomes "Liste.pdf", while "Liste.PDF"
    // stays as it is.
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
}

} // namespace brelvox
