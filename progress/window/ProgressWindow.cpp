/*
 * Shows the learner's overview in a window: a tree of part rows with trend pictures, a calendar of
 * practice days, a chart of due counts and a list of items to repeat today. The constructor lays
 * out the widgets and calls refresh. refresh rereads the results file, rebuilds the Overview,
 * writes the schedule file beside the results and refills every widget from that one Overview. The
 * practise buttons hand the chosen item of selection_, followed by the other due items of its
 * part, to the practise_ callback. Closing emits closedToMainWindow and calls onClosed_, and the
 * window then deletes itself.
 */
#include "ProgressWindow.h"

#include "HelpWindow.h"
#include "LearnerResults.h"
#include "ScheduleFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace brelvox {

namespace {

using progress::Day;
using progress::Overview;
using progress::Part;

// The help page that explains readiness and the repetition.
constexpr int kHelpContext = 4000;
// Week rows in the calendar strip, with the current week last.
constexpr int kCalendarWeeks = 6;

// The length is passed, so a view that is not null-terminated converts correctly.
QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Any word other than the two ready words shows as the keep-practising text.
QString readinessText(std::string_view word) {
    if (word == progress::kReady) return QStringLiteral("bereit");
    if (word == progress::kAlmostReady) return QStringLiteral("fast bereit");
    return QStringLiteral("noch üben");
}

QColor readinessColour(std::string_view word) {
    if (word == progress::kReady) return QColor(0x1b, 0x7a, 0x2e);
    if (word == progress::kAlmostReady) return QColor(0xb3, 0x6b, 0x00);
    return QColor(0xb0, 0x1e, 0x1e);
}

// Monday = 0; 1970-01-01 was a Thursday.
int weekday(Day d) {
    // Adding 7 keeps the remainder non-negative for days before day 0: day 0 gives 3, a Thursday,
    // and day -1 gives 2, a Wednesday.
    return static_cast<int>(((d % 7) + 7 + 3) % 7);
}

const char* const kWeekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// The latest results of a part as a small line, 0 % at the bottom.
QPixmap trendPicture(const std::vector<progress::TrendPoint>& trend, QSize size) {
    QPixmap pic(size);
    pic.fill(Qt::transparent);
    if (trend.empty()) return pic;
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 1, Qt::DotLine));
    // A dotted line at a share of 0.8, the level at which the further parts count as ready.
    const double pass = size.height() - 2 - 0.8 * (size.height() - 4);
    p.drawLine(QPointF(0, pass), QPointF(size.width(), pass));
    QPolygonF line;
    const double step = trend.size() > 1 ? (size.width() - 4.0) / (trend.size() - 1) : 0;
    // Share 0 lands 2 pixels above the bottom and share 1 2 pixels below the top. With one point,
    // step is 0 and only the dot at the left is drawn.
    for (std::size_t i = 0; i < trend.size(); ++i)
        line << QPointF(2 + i * step, size.height() - 2 - trend[i].share * (size.height() - 4));
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 1.6));
    if (line.size() > 1) p.drawPolyline(line);
    p.setBrush(QColor(0x1f, 0x4e, 0x9a));
    p.drawEllipse(line.back(), 2.2, 2.2);
    return pic;
}

// The days practised in the latest weeks: one square a day, a week a row.
class CalendarStrip : public QWidget {
public:
    explicit CalendarStrip(QWidget* parent) : QWidget(parent) {
        setMinimumSize(kCell * 7 + 40, kCell * kCalendarWeeks + 24);
        setToolTip(QStringLiteral("Tage, an denen Sie geübt haben (grün), die letzten %1 Wochen")
                       .arg(kCalendarWeeks));
    }
    void set(Day today, std::vector<Day> days) {
        today_ = today;
        days_ = std::move(days);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(palette().color(QPalette::WindowText));
        for (int c = 0; c < 7; ++c)
            p.drawText(QRect(c * kCell, 0, kCell, 16), Qt::AlignCenter,
                       QString::fromLatin1(kWeekdays[c]));
        // The Monday kCalendarWeeks - 1 weeks back: with today a Wednesday (weekday 2) and 6
        // weeks, that is today - 2 - 35.
        const Day firstMonday = today_ - weekday(today_) - 7 * (kCalendarWeeks - 1);
        for (int w = 0; w < kCalendarWeeks; ++w)
            for (int c = 0; c < 7; ++c) {
                const Day d = firstMonday + w * 7 + c;
                const QRectF cell(c * kCell + 2, 18 + w * kCell + 2, kCell - 4, kCell - 4);
                // Days after today stay blank in the last row.
                if (d > today_) continue;
                // binary_search needs practiceDays ascending, which buildOverview gives by taking
                // them from a set.
                const bool practised = std::binary_search(days_.begin(), days_.end(), d);
                p.setPen(d == today_ ? QPen(Qt::black, 1.5) : Qt::NoPen);
                p.setBrush(practised ? QColor(0x3c, 0xa0, 0x4a) : QColor(0xe4, 0xe4, 0xe4));
                p.drawRoundedRect(cell, 3, 3);
            }
    }

private:
    static constexpr int kCell = 22;
    Day today_ = 0;
    std::vector<Day> days_;
};

