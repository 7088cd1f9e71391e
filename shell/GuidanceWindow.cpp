/*
 * Builds the floating guidance window: a list whose lines a custom delegate paints in per-line
 * colours, plus a one-pixel flat button that only exists to hold the focus. showList clears and
 * refills the list from a core GuideList, colours each line through lineColour, applies the
 * topic's size if it has one, then moves the focus to that button. Esc with no modifiers closes
 * the window, and every close emits closed before the base handler runs.
 */
#include "GuidanceWindow.h"

#include "TextCodec.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace brelvox {

namespace {

// Every row gets this height whatever the font: the 15-pixel serif font fits, and the topics'
// window sizes are worked out in these rows.
constexpr int kItemHeight = 16;

// Each line in its own colour; a selected line in white on the highlight.
class GuideLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        p->save();
        // A selected row draws white on the highlight; otherwise it uses the item's foreground
        // brush, or the palette text colour for a line that has none set.
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) p->fillRect(option.rect, option.palette.highlight());
        QColor colour = Qt::white;
        if (!selected) {
            const QVariant fg = index.data(Qt::ForegroundRole);
            colour = fg.isValid() ? fg.value<QBrush>().color() : option.palette.text().color();
        }
        p->setPen(colour);
        p->setFont(option.font);
        // TextDontClip lets a line longer than its row's rect run on instead of being cut at the
        // rect's edge.
        p->drawText(option.rect,
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }

    // Every line the list's item height: the topics' window sizes count on it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics fm(option.font);
        // The width follows the text's advance, so the list's horizontal range fits the longest
        // line, while the height stays fixed.
        return {fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()), kItemHeight};
    }
};

} // namespace

GuidanceWindow::GuidanceWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TForm4"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The learner goes on typing on the controller while reading.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("So geht's..."));
    resize(200, 300);

    // Takes the focus after loading, so that no list line shows selected.
    ToMe_ = new QPushButton(this);
    ToMe_->setObjectName(QStringLiteral("ToMe"));
    // Placed at the corner at 1 x 1 and flat, so it holds focus while barely showing.
    ToMe_->setGeometry(0, 0, 1, 1);
    ToMe_->setFlat(true);

    FRList_ = new QListWidget(this);
    FRList_->setObjectName(QStringLiteral("FRList"));
    FRList_->setItemDelegate(new GuideLineDelegate(FRList_));
    // Off because sizeHint gives each row its own width.
    FRList_->setUniformItemSizes(false);
    FRList_->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(15);
    FRList_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FRList_);
}

QColor GuidanceWindow::lineColour(int digit) {
    switch (digit) {
    case GuideBlack:
        return Qt::black;
    case GuideRed:
        return QColor(255, 0, 0);
    case GuideBlue:
        return QColor(0, 0, 255);
    // A digit outside the three known ones yields an invalid QColor, and showList then sets no
    // foreground on that line.
    default:
        return {};
    }
}

void GuidanceWindow::showList(const GuideList& list) {
    FRList_->clear();
    for (const auto& line : list.lines) {
        // The leading space keeps the text off the left edge, since the delegate draws from the
        // rect's left side.
        auto* item = new QListWidgetItem(QStringLiteral(" ") + toQt(line.text), FRList_);
        item->setData(Qt::UserRole, line.colour);
        if (const QColor c = lineColour(line.colour); c.isValid()) item->setForeground(c);
    }
    // A topic without a size leaves the window as it is, 200 x 300 when freshly built.
    if (list.size) resize(list.size->width, list.size->height);
    ToMe_->setFocus();
}

void GuidanceWindow::keyPressEvent(QKeyEvent* e) {
    // Esc closes it when it has the focus; otherwise the keys are the
    // controller's.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void GuidanceWindow::closeEvent(QCloseEvent* e) {
    // Emitted before the base close, so receivers still see a live window that will be deleted
    // afterwards.
    emit closed();
    QWidget::closeEvent(e);
}

} // namespace brelvox
