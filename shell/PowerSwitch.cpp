#include "PowerSwitch.h"

#include <QLinearGradient>
#include <QPainter>

namespace brelvox {

PowerSwitch::PowerSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setChecked(true);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("Hauptschalter\ndes Controllers"));
}

void PowerSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    p.setBrush(QColor(30, 32, 36));
    p.drawRoundedRect(r, 6, 6);
    const bool on = isChecked();
    const QRectF rocker =
        on ? QRectF(r.left() + 4, r.top() + 4, r.width() - 8, r.height() / 2 - 2)
           : QRectF(r.left() + 4, r.center().y() - 2, r.width() - 8, r.height() / 2 - 2);
    QLinearGradient g(rocker.topLeft(), rocker.bottomLeft());
    g.setColorAt(0, on ? QColor(90, 200, 110) : QColor(200, 70, 60));
    g.setColorAt(1, on ? QColor(30, 110, 50) : QColor(120, 20, 20));
    p.setBrush(g);
    p.drawRoundedRect(rocker, 4, 4);
    QFont f = font();
    f.setPixelSize(std::max(8, int(r.height() / 6)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rocker, Qt::AlignCenter, on ? QStringLiteral("EIN") : QStringLiteral("AUS"));
}

} // namespace brelvox
