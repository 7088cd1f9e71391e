/*
 * Draws the progress bar chart and fills the results group. ResultsPanel places the chart and the
 * list side by side at a 2:4 stretch. reload() reads the results file once and feeds the same
 * entries to the list, through latestResults and resultLine, and to the chart, through
 * choiceErrorSeries. setPoints then only schedules a repaint. paintEvent derives every position
 * from the current widget size and font metrics, so nothing is kept between paints.
 */
#include "ResultsPanel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>

#include <algorithm>

namespace quenlit {

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ErgebnisChart"));
    setToolTip(QStringLiteral("Fehler je Prüfungsbogen (Multiple Choice), der neueste rechts; "
                              "bestanden mit höchstens %1 Fehlern")
                   .arg(kChoiceMaxErrors));
}

// The points are taken by value and moved in; update() queues a repaint rather than drawing now.
void ProgressChart::setPoints(std::vector<ChartPoint> points) {
    points_ = std::move(points);
    update();
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm = p.fontMetrics();
    const QRect title(4, 2, width() - 8, fm.height());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fehler je Bogen"));

    // The label column is as wide as a two-digit number plus a gap.
    const int axisLeft = fm.horizontalAdvance(QStringLiteral("24")) + 8;
    // The top value's label is centred on the plot's top edge: half a line
    // of room keeps it off the title.
    const int plotTop = title.bottom() + fm.height() / 2 + 4;
    const QRect plot(axisLeft, plotTop, width() - axisLeft - 6,
                     height() - plotTop - fm.height() - 4);
    // A widget too small for a plot shows only the title.
    if (plot.width() < 10 || plot.height() < 10) return;

    // The scale runs from 0 to at least twice the pass limit, and higher when a sheet had more
    // errors, so every bar fits; with a limit of 5 and a worst sheet of 14 errors, top is 14.
    int top = 2 * kChoiceMaxErrors;
    for (const auto& pt : points_)
        top = std::max(top, pt.errors);
    // Maps an error count to a pixel row, with 0 on the bottom edge and top on the top edge; with
    // top 10 and a plot 100 pixels high, 3 errors sit 30 pixels up.
    const auto yOf = [&](int errors) {
        return plot.bottom() - static_cast<double>(errors) * plot.height() / top;
    };

    // Axis with 0, the pass limit and the top.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.setPen(palette().color(QPalette::Text));
    // Only three labels: 0, the limit and the top of the scale, each centred on its row.
    for (const int v : {0, kChoiceMaxErrors, top}) {
        const QRectF label(0, yOf(v) - fm.height() / 2.0, axisLeft - 4, fm.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    QPen limit(QColor(0x30, 0x60, 0xc0), 1, Qt::DashLine);
    p.setPen(limit);
    p.drawLine(QPointF(plot.left(), yOf(kChoiceMaxErrors)),
               QPointF(plot.right(), yOf(kChoiceMaxErrors)));

    // With no points the axes and the limit line still show, and a placeholder text fills the
    // plot.
    if (points_.empty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Noch kein Prüfungsbogen abgegeben"));
        return;
    }
    // Slots are sized for at least ten bars, so a few results do not become wide blocks; with a
    // 300-pixel plot and 4 points, each slot is 30 pixels and each bar 21.
    const double slot = static_cast<double>(plot.width()) /
                        static_cast<double>(std::max<std::size_t>(points_.size(), 10));
    // Bars take 70% of their slot, centred, but never less than 2 pixels when many points share
    // the width.
    const double bar = std::max(2.0, slot * 0.7);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const auto& pt = points_[i];
        const double x = plot.left() + slot * static_cast<double>(i) + (slot - bar) / 2;
        // A sheet without errors still shows as a thin bar, so it is seen.
        const double y = std::min(yOf(pt.errors), plot.bottom() - 2.0);
        const QColor colour = pt.passed ? QColor(0x2e, 0x9e, 0x44) : QColor(0xc0, 0x14, 0x1c);
        p.fillRect(QRectF(x, y, bar, plot.bottom() - y), colour);
    }
    // The dates of the first and the latest sheet under the axis.
    p.setPen(palette().color(QPalette::Text));
    const QRect dates(plot.left(), plot.bottom() + 2, plot.width(), fm.height());
    // Dates show day and month only; a single point shows its date once, on the left.
    p.drawText(dates, Qt::AlignLeft, points_.front().when.toString(QStringLiteral("dd.MM.")));
    if (points_.size() > 1)
        p.drawText(dates, Qt::AlignRight, points_.back().when.toString(QStringLiteral("dd.MM.")));
}

ResultsPanel::ResultsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral(" Meine Ergebnisse "), parent) {
    setObjectName(QStringLiteral("GroupBox6"));
    ErgebnisChart = new ProgressChart(this);
    ErgebnisListe = new QListWidget(this);
    ErgebnisListe->setObjectName(QStringLiteral("ErgebnisListe"));
    ErgebnisListe->setFocusPolicy(Qt::NoFocus);
    ErgebnisListe->setSelectionMode(QAbstractItemView::NoSelection);
    ErgebnisListe->setWordWrap(true);
    ErgebnisListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ErgebnisListe->setToolTip(
        QStringLiteral("Die letzten %1 Ergebnisse, das neueste oben").arg(kListed));
    QFont small = ErgebnisListe->font();
    // One point smaller than the inherited font, but never below 7 points.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
    ErgebnisListe->setFont(small);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 10, 8, 8);
    row->setSpacing(6);
    row->addWidget(ErgebnisChart, 2);
    row->addWidget(ErgebnisListe, 4);
}

// The list is cleared and refilled on every call; each entry is coloured by its passed flag and
// its tooltip repeats the text.
void ResultsPanel::reload(const QString& resultsFile) {
    const auto all = readResultsFile(resultsFile);
    ErgebnisListe->clear();
    for (const auto& r : latestResults(all, kListed)) {
        auto* item = new QListWidgetItem(resultLine(r), ErgebnisListe);
        item->setForeground(r.passed ? QColor(0x1d, 0x6e, 0x2e) : QColor(0xa0, 0x10, 0x18));
        item->setToolTip(item->text());
    }
    // When nothing was listed, one placeholder item stands in; the chart shows its own placeholder
    // when its series is empty.
    if (ErgebnisListe->count() == 0)
        new QListWidgetItem(QStringLiteral("Noch keine Ergebnisse"), ErgebnisListe);
    ErgebnisChart->setPoints(choiceErrorSeries(all, kCharted));
}

} // namespace quenlit
