/*
 * Implements the module's own modal question box. decodeMessageStyle splits a platform-style word
 * into a set of button letters, an icon, a default button and a bring-to-front flag.
 * ShowModalMessage turns a request into a dialog placed by hand: it picks the picture, sizes the
 * text, lays out standard or custom buttons in rows, sets the default button, positions the box
 * and runs it modally. The result is the code of the pressed button, or the code that Escape and
 * close requests map to. The short overload fills a request from the active window and passes it
 * to the full one.
 */
#include "mb.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <vector>

namespace quenlit {
namespace {

// Links a style letter to its result code, to the ButtonCaptions member that may relabel it and to
// its built-in caption.
struct StandardButton {
    QChar letter;
    int result;
    QString ButtonCaptions::*caption;
    const char* defaultCaption;
};

const StandardButton kStandardButtons[] = {
    {QLatin1Char('o'), mrOk, &ButtonCaptions::OK, "&OK"},
    {QLatin1Char('c'), mrCancel, &ButtonCaptions::Cancel, "&Abbrechen"},
    {QLatin1Char('a'), mrAbort, &ButtonCaptions::Abort, "&Abbrechen"},
    {QLatin1Char('r'), mrRetry, &ButtonCaptions::Retry, "&Wiederholen"},
    {QLatin1Char('i'), mrIgnore, &ButtonCaptions::Ignore, "Ignorieren"},
    {QLatin1Char('y'), mrYes, &ButtonCaptions::Yes, "&Ja"},
    {QLatin1Char('n'), mrNo, &ButtonCaptions::No, "&Nein"},
};

// An unknown letter falls back to the OK entry; the letters normally come from the fixed sets in
// decodeMessageStyle.
const StandardButton& standardButton(QChar letter) {
    for (const auto& b : kStandardButtons)
        if (b.letter == letter) return b;
    return kStandardButtons[0];
}

// None gives a null pixmap, which the caller treats as having no picture; the other icons map to
// the style's standard message icons at 32×32.
QPixmap iconPixmap(MessageIcon icon) {
    QStyle::StandardPixmap which = QStyle::SP_MessageBoxInformation;
    switch (icon) {
    case MessageIcon::None:
        return {};
    case MessageIcon::Stop:
        which = QStyle::SP_MessageBoxCritical;
        break;
    case MessageIcon::Question:
        which = QStyle::SP_MessageBoxQuestion;
        break;
    case MessageIcon::Exclamation:
        which = QStyle::SP_MessageBoxWarning;
        break;
    case MessageIcon::Information:
        which = QStyle::SP_MessageBoxInformation;
        break;
    }
    return QApplication::style()->standardIcon(which).pixmap(32, 32);
}

class MessageForm : public QDialog {
public:
    // On the window that asks: a question without an owner would be a
    // window of its own, and closing it while the program's main window
    // is hidden would count as closing the program's last window.
    explicit MessageForm(QWidget* owner) : QDialog(owner) {
        setAttribute(Qt::WA_QuitOnClose, false);
    }
    // The result for Escape and for close requests; mrNone means neither ends the dialog.
    int escapeResult = mrNone;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) {
            if (escapeResult != mrNone) done(escapeResult);
            return; // no cancel button: Escape does nothing, as the buttons decide
        }
        QDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        // Without title-bar buttons only a button ends the question; a close
        // request from the window system counts as Escape.
        if (escapeResult != mrNone)
            done(escapeResult);
        else
            e->ignore();
    }
    // Draws a sunken 1-pixel frame inset 3 pixels from the edge; the background itself comes from
    // the auto-filled palette.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(3, 3, -3, -3);
        frame.lineWidth = 1;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    }
};

} // namespace

DecodedStyle decodeMessageStyle(unsigned style) {
    DecodedStyle d;
    // The 65536 flag is read and then cleared so it cannot disturb the nibble decoding below.
    d.bringToFront = (style & mbSetForeground) != 0;
    style &= ~static_cast<unsigned>(mbSetForeground);
    // Example: 256 gives step 1 and default button 2, and 768 gives step 3 and button 4; step 0 or
    // steps above 3 give button 1.
    const unsigned defaultStep = (style / 256) % 16;
    d.defaultButton = defaultStep >= 1 && defaultStep <= 3 ? static_cast<int>(defaultStep) + 1 : 1;
    // The second nibble picks the icon, so 48 gives Exclamation; 0 and values above 4 give no
    // icon.
    switch ((style / 16) % 16) {
    case 1:
        d.icon = MessageIcon::Stop;
        break;
    case 2:
        d.icon = MessageIcon::Question;
        break;
    case 3:
        d.icon = MessageIcon::Exclamation;
        break;
    case 4:
        d.icon = MessageIcon::Information;
        break;
    default:
        d.icon = MessageIcon::None;
        break;
    }
    static const char* const kSets[] = {"o", "oc", "ari", "ync", "yn", "rc"};
    const unsigned set = style % 16;
    // Button sets 6 to 15 leave valid false, which makes ShowModalMessage return mrNone without
    // showing anything.
    if (set > 5) return d;
    d.buttons = QLatin1String(kSets[set]);
    d.valid = true;
    return d;
}

