#pragma once
// The report window: the evaluation document "erg2.rtf" read back from the
// file, so the learner sees exactly what the file holds.
#include "ExamRun.h"

#include <QDialog>

class QPushButton;
class QTextDocument;
class QTextEdit;
class QFont;

namespace quenlit {

struct RtfDocument;

// Fills the document with the paragraphs of a report read from its file.
void fillDocument(QTextDocument* doc, const RtfDocument& rtf);

class TSRCAusw : public QDialog {
    Q_OBJECT
public:
    // Result of exec(): 1 when closed with "&Schliessen", 0 by the close box.
    TSRCAusw(QWidget* parent, const QString& file);

    bool loaded() const { return loaded_; }

    QTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* PrintB;
    QPushButton* PdfB;

private:
    void printReport();
    bool loaded_ = false;
};

// Shows a written report until the learner closes it: how it was closed,
// or Failed when it could not be read back.
ReportClose showReportDialog(QWidget* parent, const QString& file);

// Writes the report as a PDF file; false when the file cannot be written.
bool saveReportPdf(const QTextDocument* doc, const QString& file);

// A message box with one "OK", as the exam windows show their errors.
void showErrorBox(QWidget* parent, const QString& caption, const QString& text);

} // namespace quenlit
