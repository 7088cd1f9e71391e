#pragma once
// The two style sheets of the rich-text views. A memo document names its
// styles by class: text styles "t0" to "t6" ("Normaler Text", "Überschrift",
// "Gliederung", "Hochgestellt", "Tiefgestellt", "Variable", "Variable2") and
// paragraph styles "p0" to "p5" ("Linksbündig", "Zentriert", "Rechtsbündig",
// "Blocksatz", "Einfacher Rahmen", "Doppelter Rahmen"). Each view resolves
// the classes through its own sheet, so the same document looks as the view
// it is shown in wants it to.
#include <QString>

class QTextEdit;

namespace quenlit {

enum class StyleSheet {
    Question, // the question view and the model-answer view
    Answer,   // the answer view
};

QString styleSheetCss(StyleSheet sheet);

// Gives the view its sheet, its normal font and 10-pixel margins. Must come
// before the view is given a document.
void applyStyleSheet(QTextEdit* view, StyleSheet sheet);

// Loads a memo document into the view through its sheet.
void showDocument(QTextEdit* view, const QString& html);

} // namespace quenlit
