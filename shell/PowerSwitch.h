#pragma once
// PSwitch: the controller's main switch, a rocker marked "EIN" / "AUS".
#include <QAbstractButton>

namespace brelvox {

class PowerSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit PowerSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {40, 64}; }
    // The part of the rocker that is pressed in, and the caption's font
    // sized so "EIN" and "AUS" fit inside it.
    QRectF rockerRect() const;
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace brelvox
