#pragma once
// Image5: the VHF radio with its two 5 x 7 dot-matrix channel digits (LCD1,
// LCD2), the channel keys UPT / DWNT and the channel 16 / 70 hot spots.
#include "PanelModel.h"

#include <QWidget>
#include <optional>

namespace brelvox {

class RadioPanel final : public QWidget {
    Q_OBJECT
public:
    explicit RadioPanel(const PanelModel& model, QWidget* parent = nullptr);
    QRect controlRect(PanelControl control) const;
    static constexpr QSize kDesign{300, 130};

signals:
    void controlClicked(brelvox::PanelControl control);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    QSize sizeHint() const override { return kDesign; }
    QSize minimumSizeHint() const override { return kDesign * 0.6; }

private:
    QTransform toWidget() const;
    std::optional<PanelControl> controlAt(QPoint p) const;
    static QRectF designRect(PanelControl c);

    const PanelModel& model_;
};

// The dot pattern of one character of the channel display: 7 rows of 5 bits.
const unsigned char* dotMatrixGlyph(QChar ch);

} // namespace brelvox
