/*
 * Draws the trainer's pictures with QPainter at any requested size instead of loading them. blank
 * gives each picture a transparent pixmap sized in device pixels, drawAnswerPicture and
 * drawButtonSymbol paint onto it in logical coordinates, and withBackgroundCleared makes a loaded
 * picture's background colour transparent. Each shape is measured in fractions of the requested
 * size, so it scales with its control.
 */
#include "VocabularyPictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace brelvox {
namespace {

QPixmap blank(QSize size, qreal ratio) {
    // The pixmap holds size times ratio device pixels but, with the ratio set, paints in logical
    // units: 100 x 54 at ratio 2 is 200 x 108 pixels drawn as 100 x 54.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap drawAnswerPicture(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap = blank(size, devicePixelRatio);
    // An empty size returns the blank pixmap at once, before any painter is opened on it.
    if (size.isEmpty()) return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = size.width();
    const qreal h = size.height();
    const qreal cx = w / 2;
    // unit is the smaller of width / 2.4 and height, so the drawing fits both ways: 100 x 54 gives
    // min(41.7, 54) = 41.7.
    const qreal unit = std::min(w / 2.4, h);

    // Radio waves on both sides, fading outwards.
    for (int i = 1; i <= 3; ++i) {
        // Radii grow through 0.38, 0.54 and 0.70 units while alpha falls through 155, 110 and 65,
        // so each outer wave is fainter.
        const qreal r = unit * (0.22 + 0.16 * i);
        QColor wave(255, 255, 255, 200 - 45 * i);
        p.setPen(QPen(wave, std::max<qreal>(1.5, unit * 0.06), Qt::SolidLine, Qt::RoundCap));
        const QRectF box(cx - r, h * 0.45 - r, 2 * r, 2 * r);
        // Qt angles count in sixteenths of a degree: each arc spans 60 degrees, centred on 180 for
        // the left and on 0 for the right.
        p.drawArc(box, 150 * 16, 60 * 16); // left
        p.drawArc(box, -30 * 16, 60 * 16); // right
    }

    // The arrow: a golden shaft and head pointing at the answer field.
    const qreal shaft = unit * 0.18;
    const qreal head = unit * 0.42;
    QPainterPath arrow;
    // The outline runs from the shaft's top at 6 % of the height down to 52 %, out to the head's
    // width, to the tip at 94 %, and back up the other side.
    arrow.moveTo(cx - shaft / 2, h * 0.06);
    arrow.lineTo(cx + shaft / 2, h * 0.06);
    arrow.lineTo(cx + shaft / 2, h * 0.52);
    arrow.lineTo(cx + head / 2, h * 0.52);
    arrow.lineTo(cx, h * 0.94);
    arrow.lineTo(cx - head / 2, h * 0.52);
    arrow.lineTo(cx - shaft / 2, h * 0.52);
    arrow.closeSubpath();
    QLinearGradient gold(0, 0, 0, h);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(1, QColor(235, 170, 20));
    p.setBrush(gold);
    p.setPen(QPen(QColor(120, 80, 0), std::max<qreal>(1.0, unit * 0.025)));
    p.drawPath(arrow);
    return pixmap;
}

QPixmap drawButtonSymbol(ButtonSymbol symbol, int size, qreal devicePixelRatio) {
    QPixmap pixmap = blank(QSize(size, size), devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc leaves a 6 % margin on each side of the pixmap.
    const QRectF disc(size * 0.06, size * 0.06, size * 0.88, size * 0.88);

    QColor base;
    switch (symbol) {
    case ButtonSymbol::Information:
        base = QColor(30, 110, 210);
        break;
    case ButtonSymbol::Help:
        base = QColor(30, 150, 70);
        break;
    case ButtonSymbol::Close:
        base = QColor(200, 40, 40);
        break;
    }
    // The gradient's centre sits up and left of the disc's centre, which lightens the disc towards
    // its top-left.
    QRadialGradient shade(disc.center() - QPointF(size * 0.15, size * 0.15), size * 0.6);
    shade.setColorAt(0, base.lighter(150));
    shade.setColorAt(1, base);
    p.setBrush(shade);
    p.setPen(QPen(base.darker(160), std::max(1.0, size / 20.0)));
    p.drawEllipse(disc);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal c = size / 2.0;
    switch (symbol) {
    case ButtonSymbol::Information: {
        p.drawEllipse(QPointF(c, size * 0.28), size * 0.07, size * 0.07);
        p.drawRoundedRect(QRectF(c - size * 0.07, size * 0.40, size * 0.14, size * 0.36),
                          size * 0.03, size * 0.03);
        break;
    }
    case ButtonSymbol::Help: {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        // Two thirds of the size, never below 6 pixels: a size of 24 gives 15.
        font.setPixelSize(std::max(6, static_cast<int>(size * 0.66)));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case ButtonSymbol::Close: {
        p.setPen(QPen(Qt::white, size * 0.12, Qt::SolidLine, Qt::RoundCap));
        // The two strokes cross at the centre and reach 0.2 x size from it in each direction.
        const qreal d = size * 0.2;
        p.drawLine(QPointF(c - d, c - d), QPointF(c + d, c + d));
        p.drawLine(QPointF(c - d, c + d), QPointF(c + d, c - d));
        break;
    }
    }
    return pixmap;
}

QPixmap withBackgroundCleared(const QPixmap& glyph) {
    // A null pixmap has no pixel to sample and is returned as it is.
    if (glyph.isNull()) return glyph;
    // Clear to full transparency rather than a one-bit mask, so that the
    // picture can still be scaled smoothly to the size of its button.
    QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    // Every pixel of exactly the bottom-left colour becomes transparent, anywhere in the picture,
    // not only those joined to that corner.
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        // In Format_ARGB32 each pixel is one QRgb, so a scan line can be read as an array of them.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == background) row[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace brelvox
