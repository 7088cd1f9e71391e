#pragma once
// The program's pictures and sounds, drawn in code so they stay sharp at any
// size and can be changed in one place. The build writes the ones the program
// loads from its directory ("intro11.BMP", "leer1.BMP", the transmission
// frames, "P1.wav"); the cursors and the icon are drawn when needed.
#include <QByteArray>
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace brelvox::art {

QImage introBackground(QSize size);     // start screen
QImage workspaceBackground(QSize size); // behind the controller
// The 20 frames of the transmission animation, in file order.
QStringList transmitFrameNames();
QImage transmitFrame(int index, QSize size);
// The picture with its background (the colour of its top-left pixel) made
// transparent, so it can stand on any panel without a square around it.
QImage withoutBackground(const QImage& picture);
QIcon programIcon();
// The same icon for the desktop: the sizes it is drawn in, one of them as a
// picture, or drawn on any painter (an SVG generator) as a square of size s.
inline constexpr int kProgramIconSizes[] = {16, 32, 48, 64, 128, 256};
QImage programIconImage(int size);
void drawProgramIcon(QPainter& p, qreal s);
// Cursor 3 (keys and buttons), 4 (channel keys), 6 (radio picture).
QCursor cursor(int number);
// A short beep: 1500 Hz, 16-bit mono PCM wave file bytes.
QByteArray keyToneWav(int frequencyHz = 1500, int durationMs = 120);

// The housing of a device panel: a rounded body shaded from top to bottom
// with a dark rim; the controller, the radio and the peer station share it.
void drawHousing(QPainter& p, const QRectF& body, QColor top, QColor bottom, qreal radius);

} // namespace brelvox::art
