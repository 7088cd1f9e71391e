#pragma once
// The look of the trainer windows (the vocabulary trainer and the English
// exercises): a dark blue title panel with a golden line, a blue working
// panel that darkens towards the bottom, white and golden labels in Arial,
// buttons that RETURN presses when they have the focus.
#include <QColor>
#include <QFrame>
#include <QString>

#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;

namespace brelvox {

// A panel filled with a gradient from top to bottom, with an optional line
// of accent colour along its bottom edge.
class GradientPanel : public QFrame {
public:
    GradientPanel(QColor top, QColor bottom, QWidget* parent, QColor accent = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor top_;
    QColor bottom_;
    QColor accent_;
};

namespace trainer_style {

inline const QColor kTitleTop{10, 36, 80};
inline const QColor kTitleBottom{6, 22, 52};
inline const QColor kAccent{230, 180, 40};
inline const QColor kPanelTop{28, 92, 170};
inline const QColor kPanelBottom{12, 50, 112};
inline const QColor kGold{255, 222, 110};
inline const QColor kHint{200, 218, 245};
inline const QColor kRight{120, 235, 120};
inline const QColor kWrong{255, 120, 110};

GradientPanel* titlePanel(QWidget* parent);
GradientPanel* workPanel(QWidget* parent);

} // namespace trainer_style

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QColor colour,
                  bool bold = false);

// A push button named for its control; the hint is its tooltip, and its
// accessible name when the button shows only a picture.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& hint = {});

void setShown(std::initializer_list<QWidget*> widgets, bool shown);

} // namespace brelvox
