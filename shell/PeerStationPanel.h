#pragma once
// Panel8: the simulated peer station as the learner sees it: its display
// Memo2, its LED Shape2 and a picture of its keypad whose CLR (Image4)
// confirms a received call. Above it, the notice Panel11.
#include "PanelModel.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace brelvox {

class PeerStationPanel final : public QWidget {
    Q_OBJECT
public:
    explicit PeerStationPanel(const PanelModel& model, QWidget* parent = nullptr);
    QRect clrRect() const;
    static constexpr QSize kDesign{300, 170};

    // The display's lines: where each is written (design coordinates) and the
    // monospace font, sized so 24 characters fit.
    static QRectF displayLineRect(int line);
    static QFont displayFont();
    // The display's panel and text colours for the model's blink phase.
    struct DisplayColours {
        QColor panel, text;
    };
    static DisplayColours displayColours(bool silverPanel, TextColor text);
    // The hint of the CLR picture, shown over that picture alone.
    static QString clrHint();

signals:
    void clrClicked();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    QSize sizeHint() const override { return kDesign; }
    QSize minimumSizeHint() const override { return kDesign * 0.6; }

private:
    QTransform toWidget() const;
    const PanelModel& model_;
};

} // namespace brelvox