int ShowModalMessage(const MessageRequest& r) {
    const DecodedStyle style = decodeMessageStyle(r.style);
    if (!style.valid) return mrNone;

    // The owner is the topmost modal dialog if there is one, else the active window; it may be
    // null.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    MessageForm form(owner);
    form.setObjectName(QStringLiteral("ModalMessage"));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (r.stayOnTop) flags |= Qt::WindowStaysOnTopHint;
    form.setWindowFlags(flags);
    form.setWindowTitle(r.caption);
    form.setWindowModality(Qt::ApplicationModal);
    QPalette pal = form.palette();
    // Without a valid colour in the request, the box takes the button-face colour.
    pal.setColor(QPalette::Window, r.colour.isValid() ? r.colour : pal.color(QPalette::Button));
    form.setPalette(pal);
    form.setAutoFillBackground(true);

    const bool custom = !r.customButtons.isEmpty();
    QPixmap picture = !r.customPicture.isNull() ? r.customPicture : iconPixmap(style.icon);
    // Beeps only for standard buttons with no picture, meaning MessageIcon::None and no custom
    // picture, and only when noBeep is not set.
    if (!custom && picture.isNull() && !r.noBeep) QApplication::beep();

    // Picture and text, by the rules of the dialog's layout.
    int picLeft = 18, picTop = 18, picHeight = 32, textLeft = 18;
    QLabel* icon = nullptr;
    if (!picture.isNull()) {
        // Example: a 32×32 picture gives picLeft and picTop 18 and textLeft 18+48+1 = 67. A 16×16
        // picture gives picLeft 10+8 = 18, picTop 18 and textLeft 10+24+1+16 = 51.
        const QSize s = picture.deviceIndependentSize().toSize();
        picHeight = s.height();
        picLeft = s.width() / 2 + 2;
        picTop = s.height() / 2 + 2;
        textLeft = picLeft + s.width() * 3 / 2 + 1;
        if (s.width() <= 16) {
            picLeft += 8;
            textLeft += 16;
        }
        if (s.height() <= 16) picTop += 8;
        icon = new QLabel(&form);
        icon->setPixmap(picture);
        icon->setGeometry(QRect(QPoint(picLeft, picTop), s));
    }
    auto* text =
        new QLabel(QString(r.message).replace(QLatin1Char('\r'), QLatin1Char('\n')), &form);
    text->setObjectName(QStringLiteral("MessageText"));
    text->setTextFormat(Qt::PlainText);
    text->adjustSize();
    // Text shorter than the picture is centred on it vertically; for example, 16-pixel text beside
    // a 32-pixel icon at top 18 starts at 18+8 = 26.
    const int textTop =
        text->height() < picHeight ? picTop + (picHeight - text->height()) / 2 : picTop;
    text->move(textLeft, textTop);

    // Buttons in the order of their letters, or the caller's own.
    std::vector<QPushButton*> buttons;
    std::vector<bool> standard;
    // Each button ends the dialog with its own result; the lambda holds form by reference, which
    // holds because form lives until exec returns.
    const auto add = [&](const QString& caption, int result, bool isStandard) {
        auto* b = new QPushButton(caption, &form);
        b->setAutoDefault(true);
        QObject::connect(b, &QPushButton::clicked, &form, [&form, result] { form.done(result); });
        buttons.push_back(b);
        standard.push_back(isStandard);
        return b;
    };
    if (custom) {
        for (qsizetype k = 0; k < r.customButtons.size(); ++k) {
            // Custom button k, counted from 0, returns 11+k, so the first one returns 11.
            auto* b = add(r.customButtons[k].caption, 10 + static_cast<int>(k) + 1, false);
            if (!r.customButtons[k].picture.isNull()) b->setIcon(QIcon(r.customButtons[k].picture));
        }
    } else {
        for (const QChar letter : style.buttons) {
            const auto& sb = standardButton(letter);
            // The member pointer picks this question's caption for the button; an empty one keeps
            // the built-in caption.
            const QString& own = r.captions.*(sb.caption);
            add(own.isEmpty() ? QString::fromUtf8(sb.defaultCaption) : own, sb.result, true);
            // Any set that has a Cancel button lets Escape and closing answer Cancel.
            if (sb.result == mrCancel) form.escapeResult = mrCancel;
        }
        // A lone OK button also answers Escape and closing; other sets without Cancel ignore both.
        if (style.buttons == QLatin1String("o")) form.escapeResult = mrOk;
    }

    int bw = 0, bh = 0;
    for (auto* b : buttons) {
        const QSize hint = b->sizeHint();
        // All buttons share one size: the caller's width and height when positive, else the
        // largest size hint, at least 75×25.
        bw = std::max(bw, r.captions.Width > 0 ? r.captions.Width : std::max(hint.width(), 75));
        bh = std::max(bh, r.captions.Height > 0 ? r.captions.Height : std::max(hint.height(), 25));
    }
    const int gap = bh / 2;
    const int n = static_cast<int>(buttons.size());
    // Buttons per row: 1 for a single button, 2 for 2 or 4 buttons, 3 for up to 9, then 4. For
    // example, 5 buttons make rows of 3 and 2.
    const int perRow = n == 1 ? 1 : (n == 2 || n == 4) ? 2 : n <= 9 ? 3 : 4;
    int top = text->geometry().bottom() + 1 + gap;
    int right = 0;
    for (int first = 0; first < n; first += perRow) {
        const int inRow = std::min(perRow, n - first);
        const int rowWidth = inRow * bw + (inRow - 1) * gap;
        int left = textLeft;
        // A row narrower than the text is centred under it, measured from the text's left edge.
        if (rowWidth < text->width()) left += (text->width() - rowWidth) / 2;
        for (int k = 0; k < inRow; ++k) {
            const int i = first + k;
            const int x = left + k * (bw + gap) - (standard[i] ? 18 : 0);
            // No button starts left of x = 6.
            buttons[i]->setGeometry(std::max(x, 6), top, bw, bh);
            right = std::max(right, buttons[i]->geometry().right() + 1);
        }
        top += bh + gap;
    }
    // The width covers the rightmost button plus a gap, and at least the text plus two gaps; the
    // height is where the next row would start.
    int width = right + gap;
    if (n == 3 || n >= 5) width += bw + 2 * gap;
    width = std::max(width, text->geometry().right() + 1 + 2 * gap);
    form.setFixedSize(width, top);

    // defaultButton counts from 1. A value of 1, or one past the last button, falls to the first
    // button.
    if (style.defaultButton > 1 && style.defaultButton <= n) {
        buttons[style.defaultButton - 1]->setDefault(true);
        buttons[style.defaultButton - 1]->setFocus();
    } else if (n > 0) {
        buttons[0]->setDefault(true);
        buttons[0]->setFocus();
    }

    // The box is centred on the primary screen's available area, or on an 800×600 area when there
    // is no screen. With MainWindowCenter and an owner, it is centred on the owner instead.
    QRect area = QGuiApplication::primaryScreen()
                     ? QGuiApplication::primaryScreen()->availableGeometry()
                     : QRect(0, 0, 800, 600);
    if (r.position == MessagePosition::MainWindowCenter && owner) area = owner->frameGeometry();
    form.move(area.center() - QPoint(width / 2, top / 2));

    // The owner is restored, raised and activated before the box opens, so the question appears
    // over it.
    if (style.bringToFront && owner) {
        if (owner->isMinimized()) owner->showNormal();
        owner->raise();
        owner->activateWindow();
    }
    return form.exec();
}

int ShowModalMessage(const QString& message, const QString* caption, bool noBeep, unsigned style,
                     MessagePosition position, const ButtonCaptions& captions) {
    MessageRequest r;
    QWidget* active = QApplication::activeWindow();
    r.message = message;
    // The caption is the given one, else the active window's title, else empty.
    r.caption = caption ? *caption : active ? active->windowTitle() : QString();
    r.noBeep = noBeep;
    r.style = style;
    r.stayOnTop = true;
    r.captions = captions;
    // Without an active window, the colour stays invalid (so the button face is used) and the box
    // centres on the desktop whatever position was asked for.
    if (active) {
        r.colour = active->palette().color(QPalette::Window);
        r.position = position;
    } else {
        r.position = MessagePosition::DesktopCenter;
    }
    return ShowModalMessage(r);
}

} // namespace quenlit
