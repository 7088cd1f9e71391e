/*
 * Draws all of the shell's artwork in code with QPainter. This covers the intro and workspace
 * backgrounds, twenty frames of a transmitting antenna with their file-style names, and the
 * program icon served through a QIconEngine at any size. It also makes three cursor shapes, a key
 * beep as an in-memory WAV file and a shaded housing. Private helpers draw the ship and the arcs
 * of radio waves, and colours shared by several pictures are file-level constants. Nothing is
 * cached: each image, pixmap and sound is made anew on every call.
 */
#include "Artwork.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace brelvox::art {
namespace {

const QColor kNavy(12, 28, 58);
const QColor kDeepSea(8, 52, 92);
const QColor kFoam(220, 235, 245);
const QColor kSignalRed(200, 30, 30);

// Coordinates are fractions of the box, so the ship scales to any rectangle; the mast top lies at
// 0.775 of the width on the box's top edge.
void drawShip(QPainter& p, QRectF box) {
    // A coaster seen from the side: hull, superstructure, mast with antenna.
    const qreal w = box.width(), h = box.height();
    const qreal x = box.left(), y = box.top();
    QPainterPath hull;
    hull.moveTo(x, y + h * 0.55);
    hull.lineTo(x + w, y + h * 0.55);
    hull.lineTo(x + w * 0.93, y + h * 0.85);
    hull.lineTo(x + w * 0.06, y + h * 0.85);
    hull.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 32));
    p.drawPath(hull);
    p.setBrush(kSignalRed);
    p.drawRect(QRectF(x + w * 0.05, y + h * 0.78, w * 0.89, h * 0.04));
    p.setBrush(QColor(235, 235, 230));
    p.drawRect(QRectF(x + w * 0.66, y + h * 0.30, w * 0.22, h * 0.25));
    p.drawRect(QRectF(x + w * 0.70, y + h * 0.18, w * 0.15, h * 0.12));
    p.setBrush(QColor(40, 70, 110));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(x + w * (0.715 + i * 0.035), y + h * 0.21, w * 0.02, h * 0.05));
    p.setBrush(QColor(60, 90, 140));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(x + w * (0.08 + i * 0.14), y + h * 0.40, w * 0.12, h * 0.15));
    QPen mast(QColor(235, 235, 230), std::max(1.0, w * 0.006));
    p.setPen(mast);
    p.drawLine(QPointF(x + w * 0.775, y + h * 0.18), QPointF(x + w * 0.775, y));
    p.drawLine(QPointF(x + w * 0.74, y + h * 0.06), QPointF(x + w * 0.81, y + h * 0.06));
}

// Draws upper arcs from 30° to 150°; ring i has radius radius·i/rings and fades with i. With 5
// rings and alpha 0.55, ring 1 has alpha 0.55 and ring 5 has 0.55×(1−4/6) ≈ 0.18.
void drawWaves(QPainter& p, QPointF centre, qreal radius, int rings, qreal alpha, QColor colour) {
    for (int i = 1; i <= rings; ++i) {
        QColor c = colour;
        // The clamp keeps the alpha within 0..1 when a caller passes an alpha above 1.
        c.setAlphaF(std::clamp(alpha * (1.0 - (i - 1) / qreal(rings + 1)), 0.0, 1.0));
        QPen pen(c, std::max(1.5, radius * 0.05));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const qreal r = radius * i / rings;
        const QRectF arc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        p.drawArc(arc, 30 * 16, 120 * 16);
    }
}

} // namespace

