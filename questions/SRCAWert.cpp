/*
 * Shows a stored evaluation report in a fixed-size, read-only dialog and lets the learner print it
 * or save it as a PDF. The constructor reads the file through readFileSafely with a size cap and
 * parses it with readRtf. fillDocument then turns the parsed paragraphs and runs into formatted
 * blocks of the view's QTextDocument. When reading or parsing fails, a plain error sentence is
 * shown instead and loaded_ stays false. showReportDialog builds and runs the dialog on the stack
 * and maps its result to a ReportClose. printReport and saveReportPdf print that same document,
 * the latter to an A4 PDF file.
 */
#include "SRCAWert.h"

#include "RtfReader.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quenlit {
namespace {

// The document's measures are twips; the view's are pixels at 96 dpi.
qreal pixels(int twips) {
    // Fifteen twips make one pixel, since an inch holds 1440 twips and 96 pixels; a tab stop at
    // 720 twips lands at 48 pixels.
    return twips / 15.0;
}

} // namespace

void fillDocument(QTextDocument* doc, const RtfDocument& rtf) {
    // After clear() the document still holds one empty block, which the first paragraph takes over
    // instead of inserting a new one, so the report does not begin with an empty line.
    doc->clear();
    QTextCursor cursor(doc);
    // Stays true only for the first paragraph, which must format the block that clear() left
    // rather than add one after it.
    bool first = true;
    for (const auto& para : rtf.paragraphs) {
        QTextBlockFormat block;
        QList<QTextOption::Tab> tabs;
        // Every stop becomes a left tab; the parsed paragraph carries no other tab kind that is
        // used here.
        for (const int t : para.tabStops)
            tabs << QTextOption::Tab(pixels(t), QTextOption::LeftTab);
        block.setTabPositions(tabs);
        block.setBottomMargin(pixels(para.spaceAfter));
        // An empty line is as high as its paragraph mark, not as the view's
        // own larger font.
        QTextCharFormat mark;
        mark.setFontFamilies(
            {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
        // Sizes are kept in half points, so a value of 24 gives a 12-point mark; the runs below
        // convert theirs the same way.
        mark.setFontPointSize(para.halfPoints / 2.0);
        // The first paragraph formats the existing block in place; each later one inserts a new
        // block carrying both the block and the mark format.
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(mark);
        } else {
            cursor.insertBlock(block, mark);
        }
        first = false;
        for (const auto& run : para.runs) {
            // Starting from the mark gives each run the same font families, so only size, weight,
            // underline and colour differ between runs.
            QTextCharFormat chars = mark;
            chars.setFontPointSize(run.halfPoints / 2.0);
            chars.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            chars.setFontUnderline(run.underline);
            // Colour index 0, a negative index and any index past the table keep the default
            // foreground; only indices 1 to size-1 pick an RGB triple.
            if (run.colour > 0 && static_cast<std::size_t>(run.colour) < rtf.colours.size()) {
                const auto& c = rtf.colours[static_cast<std::size_t>(run.colour)];
                chars.setForeground(QColor(c[0], c[1], c[2]));
            }
            cursor.insertText(run.text, chars);
        }
    }
}

// Builds the view, the three buttons and the layout first, then loads the report, so a failed read
// still leaves a complete dialog that shows the error text.
TSRCAusw::TSRCAusw(QWidget* parent, const QString& file)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("SRCAusw"));
    setWindowTitle(QStringLiteral("Auswertung des Lernabschnitts"));
    // The dialog lives on the stack in showReportDialog, so Qt must not delete it when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    QPalette yellow = Memo1->palette();
    yellow.setColor(QPalette::Base, QColor(0xff, 0xff, 0x00));
    yellow.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(yellow);
    QFont base(QStringLiteral("Times New Roman"), 16);
    base.setStyleHint(QFont::Serif);
    Memo1->setFont(base);
    // The document's default font is set as well, so the plain error text set further down is
    // shown in this 16-point serif font.
    Memo1->document()->setDefaultFont(base);

    BitBtn1 = new QPushButton(QStringLiteral("&Schliessen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    // done(1) makes exec() return 1, which showReportDialog reads as the close button; the
    // window's close box rejects the dialog with 0.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });

    // The report to keep: on paper, or as a PDF file.
    PrintB = new QPushButton(QStringLiteral("&Drucken..."), this);
    PrintB->setObjectName(QStringLiteral("PrintB"));
    PdfB = new QPushButton(QStringLiteral("Als &PDF speichern..."), this);
    PdfB->setObjectName(QStringLiteral("PdfB"));
    connect(PrintB, &QPushButton::clicked, this, &TSRCAusw::printReport);
    connect(PdfB, &QPushButton::clicked, this, [this] {
        const QString pdf = QFileDialog::getSaveFileName(
            this, QStringLiteral("Auswertung als PDF speichern"),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(QStringLiteral("Auswertung.pdf")),
            QStringLiteral("PDF-Dateien (*.pdf)"));
        // An empty name means the file dialog was cancelled; nothing is written and no error is
        // shown.
        if (pdf.isEmpty()) return;
        if (!saveReportPdf(Memo1->document(), pdf))
            showErrorBox(this, QStringLiteral("Auswertung"),
                         QStringLiteral("Die Datei konnte nicht geschrieben werden:\n%1")
                             .arg(QDir::toNativeSeparators(pdf)));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(PrintB);
    row->addWidget(PdfB);
    row->addStretch();
    row->addWidget(BitBtn1);
    layout->addLayout(row);
    setFixedSize(640, 620);
    // Centres the dialog on the frame of the parent's top-level window, not on the parent widget
    // itself.
    if (parent) move(parent->window()->frameGeometry().center() - rect().center());

    // The report is ours, some kilobytes; anything else in its place (a
    // pipe, a device, a huge file) is shown as a report that failed.
    constexpr std::uint64_t kMaxReport = 16u << 20;
    std::optional<RtfDocument> rtf;
    // rtf stays empty when the file cannot be read within the 16 MiB cap; otherwise readRtf's
    // result decides whether the report counts as loaded.
    if (const brelvox::FileText in =
            brelvox::readFileSafely(QFile::encodeName(file).toStdString(), kMaxReport);
        in.ok())
        rtf = readRtf(in.text);
    if (rtf) {
        fillDocument(Memo1->document(), *rtf);
        // The filling carries the view's caret to the end; a long report
        // must open on its result, not on its last question.
        Memo1->moveCursor(QTextCursor::Start);
        // The only place loaded_ becomes true, so loaded() also reports false for a file that was
        // read but could not be parsed.
        loaded_ = true;
    } else {
        // The leading blanks and line breaks move the message down and in from the view's corner.
        Memo1->setPlainText(QStringLiteral(
            "  \n  \n                Bei der Zusammenstellung der Auswertung ist ein Fehler "
            "aufgetreten!"));
    }
}

void TSRCAusw::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Auswertung drucken"));
    // A cancelled print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    Memo1->document()->print(&printer);
}

bool saveReportPdf(const QTextDocument* doc, const QString& file) {
    {
        // Opening for writing creates or empties the file; the inner block closes it again before
        // QPrinter writes to the same path.
        QFile probe(file);
        // The printer reports no failure of its own; a file that cannot be
        // opened for writing is found out first.
        if (!probe.open(QIODevice::WriteOnly)) return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    doc->print(&printer);
    // Because the probe left the file empty, a print that wrote nothing is reported as false.
    return QFileInfo(file).size() > 0;
}

// Only an exception thrown while building or running the dialog gives Failed; a report that could
// not be read still opens with its error text and returns by the way it was closed.
ReportClose showReportDialog(QWidget* parent, const QString& file) {
    try {
        TSRCAusw report(parent, file);
        return report.exec() == 1 ? ReportClose::CloseButton : ReportClose::CloseBox;
    } catch (const std::exception&) {
        return ReportClose::Failed;
    }
}

void showErrorBox(QWidget* parent, const QString& caption, const QString& text) {
    // Built with no standard buttons, then given one accept button captioned "OK", so closing it
    // by that button or by ENTER accepts.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace quenlit
