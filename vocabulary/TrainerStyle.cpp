/*
 * Builds the shared look of the trainer windows. GradientPanel paints its own background from two
 * colours and an optional accent stripe, the trainer_style factories choose the title and working
 * colours, and the make helpers create named labels and buttons on a parent, which owns them
 * through Qt's parent-child tree.
 */
#include "TrainerStyle.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace brelvox {

GradientPanel::GradientPanel(QColor top, QColor bottom, QWidget* parent, QColor accent)
    : QFrame(parent), top_(top), bottom_(bottom), accent_(accent) {}

void GradientPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient spans 0 to the current height and is rebuilt on every paint, so it stretches
    // with each resize.
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, top_);
    fill.setColorAt(1, bottom_);
    p.fillRect(rect(), fill);
    // The default, invalid colour draws no stripe; a valid one draws a 3-pixel band along the
    // bottom edge.
    if (accent_.isValid()) p.fillRect(QRect(0, height() - 3, width(), 3), accent_);
}

GradientPanel* trainer_style::titlePanel(QWidget* parent) {
    return new GradientPanel(kTitleTop, kTitleBottom, parent, kAccent);
}

GradientPanel* trainer_style::workPanel(QWidget* parent) {
    return new GradientPanel(kPanelTop, kPanelBottom, parent);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QColor colour,
                  bool bold) {
    auto* label = new QLabel(text, parent);
    // The object name lets the control be found by name, for instance with findChild.
    label->setObjectName(QString::fromLatin1(name));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& hint) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // RETURN on a focused button presses it, as the learner expects after an
    // answer, when the focus waits on the next step.
    button->setAutoDefault(true);
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        // A button that shows only a picture has no text for a screen reader, so the hint becomes
        // its accessible name.
        if (text.isEmpty()) button->setAccessibleName(hint);
    }
    return button;
}

void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

} // namespace brelvox