// The sky fills the top 62 % of the height and the sea the rest; shapes and font sizes are
// fractions of the size, so the picture scales.
QImage introBackground(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h * 0.62);
    sky.setColorAt(0, QColor(6, 14, 38));
    sky.setColorAt(1, QColor(34, 74, 128));
    p.fillRect(QRectF(0, 0, w, h * 0.62), sky);
    QLinearGradient sea(0, h * 0.62, 0, h);
    sea.setColorAt(0, QColor(16, 58, 98));
    sea.setColorAt(1, QColor(4, 18, 40));
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), sea);
    // Swell lines on the sea.
    p.setPen(QPen(QColor(120, 170, 210, 60), std::max(1.0, h / 500)));
    for (int i = 0; i < 14; ++i) {
        // The spacing grows with the square of i, so swell lines crowd near the horizon and spread
        // downwards; i = 13 lies at 0.64h + 0.304h ≈ 0.944h.
        const qreal yy = h * 0.64 + i * i * h * 0.0018;
        QPainterPath swell;
        swell.moveTo(0, yy);
        for (int k = 0; k <= 16; ++k)
            swell.lineTo(w * k / 16.0, yy + std::sin(k * 1.3 + i) * h * 0.004);
        p.drawPath(swell);
    }
    const QRectF ship(w * 0.56, h * 0.43, w * 0.32, h * 0.23);
    drawShip(p, ship);
    // The waves start at the ship's mast top, using the same 0.775 fraction as drawShip.
    drawWaves(p, QPointF(ship.left() + ship.width() * 0.775, ship.top()), h * 0.22, 5, 0.55, kFoam);

    QFont title("Liberation Sans");
    title.setPixelSize(int(h * 0.11));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(QRectF(w * 0.06, h * 0.08, w * 0.6, h * 0.14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Brelvox"));
    QFont sub("Liberation Sans");
    sub.setPixelSize(int(h * 0.035));
    p.setFont(sub);
    p.setPen(QColor(190, 215, 240));
    p.drawText(QRectF(w * 0.063, h * 0.21, w * 0.8, h * 0.06), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("UKW-Seefunk · DSC-Controller · SRC und UBI"));
    return img;
}

QImage workspaceBackground(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(22, 44, 78));
    g.setColorAt(1, QColor(9, 22, 44));
    p.fillRect(img.rect(), g);
    // A faint chart grid, like the plotting sheet beside a radio.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // The grid step is a fortieth of the width but at least 24 pixels; for example, 1280 pixels
    // wide gives 32.
    const int step = std::max(24, size.width() / 40);
    for (int x = 0; x < size.width(); x += step)
        p.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += step)
        p.drawLine(0, y, size.width(), y);
    return img;
}

// The names run A.BMP, A1.BMP to A10.BMP, then A10A.BMP to A10I.BMP: 20 names, matching the 20
// frames transmitFrame cycles through.
QStringList transmitFrameNames() {
    QStringList names{QStringLiteral("A.BMP")};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("A%1.BMP").arg(i);
    for (char c = 'A'; c <= 'I'; ++c)
        names << QStringLiteral("A10%1.BMP").arg(QChar(c));
    return names;
}

QImage transmitFrame(int index, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(kNavy);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // The antenna: a mast on a base, waves leaving its tip.
    const QPointF tip(w * 0.5, h * 0.38);
    p.setPen(QPen(QColor(210, 215, 225), std::max(2.0, w * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, QPointF(w * 0.5, h * 0.86));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 175));
    p.drawRoundedRect(QRectF(w * 0.38, h * 0.84, w * 0.24, h * 0.08), 3, 3);
    QRadialGradient glow(tip, w * 0.08);
    glow.setColorAt(0, QColor(255, 90, 80));
    glow.setColorAt(1, QColor(255, 90, 80, 0));
    p.setBrush(glow);
    p.drawEllipse(tip, w * 0.08, w * 0.08);
    // Rings move outward; every ring fades as it travels.
    const int frames = 20;
    for (int k = 0; k < 3; ++k) {
        // Three rings a third of a cycle apart, so index 20 looks like index 0. At index 5 the
        // phases are 0.25, 0.583 and 0.917, with alpha 1−phase.
        const qreal phase = std::fmod(index / qreal(frames) + k / 3.0, 1.0);
        // The radius grows from 0.08w to 0.5w as the phase goes from 0 to 1.
        const qreal r = w * (0.08 + 0.42 * phase);
        QColor c(120, 220, 255);
        c.setAlphaF(1.0 - phase);
        p.setPen(QPen(c, std::max(2.0, w * 0.025), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF arc(tip.x() - r, tip.y() - r, 2 * r, 2 * r);
        p.drawArc(arc, 35 * 16, 110 * 16);
    }
    QFont f("Liberation Sans");
    f.setPixelSize(std::max(8, int(h * 0.09)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(0, h * 0.02, w, h * 0.12), Qt::AlignCenter, QStringLiteral("TX"));
    return img;
}

// The top-left pixel's colour counts as background, and every pixel with the same RGB, whatever
// its alpha, becomes fully transparent; a null picture comes back unchanged.
QImage withoutBackground(const QImage& picture) {
    if (picture.isNull()) return picture;
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0x00ffffffu) == (key & 0x00ffffffu)) line[x] = 0;
    }
    return img;
}

