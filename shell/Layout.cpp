/*
 * Pure geometry helpers that take only sizes and rectangles and never touch a widget. They cover
 * the exercise bar's child rectangles, the 640 x 480 design scaling, the taskbar height, the
 * uniform fit-and-centre transform, and a search for a free window position.
 */
#include "Layout.h"

#include <algorithm>
#include <optional>

namespace brelvox {

ExerciseBarGeometry exerciseBarGeometry(QSize bar, int buttonWidth, int switchWidth) {
    // powerLabel is the centre of the label's top edge.
    ExerciseBarGeometry g;
    // The first button gets half the inner height plus 8; with kHeight 108 that is 58, and the end
    // button then starts at y 61 with height 42.
    const int firstHeight = (bar.height() - 8) / 2 + 8;
    g.questionsButton = QRect(2, 2, buttonWidth, firstHeight);
    g.endButton = QRect(2, 2 + firstHeight + 1, buttonWidth, bar.height() - firstHeight - 8);
    // For a bar 800 wide and buttons 120 wide, the list starts at x 126 and is 630 wide.
    g.list = QRect(buttonWidth + 6, 2, bar.width() - buttonWidth - 50, bar.height() - 7);
    // The list leaves room for the switch at the right end of the bar.
    g.powerSwitch = QPoint(bar.width() - 47, 2);
    // The label sits under the switch: beside it, it would run off the bar.
    g.powerLabel = QPoint(g.powerSwitch.x() + switchWidth / 2, bar.height() - 18);
    return g;
}

QRect scaledDesignRect(QRect design, QSize window) {
    // The axes scale on their own and truncate; a 1280 x 720 window maps (10,20,100,40) to
    // (20,30,200,60).
    const double sx = window.width() / 640.0, sy = window.height() / 480.0;
    return QRect(int(design.x() * sx), int(design.y() * sy), int(design.width() * sx),
                 int(design.height() * sy));
}

int taskbarHeight(QRect screenGeometry, QRect availableGeometry, bool autoHide) {
    if (autoHide) return 0;
    // Only the height difference counts, so a taskbar at the side gives 0.
    return std::max(0, screenGeometry.height() - availableGeometry.height());
}

QTransform designTransform(QSize widget, QSize design) {
    // For a 680 x 430 widget and a 340 x 430 design, s is 1 and the picture is shifted 170 to the
    // right.
    const qreal s =
        std::min(widget.width() / qreal(design.width()), widget.height() / qreal(design.height()));
    return QTransform(s, 0, 0, s, (widget.width() - design.width() * s) / 2,
                      (widget.height() - design.height() * s) / 2);
}

QRect drawnRect(QSize widget, QSize design) {
    return designTransform(widget, design)
        .mapRect(QRectF(QPointF(0, 0), QSizeF(design)))
        .toAlignedRect();
}

QPoint placeClearOf(QRect screen, const std::vector<QRect>& keepFree, QSize frame,
                    QPoint preferred) {
    constexpr int gap = 4;
    // The max keeps the clamp valid when the frame is wider or taller than the screen, pinning it
    // to the left or top edge.
    const auto onScreen = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), screen.left(),
                                 std::max(screen.left(), screen.right() + 1 - frame.width())),
                      std::clamp(p.y(), screen.top(),
                                 std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    };
    // Beside, above or below each rectangle, and at the screen's edges.
    std::vector<int> xs{preferred.x(), screen.left(), screen.right() + 1 - frame.width()};
    std::vector<int> ys{preferred.y(), screen.top(), screen.bottom() + 1 - frame.height()};
    for (const QRect& r : keepFree) {
        xs.insert(xs.end(), {r.right() + 1 + gap, r.left() - gap - frame.width(), r.left()});
        ys.insert(ys.end(), {r.bottom() + 1 + gap, r.top() - gap - frame.height(), r.top()});
    }
    std::optional<QPoint> best;
    long long bestDistance = 0;
    for (const int x : xs)
        for (const int y : ys) {
            const QRect place(QPoint(x, y), frame);
            if (!screen.contains(place)) continue;
            if (std::any_of(keepFree.begin(), keepFree.end(),
                            [&](const QRect& r) { return r.intersects(place); }))
                continue;
            const long long dx = x - preferred.x(), dy = y - preferred.y();
            const long long distance = dx * dx + dy * dy;
            // On a tie the earlier candidate is kept, and the preferred coordinates come first.
            if (!best || distance < bestDistance) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    return best ? *best : onScreen(preferred);
}

int largeFontsFor(double dotsPerInch) {
    // Exactly 115 still gives 3.
    return dotsPerInch > 115 ? 1 : 3;
}

} // namespace brelvox
