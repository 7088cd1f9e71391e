/*
 * Paints the controller's front panel and turns mouse clicks on its keys into keyClicked signals.
 * Everything is laid out in fixed design units inside kDesign, and toWidget scales that space to
 * the widget's size. Painting, hit testing and keyRect therefore share the rectangles from
 * designRect. Each paint reads the PanelModel for the caption, power, alarm LED, the two display
 * lines, the reset hint and which keys are enabled. A press stores the key in pressed_, which is
 * drawn sunken, and the release emits the click only when it lands on the same key.
 */
#include "ControllerPanel.h"

#include "Artwork.h"
#include "Layout.h"
#include "TextCodec.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QToolTip>

namespace brelvox {
namespace {

// The display glass in design units; its dark frame is drawn 6 units larger on every side.
const QRectF kLcd(22, 46, 296, 74);
const QColor kLcdBack(184, 196, 178);
const QColor kLcdText(18, 22, 18);
const QColor kLcdDark(62, 68, 60); // the glass without its backlight

// The printed label on each cap; the digits use keyName.
QString legend(Key k) {
    switch (k) {
    case Key::Sos:
        return QStringLiteral("DISTRESS");
    case Key::Call:
        return QStringLiteral("CALL");
    case Key::Clr:
        return QStringLiteral("CLR");
    case Key::Rst:
        return QStringLiteral("RST");
    case Key::Next:
        return QStringLiteral("NEXT");
    case Key::Ent:
        return QStringLiteral("ENT");
    default:
        return QString::fromLatin1(keyName(k));
    }
}

} // namespace

ControllerPanel::ControllerPanel(const PanelModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setMouseTracking(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Asks layouts to derive the height from the width.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

// Rectangles in design units. Digits from D1 on fill a three-column grid by their offset from D1.
// For example, D5 has offset 4, which gives column 1 and row 1: x = 61 + 76 = 137 and y = 160 + 52
// = 212. NEXT, 0 and ENT form a fourth row at y = 316, and the four large keys sit below it at y
// 372 to 374.
QRectF ControllerPanel::designRect(Key k) {
    constexpr qreal kw = 62, kh = 40, gx = 14, gy = 12, x0 = 61, y0 = 160;
    switch (k) {
    case Key::Next:
        return {x0, y0 + 3 * (kh + gy), kw, kh};
    case Key::D0:
        return {x0 + kw + gx, y0 + 3 * (kh + gy), kw, kh};
    case Key::Ent:
        return {x0 + 2 * (kw + gx), y0 + 3 * (kh + gy), kw, kh};
    case Key::Sos:
        return {18, 372, 70, 44};
    case Key::Clr:
        return {104, 374, 64, 40};
    case Key::Rst:
        return {180, 374, 64, 40};
    case Key::Call:
        return {256, 374, 64, 40};
    default: {
        // Relies on the digit keys following D1 in enum order.
        const int i = static_cast<int>(k) - static_cast<int>(Key::D1);
        return {x0 + (i % 3) * (kw + gx), y0 + (i / 3) * (kh + gy), kw, kh};
    }
    }
}

QTransform ControllerPanel::toWidget() const {
    return designTransform(size(), kDesign);
}

QRect ControllerPanel::keyRect(Key key) const {
    return toWidget().mapRect(designRect(key)).toRect();
}

std::optional<Key> ControllerPanel::keyAt(QPoint p) const {
    // The point is mapped back into design units and tested against each key in enum order. The
    // first hit wins, and a point between keys gives nothing.
    const QPointF d = toWidget().inverted().map(QPointF(p));
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (designRect(static_cast<Key>(i)).contains(d)) return static_cast<Key>(i);
    return std::nullopt;
}

void ControllerPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // A press that misses every key also clears any earlier press.
    pressed_ = keyAt(e->position().toPoint());
    // A disabled key keeps its look, also under the finger.
    if (pressed_ && !model_.keyEnabledFor(*pressed_)) pressed_.reset();
    update();
}

// Moving while a key is held changes nothing: the key stays drawn down even off its cap, and the
// release decides whether it counts.
void ControllerPanel::mouseMoveEvent(QMouseEvent*) {}

// The hint for each key: what it does and the keyboard key named for it.
QString ControllerPanel::keyHint(Key k) {
    switch (k) {
    case Key::Sos:
        return QStringLiteral("Notalarm (DISTRESS)\nTastatur: Strg+Umschalt+D");
    case Key::Call:
        return QStringLiteral("Anrufmenü / Senden (CALL)\nTastatur: C");
    case Key::Clr:
        return QStringLiteral("Löschen / zurück (CLR)\nTastatur: Rücktaste");
    case Key::Rst:
        return QStringLiteral("Zurücksetzen (RST)\nTastatur: Esc");
    case Key::Next:
        return QStringLiteral("Weiter blättern (NEXT)\nTastatur: N oder Bild ab");
    case Key::Ent:
        return QStringLiteral("Bestätigen (ENT)\nTastatur: Eingabetaste");
    default:
        return QStringLiteral("Ziffer %1\nTastatur: %1").arg(QString::fromLatin1(keyName(k)));
    }
}

bool ControllerPanel::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        // The panel's own hint (power off) wins over the key hints.
        QString tip = toolTip();
        if (tip.isEmpty())
            if (const auto k = keyAt(help->pos())) tip = keyHint(*k);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Always handled here, so hovering between keys with no panel hint hides a shown tip.
        return true;
    }
    return QWidget::event(e);
}

