#include "Layout.h"

namespace brelvox {

ExerciseBarGeometry exerciseBarGeometry(QSize bar, int buttonWidth, int switchWidth) {
    // powerLabel is the centre of the label's top edge.
    ExerciseBarGeometry g;
    const int firstHeight = (bar.height() - 8) / 2 + 8;
    g.questionsButton = QRect(2, 2, buttonWidth, firstHeight);
    g.endButton = QRect(2, 2 + firstHeight + 1, buttonWidth, bar.height() - firstHeight - 8);
    g.list = QRect(buttonWidth + 6, 2, bar.width() - buttonWidth - 50, bar.height() - 7);
    // The list leaves room for the switch at the right end of the bar.
    g.powerSwitch = QPoint(bar.width() - 47, 2);
    // The label sits under the switch: beside it, it would run off the bar.
    g.powerLabel = QPoint(g.powerSwitch.x() + switchWidth / 2, bar.height() - 18);
    return g;
}

QRect scaledDesignRect(QRect design, QSize window) {
    const double sx = window.width() / 640.0, sy = window.height() / 480.0;
    return QRect(int(design.x() * sx), int(design.y() * sy), int(design.width() * sx),
                 int(design.height() * sy));
}

int taskbarHeight(QRect screenGeometry, QRect availableGeometry, bool autoHide) {
    if (autoHide) return 0;
    return std::max(0, screenGeometry.height() - availableGeometry.height());
}

QTransform designTransform(QSize widget, QSize design) {
    const qreal s =
        std::min(widget.width() / qreal(design.width()), widget.height() / qreal(design.height()));
    return QTransform(s, 0, 0, s, (widget.width() - design.width() * s) / 2,
                      (widget.height() - design.height() * s) / 2);
}

int largeFontsFor(double dotsPerInch) {
    return dotsPerInch > 115 ? 1 : 3;
}

} // namespace brelvox
