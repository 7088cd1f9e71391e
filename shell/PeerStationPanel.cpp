/*
 * Draws a simulated peer station in a fixed 300×170 design space that toWidget scales onto the
 * widget's actual size. Painting, the CLR hit test and the CLR tooltip all go through that one
 * transform, so the picture and its clickable area stay in step at any size. The panel keeps no
 * state of its own: each paint reads the PanelModel it holds by reference for the hint, the two
 * display lines, the colours, the LED and the CLR state. Nothing here calls update, so a change to
 * the model only appears at the next paint.
 */
#include "PeerStationPanel.h"

#include "Artwork.h"
#include "Layout.h"
#include "TextCodec.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace brelvox {
namespace {

// Design coordinates inside kDesign: the hint sits above the body, and the display and CLR lie
// inside the body.
const QRectF kHint(6, 14, 288, 30);
const QRectF kBody(6, 52, 288, 114);
const QRectF kDisplay(14, 78, 190, 38);
const QRectF kClr(214, 128, 30, 18);

} // namespace

PeerStationPanel::PeerStationPanel(const PanelModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {}

QRectF PeerStationPanel::displayLineRect(int line) {
    return {kDisplay.left() + 4, kDisplay.top() + 2 + line * 17, kDisplay.width() - 8, 17};
}

QFont PeerStationPanel::displayFont() {
    // The same monospace as the controller's display. Unhinted, so its width
    // scales with the panel and the fit below holds at every size.
    QFont mono(QStringLiteral("Courier"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    mono.setHintingPreference(QFont::PreferNoHinting);
    // Tries 13 px down to 7 px and keeps the first size at which 24 W's fit in 182 design units.
    // If none fits, the loop leaves the font at 7 px. The painter's transform then scales the
    // chosen size along with the panel.
    const QString full(24, QLatin1Char('W'));
    int px = 13;
    for (; px > 6; --px) {
        mono.setPixelSize(px);
        if (QFontMetricsF(mono).horizontalAdvance(full) <= displayLineRect(0).width()) break;
    }
    return mono;
}

PeerStationPanel::DisplayColours PeerStationPanel::displayColours(bool silverPanel,
                                                                  TextColor text) {
    // Silver and a deep red: the silver text stays readable on the red panel.
    const QColor silver(198, 198, 198), red(150, 20, 20);
    return {silverPanel ? silver : red, text == TextColor::Silver ? silver : QColor(0, 0, 0)};
}

QTransform PeerStationPanel::toWidget() const {
    // Maps the design rectangle onto the widget's current size; both paintEvent and clrRect rely
    // on it.
    return designTransform(size(), kDesign);
}

QRect PeerStationPanel::clrRect() const {
    // In widget pixels, so it can be compared directly with event positions.
    return toWidget().mapRect(kClr).toRect();
}

QString PeerStationPanel::clrHint() {
    return QStringLiteral("Drücken Sie CLR um\nRufeingang zu bestätigen\noder Controller zurück-\n"
                          "zusetzen.");
}

bool PeerStationPanel::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    if (clrRect().contains(help->pos())) {
        // Passing clrRect makes Qt hide the tooltip once the cursor leaves that rectangle.
        QToolTip::showText(help->globalPos(), clrHint(), this, clrRect());
    } else {
        // Anywhere outside CLR, any visible tip is hidden and no tooltip is shown.
        QToolTip::hideText();
        e->ignore();
    }
    return true;
}

void PeerStationPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && clrRect().contains(e->position().toPoint()))
        emit clrClicked();
}

void PeerStationPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything painted after this point is in design units.
    p.setTransform(toWidget());

    if (model_.peerConfirmHintVisible) {
        // Label3: blinks with the display while the peer waits for its CLR.
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 80, 60));
        p.drawText(kHint, Qt::AlignCenter, QStringLiteral("bestätigen Sie mit CLR"));
    }

    art::drawHousing(p, kBody, QColor(70, 76, 86), QColor(36, 40, 46), 10);

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(10);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(210, 215, 225));
    p.drawText(QRectF(18, 56, 200, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Gegenstation (simuliert)"));

    // The peer display; its panel turns from silver to a warning colour
    // when it blinks.
    const auto colours = displayColours(model_.peerPanelSilver, model_.peerColor);
    p.setPen(QPen(QColor(10, 10, 10), 2));
    p.setBrush(colours.panel);
    p.drawRect(kDisplay);
    p.setFont(displayFont());
    p.setPen(colours.text);
    // Only entries 0 and 1 of model_.peer are drawn.
    for (int i = 0; i < 2; ++i)
        p.drawText(displayLineRect(i), Qt::AlignLeft | Qt::AlignVCenter,
                   toQt(model_.peer[static_cast<std::size_t>(i)]));

    // LED.
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(model_.peerLed ? QColor(255, 40, 30) : QColor(70, 20, 20));
    p.drawEllipse(QPointF(273, 64), 5, 5);

    // Keypad picture: small keys, CLR picked out.
    p.setPen(QPen(QColor(10, 10, 10), 1));
    // A 3×3 grid at x 214/238/262 and y 72/90/108; the CLR key sits below it at y 128.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(QColor(95, 100, 110));
            p.drawRoundedRect(QRectF(214 + c * 24, 72 + r * 18, 20, 14), 3, 3);
        }
    p.setBrush(model_.peerClrEnabled ? QColor(230, 190, 40) : QColor(110, 110, 110));
    p.drawRoundedRect(kClr, 4, 4);
    QFont key(QStringLiteral("Liberation Sans"));
    key.setPixelSize(9);
    key.setBold(true);
    p.setFont(key);
    p.setPen(QColor(20, 20, 20));
    p.drawText(kClr, Qt::AlignCenter, QStringLiteral("CLR"));
}

} // namespace brelvox
