#pragma once
// The printout of the vocabulary list: a heading in Arial 14 bold, then the
// lines in Courier 12, page after page, each page with the heading again.
#include <QStringList>

class QPrinter;

namespace brelvox {

inline constexpr char kPrintDocumentName[] = "Vocabelausdruck-GMDSS";

// Prints onto a printer that the print dialog has set up. False when the
// printer could not start the document or ended it in error.
bool printVocabulary(QPrinter& printer, const QString& heading, const QStringList& lines);

} // namespace brelvox
