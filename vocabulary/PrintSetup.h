#pragma once
// Sets a printer up for a printout. With a printer installed the learner
// picks it in the print dialog; without one the printout is offered as a PDF
// file instead, so a learner without a printer still gets it.
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace brelvox {

struct PrintChoices {
    std::function<bool()> printerInstalled;
    // The print dialog; true to print.
    std::function<bool(QPrinter& printer, QWidget* parent)> printDialog;
    // A save-file dialog for the PDF, opened on the suggested path; an empty
    // answer cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> pdfFile;
};

// The system's printers and Qt's dialogs.
PrintChoices systemPrintChoices();

// Where the PDF of a printout is suggested: the documents folder, named after
// the document.
QString suggestedPdfPath(const QString& documentName);

// Sets the printer up for printing; false when the learner cancels.
bool setUpPrinter(QPrinter& printer, QWidget* parent, const QString& documentName,
                  const PrintChoices& choices);

} // namespace brelvox
