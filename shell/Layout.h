#pragma once
// Window geometry rules that do not need a window: the exercise bar's
// arrangement, the scaling of design rectangles, the taskbar allowance.
#include <QRect>
#include <QSize>
#include <QTransform>

#include <vector>

namespace brelvox {

struct ExerciseBarGeometry {
    QRect questionsButton; // "DSC-Fragen"
    QRect endButton;       // "Fragen Ende"
    QRect list;
    QPoint powerSwitch;
    QPoint powerLabel;
};

// The bar's children for a bar of the given size; buttonWidth is the width of
// the two buttons, switchWidth that of the power switch.
ExerciseBarGeometry exerciseBarGeometry(QSize bar, int buttonWidth, int switchWidth);

// A design rectangle (640 x 480 design) scaled to a window of the given size.
QRect scaledDesignRect(QRect design, QSize window);

// The height the taskbar takes from the screen (0 when it hides itself).
int taskbarHeight(QRect screenGeometry, QRect availableGeometry, bool autoHide);

// Maps a picture drawn in a fixed design size onto a widget: uniformly
// scaled to fit and centred.
QTransform designTransform(QSize widget, QSize design);

// The part of a widget that a picture drawn by designTransform covers.
QRect drawnRect(QSize widget, QSize design);

// Where a window of the given frame size goes on the screen's available
// area so that it covers none of the rectangles to keep free: beside one
// of them, the nearest such place to the preferred one. When the screen
// has no such place, the preferred place, moved onto the screen.
QPoint placeClearOf(QRect screen, const std::vector<QRect>& keepFree, QSize frame,
                    QPoint preferred);

// 3 at normal resolution, 1 above 115 pixels per inch.
int largeFontsFor(double dotsPerInch);

} // namespace brelvox
