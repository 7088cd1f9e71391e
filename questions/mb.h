#pragma once
// The module's own question dialog: a message box with German button
// captions that a caller may re-label for one question.
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

namespace quenlit {

// Results, as the message box style words of the platform count them.
enum MessageResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

// Style word: buttons in the low bits (0 OK, 1 OK/Cancel, 2 Abort/Retry/
// Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel), icon (16 stop,
// 32 question, 48 exclamation, 64 information), default button (256
// second, 512 third, 768 fourth) and 65536 (bring the owner to the front).
enum : unsigned {
    mbOk = 0,
    mbOkCancel = 1,
    mbAbortRetryIgnore = 2,
    mbYesNoCancel = 3,
    mbYesNo = 4,
    mbRetryCancel = 5,
    mbIconStop = 16,
    mbIconQuestion = 32,
    mbIconExclamation = 48,
    mbIconInformation = 64,
    mbDefButton2 = 256,
    mbDefButton3 = 512,
    mbDefButton4 = 768,
    mbSetForeground = 65536,
};

enum class MessagePosition { MainWindowCenter, DesktopCenter };

enum class MessageIcon { None, Stop, Question, Exclamation, Information };

struct DecodedStyle {
    bool valid = false; // false: the button set is unknown
    QString buttons;    // one letter per button: o k(c)ancel a r i y n
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 1;
    bool bringToFront = false;
};
DecodedStyle decodeMessageStyle(unsigned style);

// Captions of the standard buttons and a fixed button size (0: natural).
// An empty caption means the default ("&Ja", "&Nein", "&Abbrechen", "&OK",
// "&Wiederholen", "&Abbrechen", "Ignorieren").
struct ButtonCaptions {
    QString Yes, No, Cancel, OK, Retry, Abort, Ignore;
    int Height = 0;
    int Width = 0;
};

struct CustomButton {
    QString caption;
    QPixmap picture;
};

struct MessageRequest {
    QString message; // "\n" breaks lines
    QString caption;
    unsigned style = mbOk;
    QColor colour; // invalid: the button-face colour
    MessagePosition position = MessagePosition::MainWindowCenter;
    bool stayOnTop = true;
    bool noBeep = false;
    QList<CustomButton>
        customButtons;     // replace the standard ones; button k returns 10 + k (k from 1)
    QPixmap customPicture; // replaces the icon
    // Captions for this one question only: a re-labelled question must not
    // leave its captions to the next one.
    ButtonCaptions captions;
};

// Shows the dialog modally and returns the result of the pressed button;
// 0 when the style names no known button set.
int ShowModalMessage(const MessageRequest& request);

// The short form of the exam window: the caption of the active window when
// none is given, its colour and the given position, or the button face
// centred on the desktop when no window is active; always on top.
int ShowModalMessage(const QString& message, const QString* caption, bool noBeep, unsigned style,
                     MessagePosition position, const ButtonCaptions& captions = {});

} // namespace quenlit
