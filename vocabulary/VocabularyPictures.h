#pragma once
// Pictures of the trainer window that are drawn rather than loaded, so they
// stay sharp at every window size: the picture between question and answer
// (Image2) and the symbols of the title-bar buttons.
#include <QPixmap>
#include <QSize>

namespace brelvox {

// An arrow from the question down to the answer, between radio waves.
QPixmap drawAnswerPicture(QSize size, qreal devicePixelRatio = 1.0);

enum class ButtonSymbol { Information, Help, Close };
QPixmap drawButtonSymbol(ButtonSymbol symbol, int size, qreal devicePixelRatio = 1.0);

// A glyph whose bottom-left pixel colour is its background: that colour is
// made transparent so the picture sits on the button face.
QPixmap withBackgroundCleared(const QPixmap& glyph);

} // namespace brelvox