// How many items fall due on each of the next seven days.
class ForecastChart : public QWidget {
public:
    explicit ForecastChart(QWidget* parent) : QWidget(parent) {
        setMinimumSize(7 * 40, 150);
        setToolTip(QStringLiteral("Wiederholungen, die in den nächsten 7 Tagen fällig werden"));
    }
    void set(Day today, const std::array<int, 7>& due) {
        today_ = today;
        due_ = due;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // At least 1, so a week with nothing due draws empty bars instead of dividing by zero.
        const int most = std::max(1, *std::max_element(due_.begin(), due_.end()));
        const int barArea = height() - 40;
        const int w = width() / 7;
        for (int i = 0; i < 7; ++i) {
            // Bars scale to the largest count: with barArea 110 and counts 4 and 2, the heights
            // are 110 and 55.
            const int h = due_[static_cast<std::size_t>(i)] * barArea / most;
            const QRect bar(i * w + 6, 18 + barArea - h, w - 12, h);
            // The first bar, today with overdue items, gets its own colour.
            p.fillRect(bar, i == 0 ? QColor(0xd9, 0x7b, 0x00) : QColor(0x4a, 0x78, 0xc2));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(i * w, bar.top() - 18, w, 16), Qt::AlignCenter,
                       QString::number(due_[static_cast<std::size_t>(i)]));
            const QString day = i == 0 ? QStringLiteral("heute")
                                       : QString::fromLatin1(kWeekdays[weekday(today_ + i)]);
            p.drawText(QRect(i * w, height() - 20, w, 18), Qt::AlignCenter, day);
        }
    }

private:
    Day today_ = 0;
    std::array<int, 7> due_{};
};

} // namespace

// Row text for the due list, prefixed by the part. The last return covers any Part value the
// switch does not name.
QString ProgressWindow::itemTitle(const progress::ItemState& item) {
    const QString name = fromUtf8(item.item);
    switch (item.part) {
    case Part::Choice:
        return QStringLiteral("Prüfungsfrage %1").arg(name);
    case Part::Dsc:
        return QStringLiteral("DSC-Aufgabe %1").arg(name);
    case Part::Dictation:
        return QStringLiteral("Diktat %1").arg(name);
    case Part::Translation:
        return QStringLiteral("Übersetzung %1").arg(name);
    case Part::Spelling:
        return QStringLiteral("Buchstabieren: %1").arg(name);
    case Part::Vocabulary:
        return QStringLiteral("Vokabel Nr. %1").arg(name);
    }
    return name;
}

