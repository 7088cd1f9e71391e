#pragma once
// Panel1: the DSC controller as a device: dark housing, two-line LCD, rubber
// keys, the guarded distress key, the alarm LED. Drawn as vectors in a fixed
// design space and scaled to the widget, so it stays sharp when maximised.
#include "PanelModel.h"

#include <QWidget>
#include <optional>

namespace brelvox {

class ControllerPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ControllerPanel(const PanelModel& model, QWidget* parent = nullptr);

    // The key picture's rectangle in widget coordinates (for tests and hints).
    QRect keyRect(Key key) const;
    static constexpr QSize kDesign{340, 430};

signals:
    void keyClicked(brelvox::Key key);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    QSize sizeHint() const override { return kDesign; }
    QSize minimumSizeHint() const override { return kDesign * 0.7; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * kDesign.height() / kDesign.width(); }

private:
    QTransform toWidget() const;
    std::optional<Key> keyAt(QPoint p) const;
    static QRectF designRect(Key key);

public:
    // What a key does and which computer key presses it.
    static QString keyHint(Key key);

    const PanelModel& model_;
    std::optional<Key> pressed_;
};

} // namespace brelvox
