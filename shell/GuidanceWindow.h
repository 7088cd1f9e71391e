#pragma once
// TForm4 "So geht's...": the guidance list of one topic, beside the
// controller while the learner operates it. Not modal; it stays above the
// program window and frees itself when closed. It only draws: the list is
// read by the core.
#include "Guidance.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace brelvox {

class GuidanceWindow final : public QWidget {
    Q_OBJECT
public:
    explicit GuidanceWindow(QWidget* mainWindow);

    // Fills the list and takes the size the topic asks for.
    void showList(const GuideList& list);

    QListWidget* FRList() const { return FRList_; }

    // The size the topic asked for, before the learner's own size, and
    // where the program put the window: what differs, the learner chose.
    void setTopicSize(QSize size) { topicSize_ = size; }
    QSize topicSize() const { return topicSize_; }
    void setPlacedAt(QPoint place) { placedAt_ = place; }
    QPoint placedAt() const { return placedAt_; }

    // The colour a line's digit gives; invalid for a digit that keeps the
    // list's own colour.
    static QColor lineColour(int digit);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QListWidget* FRList_;
    QPushButton* ToMe_;
    QSize topicSize_;
    QPoint placedAt_;
};

} // namespace brelvox
