/*
 * Draws the VHF radio panel and turns mouse input on it into control clicks. Everything is laid
 * out in units of a kDesign-sized panel. toWidget scales that to the widget for painting, and
 * controlAt maps a mouse point back through the inverse, so hit tests use the same designRect
 * rectangles the buttons are painted in. Painting reads the PanelModel, held by reference, on
 * every paint, so the model must outlive the panel.
 */
#include "RadioPanel.h"

#include "Artwork.h"
#include "Layout.h"
#include "TextCodec.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace brelvox {
namespace {

const QRectF kDigits(20, 22, 84, 64);

// Each row uses its low five bits; the painter tests 0x10 for the leftmost column and 0x01 for the
// rightmost.
struct Glyph {
    char ch;
    unsigned char rows[7];
};
// The blank entry must stay last, because dotMatrixGlyph falls back to the final entry for any
// character not listed.
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

} // namespace

// Linear search by character. An unlisted character, such as a lowercase e, gets the last entry's
// rows and shows with every dot off.
const unsigned char* dotMatrixGlyph(QChar ch) {
    for (const auto& g : kGlyphs)
        if (QChar(g.ch) == ch) return g.rows;
    return kGlyphs[std::size(kGlyphs) - 1].rows;
}

RadioPanel::RadioPanel(const PanelModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    // Tracking makes mouseMoveEvent fire without a held button, which keeps the cursor matched to
    // the control under it.
    setMouseTracking(true);
    setCursor(art::cursor(6));
}

// Rectangles in design units, shared by painting and hit testing. Any other control gives an empty
// rectangle, which contains no point.
QRectF RadioPanel::designRect(PanelControl c) {
    switch (c) {
    case PanelControl::ChannelUp:
        return {28, 96, 31, 22};
    case PanelControl::ChannelDown:
        return {66, 96, 31, 22};
    case PanelControl::Hotspot16:
        return {196, 28, 40, 28};
    case PanelControl::Hotspot70:
        return {244, 28, 40, 28};
    default:
        return {};
    }
}

QTransform RadioPanel::toWidget() const {
    return designTransform(size(), kDesign);
}

QRect RadioPanel::controlRect(PanelControl c) const {
    return toWidget().mapRect(designRect(c)).toRect();
}

std::optional<PanelControl> RadioPanel::controlAt(QPoint p) const {
    // Mapping into design units makes the test work at any window size. The four rectangles do not
    // overlap, so the first match is the only one.
    const QPointF d = toWidget().inverted().map(QPointF(p));
    for (const auto c : {PanelControl::ChannelUp, PanelControl::ChannelDown,
                         PanelControl::Hotspot16, PanelControl::Hotspot70})
        if (designRect(c).contains(d)) return c;
    return std::nullopt;
}

void RadioPanel::mousePressEvent(QMouseEvent* e) {
    // The channel keys act on mouse-down, like the radio's own buttons.
    if (e->button() != Qt::LeftButton) return;
    if (const auto c = controlAt(e->position().toPoint())) emit controlClicked(*c);
}

void RadioPanel::mouseMoveEvent(QMouseEvent* e) {
    const auto c = controlAt(e->position().toPoint());
    const bool channelKey = c == PanelControl::ChannelUp || c == PanelControl::ChannelDown;
    // Channel keys, hot spots and the bare panel each get their own cursor; the bare panel's is
    // the one the constructor sets.
    setCursor(channelKey ? art::cursor(4) : art::cursor(c ? 3 : 6));
}

bool RadioPanel::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const auto c = controlAt(help->pos());
        QString tip;
        if (c == PanelControl::Hotspot16)
            tip = QStringLiteral("Kanal 16 einstellen");
        else if (c == PanelControl::Hotspot70)
            tip = QStringLiteral("Kanal 70 einstellen");
        else if (c == PanelControl::ChannelUp)
            tip = QStringLiteral("Kanal aufwärts");
        else if (c == PanelControl::ChannelDown)
            tip = QStringLiteral("Kanal abwärts");
        // An empty tip hides a tip still showing from a control the pointer has left. Returning
        // true keeps the base class from handling the event.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(e);
}

void RadioPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(toWidget());

    const QRectF body(2, 2, kDesign.width() - 4, kDesign.height() - 4);
    art::drawHousing(p, body, QColor(48, 52, 58), QColor(22, 24, 28), 12);

    // The channel display.
    p.setPen(QPen(QColor(8, 8, 8), 2));
    p.setBrush(QColor(14, 6, 4));
    p.drawRoundedRect(kDigits, 4, 4);
    const QString text = model_.channelDigitsVisible ? toQt(model_.channelText) : QString();
    const qreal dot = 5.2, pitch = 6.6;
    for (int d = 0; d < 2; ++d) {
        // Only the first two characters are shown, and a shorter text is padded with blanks, so
        // hidden digits still draw their unlit dots.
        const QChar ch = d < text.size() ? text[d] : QChar(' ');
        const unsigned char* rows = dotMatrixGlyph(ch);
        // Digit 0 starts at x 30 and digit 1 at x 68. Five columns at pitch 6.6 with 5.2-unit dots
        // span 31.6 units, ending at 61.6 and 99.6, inside the display's 20 to 104. Rows run from
        // y 31 to 75.8, inside 22 to 86.
        const qreal x0 = kDigits.left() + 10 + d * 38;
        const qreal y0 = kDigits.top() + 9;
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 5; ++col) {
                const bool on = rows[r] & (0x10 >> col);
                p.setPen(Qt::NoPen);
                p.setBrush(on ? QColor(255, 96, 40) : QColor(60, 22, 14));
                p.drawEllipse(QRectF(x0 + col * pitch, y0 + r * pitch, dot, dot));
            }
    }

    QFont label(QStringLiteral("Liberation Sans"));
    label.setPixelSize(9);
    label.setBold(true);
    p.setFont(label);
    p.setPen(QColor(190, 195, 205));
    p.drawText(QRectF(20, 6, 84, 14), Qt::AlignCenter, QStringLiteral("CHANNEL"));
    p.drawText(QRectF(190, 8, 100, 14), Qt::AlignCenter, QStringLiteral("VHF RADIO"));

    // The enabled flag only greys the legend; the face stays the same, and mousePressEvent emits
    // clicks either way.
    auto button = [&](PanelControl c, const QString& legend, bool enabled) {
        const QRectF r = designRect(c);
        QLinearGradient bg(r.topLeft(), r.bottomLeft());
        bg.setColorAt(0, QColor(100, 106, 116));
        bg.setColorAt(1, QColor(52, 56, 62));
        p.setPen(QPen(QColor(10, 10, 12), 1));
        p.setBrush(bg);
        p.drawRoundedRect(r, 5, 5);
        p.setPen(enabled ? QColor(240, 240, 240) : QColor(150, 150, 150));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, legend);
    };
    button(PanelControl::ChannelUp, QStringLiteral("▲"), model_.channelKeysEnabled);
    button(PanelControl::ChannelDown, QStringLiteral("▼"), model_.channelKeysEnabled);
    button(PanelControl::Hotspot16, QStringLiteral("16"), model_.hotspotsEnabled);
    button(PanelControl::Hotspot70, QStringLiteral("70"), model_.hotspotsEnabled);

    // Speaker grille and volume knob.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    // Four rows of nine holes, 7 units apart across and 9 down, cover x 124 to 180 and y 36 to 63.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 9; ++c)
            p.drawEllipse(QPointF(124 + c * 7, 36 + r * 9), 2, 2);
    QRadialGradient knob(QPointF(255, 92), 20);
    knob.setColorAt(0, QColor(120, 125, 135));
    knob.setColorAt(1, QColor(30, 32, 36));
    p.setBrush(knob);
    p.setPen(QPen(QColor(8, 8, 8), 1));
    p.drawEllipse(QPointF(255, 94), 16, 16);
    p.setPen(QPen(QColor(230, 230, 230), 2));
    // The pointer line runs 13 units straight up from the knob's centre.
    p.drawLine(QPointF(255, 94), QPointF(255, 81));
    p.setPen(QColor(170, 175, 185));
    p.setFont(label);
    p.drawText(QRectF(110, 96, 80, 20), Qt::AlignCenter, QStringLiteral("VOL / SQL"));
}

} // namespace brelvox