// Draws into an s×s square at the painter's origin; the antialiasing hint stays set on the
// caller's painter afterwards.
void drawProgramIcon(QPainter& p, qreal s) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeepSea);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    drawWaves(p, QPointF(s * 0.5, s * 0.62), s * 0.42, 3, 1.0, kFoam);
    p.setPen(Qt::NoPen);
    p.setBrush(kSignalRed);
    p.drawEllipse(QPointF(s * 0.5, s * 0.62), s * 0.08, s * 0.08);
}

// The image starts transparent so the rounded corners stay see-through.
QImage programIconImage(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawProgramIcon(p, size);
    return img;
}

namespace {

// Draws the icon in the size asked for, when it is asked for: most desktops
// want two or three of the sizes, and the offscreen platform none.
class ProgramIconEngine final : public QIconEngine {
public:
    // Paints a square of the smaller side at the rect's top-left, so a non-square rect is only
    // partly painted.
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        p->drawImage(QRect(rect.topLeft(), QSize(side, side)), programIconImage(side));
    }
    // A size with a zero or negative side still gets a 1-pixel image.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(
            programIconImage(std::max(1, std::min(size.width(), size.height()))));
    }
    // Advertises kProgramIconSizes, although paint and pixmap draw any size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int s : kProgramIconSizes)
            sizes.append(QSize(s, s));
        return sizes;
    }
    // The engine holds no state, so a clone is simply a new engine.
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

// QIcon takes ownership of the engine passed to it.
QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

// Numbers 4 and 6 have their own shapes and every other number gets the pointing finger. The two
// symbols have their hot spot at the centre, 16,16, and the finger at its tip, 13,1.
QCursor cursor(int number) {
    const int s = 32;
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    if (number == 4) {
        // Up and down arrows: the channel keys.
        QPolygonF up({{16, 2}, {24, 12}, {19, 12}, {19, 15}, {13, 15}, {13, 12}, {8, 12}});
        QPolygonF down({{16, 30}, {24, 20}, {19, 20}, {19, 17}, {13, 17}, {13, 20}, {8, 20}});
        p.drawPolygon(up);
        p.drawPolygon(down);
        return QCursor(pm, 16, 16);
    }
    if (number == 6) {
        // A tuning knob: the radio.
        p.drawEllipse(QPointF(16, 16), 11, 11);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(15, 5, 2, 9));
        return QCursor(pm, 16, 16);
    }
    // A pointing finger: keys and buttons.
    QPainterPath hand;
    hand.moveTo(11, 2);
    hand.quadTo(14, 0, 16, 2);
    hand.lineTo(16, 12);
    hand.lineTo(25, 14);
    hand.quadTo(29, 15, 28, 20);
    hand.lineTo(26, 29);
    hand.lineTo(13, 29);
    hand.lineTo(6, 19);
    hand.quadTo(6, 15, 10, 17);
    hand.lineTo(11, 19);
    hand.closeSubpath();
    p.drawPath(hand);
    return QCursor(pm, 13, 1);
}

QByteArray keyToneWav(int frequencyHz, int durationMs) {
    constexpr int rate = 22050;
    // Mono 16-bit samples at 22050 Hz: 100 ms gives 2205 samples and 4410 data bytes, and each
    // fade takes 110 samples.
    const int samples = rate * durationMs / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    const int ramp = rate / 200; // 5 ms fades keep the beep free of clicks
    for (int i = 0; i < samples; ++i) {
        qreal env = 1.0;
        if (i < ramp)
            env = i / qreal(ramp);
        else if (i > samples - ramp)
            env = (samples - i) / qreal(ramp);
        // The peak amplitude is 0.45 of full scale.
        const qreal v = 0.45 * env * std::sin(2 * std::numbers::pi * frequencyHz * i / rate);
        qToLittleEndian<qint16>(qint16(v * 32767), pcm.data() + 2 * i);
    }
    QByteArray wav;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    // A 44-byte PCM WAV header: RIFF size 36 plus data, a 16-byte fmt chunk, format 1, one
    // channel, byte rate of twice the sample rate, block align 2, 16 bits.
    wav.append("RIFF");
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    return wav;
}

// Fills with a vertical gradient from the top colour to the bottom colour and outlines with a
// 2-pixel near-black pen; the radius applies to both corner axes.
void drawHousing(QPainter& p, const QRectF& body, QColor top, QColor bottom, qreal radius) {
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.setPen(QPen(QColor(8, 8, 10), 2));
    p.setBrush(shade);
    p.drawRoundedRect(body, radius, radius);
}

} // namespace brelvox::art