ProgressWindow::ProgressWindow(const QString& resultsFile, const QString& programDir,
                               std::function<void()> onClosed, QWidget* parent)
    : QWidget(parent, Qt::Window), resultsFile_(resultsFile), programDir_(programDir),
      onClosed_(std::move(onClosed)), now_([] { return learnerResultTimeNow(); }) {
    // now_ supplies the time refresh reads today from. With WA_DeleteOnClose the window is deleted
    // after closing, so it must not be used once onClosed_ has run.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mein Lernstand"));
    auto* v = new QVBoxLayout(this);

    auto* heading = new QLabel(QStringLiteral("Mein Lernstand"), this);
    QFont f = heading->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    heading->setFont(f);
    v->addWidget(heading);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    v->addWidget(summary_);

    parts_ = new QTreeWidget(this);
    parts_->setColumnCount(6);
    parts_->setHeaderLabels({QStringLiteral("Prüfungsteil"), QStringLiteral("Bearbeitet"),
                             QStringLiteral("Richtig"), QStringLiteral("Verlauf"),
                             QStringLiteral("Stand"), QStringLiteral("Fällig")});
    parts_->setIconSize(QSize(90, 20));
    parts_->setRootIsDecorated(true);
    parts_->setUniformRowHeights(true);
    parts_->setTextElideMode(Qt::ElideRight);
    parts_->header()->setStretchLastSection(false);
    parts_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 6; ++c)
        parts_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    v->addWidget(parts_, 3);

    auto* lower = new QHBoxLayout;
    auto* calendarBox = new QVBoxLayout;
    calendarBox->addWidget(new QLabel(QStringLiteral("<b>Geübt</b>"), this));
    calendar_ = new CalendarStrip(this);
    calendarBox->addWidget(calendar_);
    calendarBox->addStretch();
    lower->addLayout(calendarBox);
    auto* forecastBox = new QVBoxLayout;
    forecastBox->addWidget(
        new QLabel(QStringLiteral("<b>Fällig in den nächsten 7 Tagen</b>"), this));
    forecast_ = new ForecastChart(this);
    forecastBox->addWidget(forecast_);
    forecastBox->addStretch();
    lower->addLayout(forecastBox);
    auto* dueBox = new QVBoxLayout;
    dueBox->addWidget(new QLabel(QStringLiteral("<b>Heute zu wiederholen</b>"), this));
    due_ = new QListWidget(this);
    due_->setMinimumWidth(220);
    dueBox->addWidget(due_);
    lower->addLayout(dueBox, 1);
    v->addLayout(lower, 2);

    auto* buttons = new QHBoxLayout;
    nowButton_ = new QPushButton(QStringLiteral("&Jetzt üben"), this);
    practiseButton_ = new QPushButton(QStringLiteral("&Üben"), this);
    auto* help = new QPushButton(QStringLiteral("&Hilfe"), this);
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    nowButton_->setToolTip(
        QStringLiteral("Stellt eine kurze gemischte Übung aus dem zusammen, was heute fällig ist"));
    practiseButton_->setToolTip(QStringLiteral("Öffnet die Übung zum gewählten Eintrag"));
    buttons->addWidget(nowButton_);
    buttons->addWidget(practiseButton_);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    v->addLayout(buttons);

    connect(nowButton_, &QPushButton::clicked, this, &ProgressWindow::practiseNow);
    connect(practiseButton_, &QPushButton::clicked, this, &ProgressWindow::practiseSelected);
    connect(due_, &QListWidget::itemActivated, this, &ProgressWindow::practiseSelected);
    connect(help, &QPushButton::clicked, this,
            [this] { HelpWindow::showContext(programDir_, kHelpContext); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    resize(900, 640);
    // Filled at once, so the window never opens with empty widgets.
    refresh();
}

void ProgressWindow::refresh() {
    const auto results = readLearnerResults(QFile::encodeName(resultsFile_).toStdString());
    const auto today = progress::dayOf(now_());
    // A clock text that dayOf cannot read makes today day 0.
    overview_ = progress::buildOverview(results, today.value_or(0));
    // The schedule beside the results, for whoever wants to read it; it is
    // rebuilt at every look, so a failed write costs nothing.
    if (!resultsFile_.isEmpty())
        progress::writeScheduleFile(QFile::encodeName(QFileInfo(resultsFile_)
                                                          .dir()
                                                          .filePath(QString::fromLatin1(
                                                              progress::kScheduleFileName.data())))
                                        .toStdString(),
                                    overview_.items);

    parts_->clear();
    QTreeWidgetItem* choice = nullptr;
    for (const auto& p : overview_.parts) {
        // Area rows have a nonzero area and come after the choice row in overview_.parts, so they
        // become its children. All other rows sit at the top level.
        auto* row =
            p.area != 0 && choice ? new QTreeWidgetItem(choice) : new QTreeWidgetItem(parts_);
        if (p.name == "choice") choice = row;
        row->setText(0, fromUtf8(p.title));
        row->setToolTip(0, fromUtf8(p.title));
        row->setText(1, QString::number(p.done));
        row->setText(2,
                     p.done > 0 ? QStringLiteral("%1 %").arg(p.rightPercent) : QStringLiteral("–"));
        if (!p.trend.empty()) row->setIcon(3, QIcon(trendPicture(p.trend, parts_->iconSize())));
        row->setText(4, readinessText(p.readiness));
        row->setForeground(4, readinessColour(p.readiness));
        // Rounded to the nearest percent: 0.856 gives 86.
        const int pct = static_cast<int>(p.estimate * 100 + 0.5);
        row->setToolTip(
            4, p.name == "choice"
                   ? QStringLiteral("Geschätzte Chance, einen Prüfungsbogen zu bestehen: %1 %")
                         .arg(pct)
                   : QStringLiteral("Maß für den Stand: %1 %").arg(pct));
        row->setText(5, QString::number(p.due));
        row->setData(0, Qt::UserRole, fromUtf8(p.name));
        for (int c = 1; c < 6; ++c)
            row->setTextAlignment(c, Qt::AlignCenter);
    }
    if (choice) choice->setExpanded(false);

    int dueNow = 0, week = 0;
    for (int n : overview_.dueByDay)
        week += n;
    // dueByDay[0] already includes overdue items, and the seven-day total includes it as well.
    dueNow = overview_.dueByDay[0];
    summary_->setText(
        overview_.items.empty()
            ? QStringLiteral(
                  "Noch keine Ergebnisse. Sobald Sie Prüfungsfragen, DSC-Aufgaben, "
                  "Englisch-Übungen oder Vokabeln bearbeiten, zeigt diese Seite Ihren Stand.")
            : QStringLiteral("Heute fällig: %1 · in den nächsten 7 Tagen: %2 · geübt an %3 Tagen")
                  .arg(dueNow)
                  .arg(week)
                  .arg(overview_.practiceDays.size()));
    // calendar_ and forecast_ are created as these two classes in the constructor, which is what
    // these casts rest on.
    static_cast<CalendarStrip*>(calendar_)->set(overview_.today, overview_.practiceDays);
    static_cast<ForecastChart*>(forecast_)->set(overview_.today, overview_.dueByDay);

    // At most 20 items. The due list is filled from this same vector, so its row numbers index
    // selection_.
    selection_ = progress::dueSelection(overview_, 20);
    due_->clear();
    for (const auto& item : selection_)
        due_->addItem(itemTitle(item));
    // A placeholder row shows when nothing is due; the list and both buttons are then disabled.
    if (selection_.empty()) due_->addItem(QStringLiteral("Heute ist nichts fällig."));
    due_->setEnabled(!selection_.empty());
    nowButton_->setEnabled(!selection_.empty());
    practiseButton_->setEnabled(!selection_.empty());
    if (!selection_.empty()) due_->setCurrentRow(0);
}

void ProgressWindow::practiseNow() {
    if (selection_.empty()) return;
    // Always starts from the first row, the longest-overdue item of the mixed list.
    due_->setCurrentRow(0);
    practiseSelected();
}

void ProgressWindow::practiseSelected() {
    const int row = due_->currentRow();
    // Returns when practise_ is not set or the row lies outside selection_, which also covers the
    // placeholder row.
    if (!practise_ || row < 0 || static_cast<std::size_t>(row) >= selection_.size()) return;
    // The chosen item first, then the other due items of its part.
    const auto& chosen = selection_[static_cast<std::size_t>(row)];
    std::vector<progress::ItemState> items{chosen};
    // A limit of the full item count gives every due item. Those of the chosen part follow it,
    // oldest due first, with the chosen item skipped by its kind and item.
    for (const auto& item : progress::dueSelection(overview_, overview_.items.size()))
        if (item.part == chosen.part && !(item.kind == chosen.kind && item.item == chosen.item))
            items.push_back(item);
    practise_(items);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window like the close button; other keys go on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The signal is emitted and the callback run before the close is accepted, while the window
    // still exists.
    emit closedToMainWindow();
    if (onClosed_) onClosed_();
    event->accept();
}

} // namespace brelvox
