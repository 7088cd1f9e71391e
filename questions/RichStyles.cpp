/*
 * Builds the CSS that Qt's rich-text engine applies to memo documents by class name, and installs
 * it in a QTextEdit's document. styleSheetCss assembles one rule per text class from shared
 * font-family lists, choosing different t1, t2 and t5 rules for the question and answer sheets,
 * and appends the fixed paragraph rules. applyStyleSheet sets that CSS as the document's default
 * sheet, along with a matching default font and margin, so the later setHtml in showDocument is
 * styled through it.
 */
#include "RichStyles.h"

#include <QFont>
#include <QTextDocument>
#include <QTextEdit>

namespace quenlit {
namespace {

// fontconfig maps these families onto their metric twins where they
// are not installed themselves.
const QString kTimes = QStringLiteral("'Times New Roman', 'Liberation Serif', serif");
const QString kArial = QStringLiteral("Arial, 'Liberation Sans', sans-serif");
const QString kArialNarrow =
    QStringLiteral("'Arial Narrow', 'Liberation Sans Narrow', Arial, sans-serif");

// Qt's rich text draws no borders round paragraphs; the framed styles keep
// their spacing, and a document that needs the frame itself puts the
// paragraph in a one-cell table.
const QString kParagraphs =
    QStringLiteral("p { margin-top: 0px; margin-bottom: 0px; }"
                   ".p0 { text-align: left; }"
                   ".p1 { text-align: center; }"
                   ".p2 { text-align: right; }"
                   ".p3 { text-align: justify; }"
                   ".p4 { margin-top: 8px; margin-bottom: 8px; padding: 5px; }"
                   ".p5 { margin-top: 8px; margin-bottom: 8px; margin-left: 2px; margin-right: "
                   "2px; padding: 5px; }");

} // namespace

QString styleSheetCss(StyleSheet sheet) {
    // body and t0 share this declaration list; several later rules embed it through %1 and then
    // override colour, weight or decoration.
    const QString normal = QStringLiteral("font-family: %1; font-size: 12pt;").arg(kTimes);
    QString css = QStringLiteral("body { %1 } .t0 { %1 }").arg(normal);
    if (sheet == StyleSheet::Question) {
        css += QStringLiteral(".t1 { font-family: %1; font-size: 12pt; font-weight: bold; "
                              "text-decoration: underline; color: blue; }")
                   .arg(kArial);
        css += QStringLiteral(
                   ".t2 { font-family: %1; font-size: 12pt; font-weight: bold; color: navy; }")
                   .arg(kArialNarrow);
        css += QStringLiteral(".t5 { %1 font-weight: bold; font-style: italic; color: navy; "
                              "background-color: lime; }")
                   .arg(normal);
    } else {
        css += QStringLiteral(".t1 { %1 text-decoration: underline; color: blue; }").arg(normal);
        css += QStringLiteral(".t2 { %1 text-decoration: underline; color: red; }").arg(normal);
        css += QStringLiteral(".t5 { %1 color: blue; }").arg(normal);
    }
    css += QStringLiteral(
               ".t3 { font-family: %1; font-size: 7pt; vertical-align: super; color: black; }")
               .arg(kArial);
    css += QStringLiteral(
               ".t4 { font-family: %1; font-size: 7pt; vertical-align: sub; color: black; }")
               .arg(kArial);
    css += QStringLiteral(".t6 { %1 color: black; background-color: lime; }").arg(normal);
    // The paragraph rules come last and are the same for both sheets.
    return css + kParagraphs;
}

void applyStyleSheet(QTextEdit* view, StyleSheet sheet) {
    QTextDocument* doc = view->document();
    doc->setDefaultStyleSheet(styleSheetCss(sheet));
    // The default font matches the CSS body font, so text outside any class looks the same; the
    // serif hint picks a serif face when the family is missing.
    QFont normal(QStringLiteral("Times New Roman"), 12);
    normal.setStyleHint(QFont::Serif);
    doc->setDefaultFont(normal);
    doc->setDocumentMargin(10);
}

void showDocument(QTextEdit* view, const QString& html) {
    // setHtml resolves class names against the default sheet present at that moment, which is why
    // applyStyleSheet has to come first.
    view->setHtml(html);
}

} // namespace quenlit
