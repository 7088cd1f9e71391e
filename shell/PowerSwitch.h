#pragma once
// PSwitch: the controller's main switch, a rocker marked "EIN" / "AUS".
#include <QAbstractButton>

namespace brelvox {

class PowerSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit PowerSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {40, 64}; }

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace brelvox
