/*
 * Draws the exam module's pictures with QPainter into transparent pixmaps, so no image files are
 * needed. examWindowPicture paints one square picture whose sizes all scale with its edge length,
 * and examWindowIcon gathers it at 16, 32 and 48 pixels. sheetIcon paints a fixed 20-pixel picture
 * for one position of the sheet list. Every picture uses drawSheet and the same two blue tones.
 */
#include "ExamIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace quenlit {
namespace {

const QColor kNavy(0x1f, 0x3a, 0x68);
const QColor kSea(0x2f, 0x6f, 0xb3);

// A sheet of paper with a folded corner.
void drawSheet(QPainter& p, const QRectF& r, const QColor& edge) {
    // The fold is 28 % of the width, so a 12-wide sheet loses a 3.36-pixel corner. The outline
    // cuts that corner diagonally, and the triangle drawn after it is filled in a lighter blue to
    // show the folded flap.
    const qreal fold = r.width() * 0.28;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xdd, 0xe6, 0xf2));
    p.drawPath(corner);
}

} // namespace

// Every position and size is a fraction of size, so one drawing serves each icon size. At 32
// pixels the page starts at (6.4, 3.84) and measures 19.2 by 24.32.
QPixmap examWindowPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(kSea);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);
    const QRectF page(s * 0.2, s * 0.12, s * 0.6, s * 0.76);
    drawSheet(p, page, kNavy);
    // A question mark over three lines of answer.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // At 16 pixels, 16 * 0.34 gives 5.44 and truncates to 5, so the floor of 7 keeps the question
    // mark readable. The answer lines below likewise never get thinner than one pixel.
    f.setPixelSize(qMax(7, static_cast<int>(s * 0.34)));
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRectF(page.left(), page.top() + s * 0.04, page.width() * 0.8, s * 0.36),
               Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(QPen(kSea, qMax<qreal>(1.0, s / 20)));
    for (int i = 0; i < 3; ++i) {
        const qreal y = s * (0.56 + 0.1 * i);
        p.drawLine(QPointF(page.left() + s * 0.08, y), QPointF(page.right() - s * 0.08, y));
    }
    return pm;
}

QIcon examWindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(examWindowPicture(size));
    return icon;
}

// Positions 10 and above get three offset sheets stacked back to front. Every lower position,
// including negative ones, gets one sheet showing p + 1. Only p = 9 gives the two-digit "10",
// which is drawn at 8 pixels instead of 10 so it fits the 15-pixel box.
QIcon sheetIcon(int p) {
    constexpr int kSize = 20;
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    if (p >= 10) {
        drawSheet(painter, QRectF(6.5, 0.5, 12, 15), kNavy);
        drawSheet(painter, QRectF(3.5, 2.5, 12, 15), kNavy);
        drawSheet(painter, QRectF(0.5, 4.5, 12, 15), kNavy);
    } else {
        drawSheet(painter, QRectF(2.5, 0.5, 15, 19), kNavy);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(p + 1 >= 10 ? 8 : 10);
        painter.setFont(f);
        painter.setPen(kSea);
        painter.drawText(QRectF(2.5, 4, 15, 15), Qt::AlignCenter, QString::number(p + 1));
    }
    return QIcon(pm);
}

} // namespace quenlit
