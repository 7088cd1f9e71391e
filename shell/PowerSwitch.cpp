/*
 * A checkable button, on at start, drawn as a rocker that QAbstractButton toggles on each click.
 * rockerRect places the pressed half in the upper part of the housing when on and the lower part
 * when off. captionFont sizes the bold caption to fit that rectangle, and paintEvent draws the
 * housing, the gradient rocker and the caption in that order.
 */
#include "PowerSwitch.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace brelvox {

PowerSwitch::PowerSwitch(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("PowerSwitch"));
    setCheckable(true);
    setChecked(true);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("Hauptschalter\ndes Controllers"));
}

QRectF PowerSwitch::rockerRect() const {
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    // At the hinted 40×64 size, r is 36×60 at (2,2) and h is 28. When on, the rocker spans y 6–34;
    // when off, it starts at the centre 32 minus 2 and spans y 30–58.
    const qreal h = r.height() / 2 - 2;
    return isChecked() ? QRectF(r.left() + 4, r.top() + 4, r.width() - 8, h)
                       : QRectF(r.left() + 4, r.center().y() - 2, r.width() - 8, h);
}

QFont PowerSwitch::captionFont() const {
    QFont f = font();
    f.setBold(true);
    const QRectF room = rockerRect().adjusted(2, 2, -2, -2);
    // Starts at 60% of the room's height, and never below 6 px, then steps down. For a
    // 24-unit-high room it tries 14 px first. If nothing fits, the font stays at 6 px.
    for (int px = std::max(6, int(room.height() * 0.6)); px > 5; --px) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        // Measuring the wider of the two captions keeps the size from jumping when the switch
        // toggles.
        const qreal wide = std::max(fm.horizontalAdvance(QStringLiteral("EIN")),
                                    fm.horizontalAdvance(QStringLiteral("AUS")));
        if (wide <= room.width() && fm.height() <= room.height()) break;
    }
    return f;
}

void PowerSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    p.setBrush(QColor(30, 32, 36));
    p.drawRoundedRect(r, 6, 6);
    const bool on = isChecked();
    const QRectF rocker = rockerRect();
    QLinearGradient g(rocker.topLeft(), rocker.bottomLeft());
    g.setColorAt(0, on ? QColor(90, 200, 110) : QColor(200, 70, 60));
    g.setColorAt(1, on ? QColor(30, 110, 50) : QColor(120, 20, 20));
    p.setBrush(g);
    p.drawRoundedRect(rocker, 4, 4);
    p.setFont(captionFont());
    p.setPen(Qt::white);
    p.drawText(rocker, Qt::AlignCenter, on ? QStringLiteral("EIN") : QStringLiteral("AUS"));
    if (hasFocus()) {
        // Reached with Tab: Space switches it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 212, 0), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

} // namespace brelvox
