#pragma once
// Pictures of the exam module, drawn in code so the module carries no image
// files: the window's icon and the pictures of the sheet list.
#include <QIcon>
#include <QPixmap>

namespace quenlit {

QIcon examWindowIcon();
QPixmap examWindowPicture(int size);
// Picture of sheet list position p (0..9 the sheets, 10 the whole catalogue).
QIcon sheetIcon(int p);

} // namespace quenlit
