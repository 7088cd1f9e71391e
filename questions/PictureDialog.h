#pragma once

class QDialog;
class QLayout;
class QWidget;

namespace quenlit {

// The frame both information boxes share: picture on the left, the content
// beside it, one default "Schliessen" button under them, fixed size, centred
// on the screen.
void layOutPictureDialog(QDialog* dialog, QWidget* picture, QLayout* content, int minimumWidth);

} // namespace quenlit
