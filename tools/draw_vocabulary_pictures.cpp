// Draws the pictures of the vocabulary trainer's direction button:
//   flags.BMP   English -> German (asks the English word)
//   flags1.BMP  German -> English (asks the German word)
// The background colour sits in the bottom-left pixel; the trainer makes
// that colour transparent, as button glyphs have always done.
//
// Usage: draw_vocabulary_pictures <folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 56;
const QColor kBackground(212, 208, 200);

// The Union Flag, 2:1, with the counterchanged red saltire.
void drawUnionFlag(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 60.0, r.height() / 30.0);
    p.setClipRect(QRectF(0, 0, 60, 30));
    p.fillRect(QRectF(0, 0, 60, 30), QColor(1, 33, 105));

    QPainterPath diagonals;
    diagonals.moveTo(0, 0);
    diagonals.lineTo(60, 30);
    diagonals.moveTo(60, 0);
    diagonals.lineTo(0, 30);
    p.strokePath(diagonals, QPen(Qt::white, 6));

    // The red band of each diagonal lies on one side of it only, turning
    // round the centre: four triangles clip the wider red stroke to half.
    QPainterPath half;
    half.moveTo(30, 15);
    half.lineTo(60, 15);
    half.lineTo(60, 30);
    half.closeSubpath();
    half.moveTo(30, 15);
    half.lineTo(30, 30);
    half.lineTo(0, 30);
    half.closeSubpath();
    half.moveTo(30, 15);
    half.lineTo(0, 15);
    half.lineTo(0, 0);
    half.closeSubpath();
    half.moveTo(30, 15);
    half.lineTo(30, 0);
    half.lineTo(60, 0);
    half.closeSubpath();
    p.save();
    p.setClipPath(half, Qt::IntersectClip);
    p.strokePath(diagonals, QPen(QColor(200, 16, 46), 4));
    p.restore();

    QPainterPath cross;
    cross.moveTo(30, 0);
    cross.lineTo(30, 30);
    cross.moveTo(0, 15);
    cross.lineTo(60, 15);
    p.strokePath(cross, QPen(Qt::white, 10, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(cross, QPen(QColor(200, 16, 46), 6, Qt::SolidLine, Qt::FlatCap));
    p.restore();
}

// Black, red and gold, 5:3.
void drawGermanFlag(QPainter& p, const QRectF& r) {
    const qreal band = r.height() / 3;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), band), Qt::black);
    p.fillRect(QRectF(r.left(), r.top() + band, r.width(), band), QColor(221, 0, 0));
    p.fillRect(QRectF(r.left(), r.top() + 2 * band, r.width(), r.height() - 2 * band),
               QColor(255, 206, 0));
}

void drawFramed(QPainter& p, const QRectF& r, bool english) {
    // A soft shadow lifts the flag off the button face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(r.translated(2, 2));
    if (english)
        drawUnionFlag(p, r);
    else
        drawGermanFlag(p, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void drawArrow(QPainter& p, const QRectF& r) {
    QPainterPath arrow;
    const qreal cy = r.center().y();
    const qreal shaft = r.height() * 0.22;
    const qreal headStart = r.right() - r.height() * 0.55;
    arrow.moveTo(r.left(), cy - shaft / 2);
    arrow.lineTo(headStart, cy - shaft / 2);
    arrow.lineTo(headStart, r.top());
    arrow.lineTo(r.right(), cy);
    arrow.lineTo(headStart, r.bottom());
    arrow.lineTo(headStart, cy + shaft / 2);
    arrow.lineTo(r.left(), cy + shaft / 2);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 40, 90), 1.2));
    p.setBrush(QColor(30, 90, 190));
    p.drawPath(arrow);
}

QImage drawPicture(bool englishFirst) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Both flags 36 high: the Union Flag 2:1, the German flag 5:3.
    const QRectF english(0, 0, 72, 36);
    const QRectF german(0, 0, 60, 36);
    const QRectF left = (englishFirst ? english : german).translated(6, 8);
    const QRectF right = (englishFirst ? german : english)
                             .translated(kWidth - 8 - (englishFirst ? german : english).width(), 8);
    drawFramed(p, left, englishFirst);
    drawFramed(p, right, !englishFirst);
    drawArrow(p, QRectF(left.right() + 7, 12, right.left() - left.right() - 14, 28));
    p.end();
    // Keep the bottom-left pixel the pure background colour the trainer clears.
    image.setPixel(0, kHeight - 1, kBackground.rgb());
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        bool englishFirst;
    } pictures[] = {{"flags.BMP", true}, {"flags1.BMP", false}};
    for (const auto& picture : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.name));
        if (!drawPicture(picture.englishFirst)
                 .convertToFormat(QImage::Format_RGB888)
                 .save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
