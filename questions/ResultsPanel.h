#pragma once
// The learner's progress in the exam window: the latest results as a list
// and the errors of the multiple-choice sheets as a small bar chart, so the
// learner sees before the exam whether the sheets are passed reliably.
#include "ExamResults.h"

#include <QGroupBox>
#include <QWidget>

#include <vector>

class QListWidget;

namespace quenlit {

// One bar per multiple-choice sheet, oldest on the left: its errors, green
// when passed, red when not; a dashed line marks the most errors that pass.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);
    void setPoints(std::vector<ChartPoint> points);
    const std::vector<ChartPoint>& points() const { return points_; }
    QSize sizeHint() const override { return {220, 110}; }
    QSize minimumSizeHint() const override { return {120, 80}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<ChartPoint> points_;
};

class ResultsPanel : public QGroupBox {
    Q_OBJECT
public:
    static constexpr std::size_t kListed = 10;
    static constexpr std::size_t kCharted = 20;

    explicit ResultsPanel(QWidget* parent = nullptr);
    // Reads the results file again; an empty name shows that nothing is kept.
    void reload(const QString& resultsFile);

    ProgressChart* ErgebnisChart;
    QListWidget* ErgebnisListe;
};

} // namespace quenlit