void ControllerPanel::mouseReleaseEvent(QMouseEvent* e) {
    const auto released = keyAt(e->position().toPoint());
    const auto key = pressed_;
    // The press is cleared and redrawn as up whatever the release hits, so dragging off a key
    // cancels it.
    pressed_.reset();
    update();
    if (key && released == key) emit keyClicked(*key);
}

void ControllerPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on, every coordinate is in design units.
    p.setTransform(toWidget());

    // Housing: dark grey with a soft bevel.
    const QRectF body(2, 2, kDesign.width() - 4, kDesign.height() - 4);
    art::drawHousing(p, body, QColor(58, 62, 68), QColor(28, 30, 34), 16);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(3, 3, -3, -3), 13, 13);

    // Device caption.
    QFont cap(QStringLiteral("Liberation Sans"));
    cap.setPixelSize(12);
    cap.setBold(true);
    p.setFont(cap);
    p.setPen(QColor(215, 220, 228));
    p.drawText(QRectF(20, 12, 260, 24), Qt::AlignLeft | Qt::AlignVCenter,
               toQt(model_.deviceCaption));

    // Alarm LED with its label.
    const QPointF led(312, 24);
    QRadialGradient lamp(led + QPointF(-1.5, -1.5), 8);
    // Switched off, the device is dark: no lamp, no backlight, no text.
    const bool on = model_.powerOn;
    if (on && model_.led) {
        lamp.setColorAt(0, QColor(255, 200, 190));
        lamp.setColorAt(0.35, QColor(255, 40, 30));
        lamp.setColorAt(1, QColor(150, 0, 0));
    } else {
        lamp.setColorAt(0, QColor(140, 70, 70));
        lamp.setColorAt(1, QColor(60, 10, 10));
    }
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(lamp);
    p.drawEllipse(led, 7, 7);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(8);
    p.setFont(small);
    p.setPen(QColor(170, 175, 185));
    p.drawText(QRectF(262, 19, 40, 10), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("ALARM"));

    // The display: a recessed LCD.
    p.setPen(QPen(QColor(10, 10, 10), 3));
    p.setBrush(QColor(20, 22, 24));
    p.drawRoundedRect(kLcd.adjusted(-6, -6, 6, 6), 6, 6);
    QLinearGradient lcd(kLcd.topLeft(), kLcd.bottomLeft());
    const QColor lcdBack = on ? kLcdBack : kLcdDark;
    lcd.setColorAt(0, lcdBack.lighter(106));
    lcd.setColorAt(1, lcdBack.darker(104));
    p.setPen(Qt::NoPen);
    p.setBrush(lcd);
    p.drawRect(kLcd);
    QFont mono(QStringLiteral("Courier"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    mono.setPixelSize(19);
    mono.setBold(model_.displayBold);
    p.setFont(mono);
    // Silver text is drawn in the backlight's own colour, so it nearly vanishes against the lit
    // glass.
    p.setPen(model_.displayColor == TextColor::Silver ? kLcdBack : kLcdText);
    const QFontMetricsF fm(mono);
    // Each line gets half of the glass, and the baseline centres the font's ascent and descent in
    // that half. With a height of 74, the second line's half starts 37 units below the top.
    const qreal lineH = kLcd.height() / 2;
    // Text is drawn only while the device is on.
    for (int i = 0; i < 2 && on; ++i) {
        // 24 characters are visible, as on the device.
        const QString line = toQt(model_.display[static_cast<std::size_t>(i)]).left(24);
        p.drawText(QPointF(kLcd.left() + 6,
                           kLcd.top() + lineH * i + (lineH + fm.ascent() - fm.descent()) / 2),
                   line);
    }

    // "Weiter mit  RESET !"
    if (on && model_.resetHintVisible) {
        QFont hint(QStringLiteral("Liberation Sans"));
        hint.setPixelSize(14);
        hint.setBold(true);
        p.setFont(hint);
        p.setPen(QColor(255, 70, 60));
        p.drawText(QRectF(20, 128, 300, 22), Qt::AlignCenter,
                   QStringLiteral("Weiter mit  RESET !"));
    }

    // Keys.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        const QRectF r = designRect(k);
        const bool down = pressed_ == k;
        const bool sos = k == Key::Sos;
        if (sos) {
            // The guard around the distress key.
            p.setPen(QPen(QColor(20, 20, 20), 1));
            p.setBrush(QColor(235, 190, 30));
            p.drawRoundedRect(r.adjusted(-5, -5, 5, 5), 9, 9);
            p.setPen(QPen(QColor(20, 20, 20), 3));
            // Short diagonal strokes 9 units apart along the guard's lower edge, each cut off at
            // the guard's right side.
            for (qreal x = r.left() - 5; x < r.right() + 5; x += 9)
                p.drawLine(QPointF(x, r.bottom() + 5),
                           QPointF(std::min(x + 5, r.right() + 5), r.bottom() + 1));
        }
        QColor top = sos ? QColor(230, 50, 40) : QColor(102, 108, 118);
        QColor bottom = sos ? QColor(150, 10, 10) : QColor(56, 60, 66);
        if (k == Key::Call) {
            top = QColor(70, 120, 80);
            bottom = QColor(36, 70, 44);
        }
        // A held key swaps its gradient, its shadow drops from 3 units to 1, and its cap and
        // legend move 2 units down.
        if (down) std::swap(top, bottom);
        // Shadow, then the rubber cap.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawRoundedRect(r.translated(0, down ? 1 : 3), 9, 9);
        // Rubber: lit from above, a soft sheen near the top edge.
        const QRectF capRect = r.translated(0, down ? 2 : 0);
        QLinearGradient rubber(capRect.topLeft(), capRect.bottomLeft());
        rubber.setColorAt(0, top.lighter(118));
        rubber.setColorAt(0.18, top);
        rubber.setColorAt(1, bottom);
        p.setBrush(rubber);
        p.setPen(QPen(QColor(15, 15, 18), 1));
        p.drawRoundedRect(capRect, 9, 9);
        p.setPen(QPen(QColor(255, 255, 255, down ? 15 : 45), 1));
        p.drawLine(QPointF(capRect.left() + 8, capRect.top() + 1.5),
                   QPointF(capRect.right() - 8, capRect.top() + 1.5));

        QFont f(QStringLiteral("Liberation Sans"));
        const bool digit = k >= Key::D1;
        // Legends are 20 px for the digits, 11 px for DISTRESS and 13 px for the other words.
        f.setPixelSize(digit ? 20 : (sos ? 11 : 13));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(245, 245, 245));
        p.drawText(r.translated(0, down ? 2 : 0), Qt::AlignCenter, legend(k));
    }
}

} // namespace brelvox
