#include "VocabularyWindow.h"

#include "Cp1252.h"
#include "Errors.h"
#include "HelpWindow.h"
#include "PrintSetup.h"
#include "TrainerStyle.h"
#include "VocabularyPictures.h"
#include "VocabularyPrintout.h"

#include "LearnerResults.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace brelvox {
namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;
constexpr int kTitleHeight = 52;
constexpr int kHelpContext = 2000;
constexpr int kNextQuestionMs = 5000;

const QString kFlagsEnglishToGerman = QStringLiteral("flags.BMP");
const QString kFlagsGermanToEnglish = QStringLiteral("flags1.BMP");
const QString kEnglishToGerman = QStringLiteral("Englisch -> Deutsch");
const QString kGermanToEnglish = QStringLiteral("Deutsch -> Englisch");
const QString kAsk = QStringLiteral("Vokabelabfrage");
const QString kNext = QStringLiteral("Weiter");

QString fromCp1252(const std::string& text) {
    return QString::fromStdString(cp1252ToUtf8(text));
}

std::string toCp1252(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

// The list has one tab stop at 130 dialog units (a quarter of the average
// character width each): room for the longest German term of 30 characters
// before the translation begins.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabStopDistance(130.0 * opt.fontMetrics.averageCharWidth() / 4.0);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRectF(opt.rect.adjusted(6, 0, -2, 0)), text, layout);
        painter->restore();
    }
};

} // namespace

TFormABC::TFormABC(const QString& programDir, std::function<void()> onClosedToMainWindow,
                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      programDir_(programDir),
      quiz_(
          QFile::encodeName(QDir(programDir).filePath(QStringLiteral("dict.voc"))).toStdString()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TFormABC"));
    setWindowTitle(QStringLiteral(" GMDSS-Vocabeltrainer"));
    setMinimumSize(kDesignWidth, kDesignHeight);
    QFont face(QStringLiteral("Arial"));
    face.setStyleHint(QFont::SansSerif);
    setFont(face);
    if (onClosedToMainWindow)
        connect(this, &TFormABC::closedToMainWindow, this,
                [run = std::move(onClosedToMainWindow)] { run(); });

    printDialog_ = [](QPrinter& printer, QWidget* parentWidget) {
        return setUpPrinter(printer, parentWidget, QString::fromLatin1(kPrintDocumentName),
                            systemPrintChoices());
    };
    message_ = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    informationBox_ = [this] {
        QMessageBox::about(this, QStringLiteral("Programminformation"),
                           QStringLiteral("<b>Brelvox</b><br>Vokabeltrainer zum "
                                          "Betriebsfunkzeugnis"));
    };

    buildControls();

    // Creation: no score, German to English until the flag picture of the
    // other direction is found; nothing of the quiz or the list on display.
    setShown({Image2, BitBtn4, Edit1, Edit2, Label6, Label7, Label12, Label13, Label9, Label11,
              delRes, List1, PBut},
             false);
    setDirection(true);

    try {
        quiz_.countLines();
        quizAvailable_ = quiz_.pairCount() > 0;
        if (!quizAvailable_)
            startupMessage_ =
                QStringLiteral("Die Vokabeldatei \"dict.voc\" enthält keine Vokabeln:\n%1\n\n"
                               "Vokabelabfrage und Vokabelliste sind deshalb nicht verfügbar.")
                    .arg(QDir::toNativeSeparators(vocPath()));
    } catch (const FileError&) {
        startupMessage_ =
            QStringLiteral("Die Vokabeldatei \"dict.voc\" fehlt oder kann nicht gelesen werden:\n"
                           "%1\n\nVokabelabfrage und Vokabelliste sind deshalb nicht verfügbar.")
                .arg(QDir::toNativeSeparators(vocPath()));
    }
    if (!quizAvailable_) {
        // Without words the trainer stays open so the learner can read why
        // and go back; the quiz and the list cannot start.
        SBut->setEnabled(false);
        allbut->setEnabled(false);
        Label11->setText(QStringLiteral("Keine Vokabeln verfügbar: die Datei \"dict.voc\" fehlt, "
                                        "ist unlesbar oder leer."));
        Label11->show();
    }

    Timer1->setInterval(kNextQuestionMs);
    // Maximised; without a window manager to do that, it still opens over
    // the whole screen but the task bar.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    else
        resize(kDesignWidth, kDesignHeight);
    setWindowState(Qt::WindowMaximized);
    applyLayout();
}

TFormABC::~TFormABC() = default;

QString TFormABC::vocPath() const {
    return QDir(programDir_).filePath(QStringLiteral("dict.voc"));
}

void TFormABC::setPrintDialogRunner(PrintDialogRunner run) {
    printDialog_ = std::move(run);
}
void TFormABC::setMessageSink(std::function<void(const QString&)> show) {
    message_ = std::move(show);
}
void TFormABC::setInformationBox(std::function<void()> show) {
    informationBox_ = std::move(show);
}
void TFormABC::setPicker(VocabularyQuiz::Picker pick) {
    quiz_.setPicker(std::move(pick));
}

void TFormABC::buildControls() {
    const QColor white(Qt::white);

    titlePanel = trainer_style::titlePanel(this);
    titlePanel->setObjectName(QStringLiteral("titlePanel"));
    titleLabel = makeLabel(titlePanel, "titleLabel",
                           QStringLiteral("Vokabeltrainer zum Betriebsfunkzeugnis"), white, true);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BitBtn4 = makeButton(titlePanel, "BitBtn4", QStringLiteral("&Cheat"),
                         QStringLiteral("Ich möchte einen\nkleinen Hinweis."));
    BitBtn3 = makeButton(titlePanel, "BitBtn3", {}, QStringLiteral("Programm Informationen"));
    BitBtn2 = makeButton(titlePanel, "BitBtn2", {}, QStringLiteral("Hilfe zum Vokabeltrainer"));
    BitBtn1 = makeButton(titlePanel, "BitBtn1", {}, QStringLiteral("Vokabeltrainer beenden"));

    Plex = trainer_style::workPanel(this);
    Plex->setObjectName(QStringLiteral("Plex"));
    dictionaryLabel =
        makeLabel(Plex, "dictionaryLabel", QStringLiteral("Wörterbuch Auswahl :"), white, true);
    BitBtn8 = makeButton(Plex, "BitBtn8", {}, QStringLiteral("Auswahl des Wörterbuchs"));
    // Shown until a flag picture sets the direction (German to English is
    // the direction the trainer starts in without one).
    Label10 = makeLabel(Plex, "Label10", kGermanToEnglish, trainer_style::kGold, true);
    SBut = makeButton(Plex, "SBut", kAsk, QStringLiteral("Abfrage einzelner Vokabeln"));
    allbut = makeButton(Plex, "allbut", QStringLiteral("Alle Vokabeln"),
                        QStringLiteral("Anzeige aller Vokabeln"));
    PBut = makeButton(Plex, "PBut", QStringLiteral("drucken..."));
    delRes = makeButton(Plex, "delRes", QStringLiteral("Ergebnis löschen"));

    Edit1 = new QLineEdit(Plex);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    Edit1->setAlignment(Qt::AlignCenter);
    {
        QPalette pal = Edit1->palette();
        pal.setColor(QPalette::Base, QColor(232, 240, 252));
        pal.setColor(QPalette::Text, QColor(8, 30, 70));
        Edit1->setPalette(pal);
    }
    Edit1->installEventFilter(this);

    Image2 = new QLabel(Plex);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);

    Edit2 = new QLineEdit(Plex);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setAlignment(Qt::AlignCenter);
    Edit2->installEventFilter(this);

    Label9 = makeLabel(Plex, "Label9", QStringLiteral("(Eingabe mit Return bestätigen)"),
                       trainer_style::kHint);
    Label9->setAlignment(Qt::AlignCenter);
    Label13 = makeLabel(Plex, "Label13", QStringLiteral("Richtig !"), trainer_style::kRight, true);
    Label6 = makeLabel(Plex, "Label6", QStringLiteral("Falsch"), trainer_style::kWrong, true);
    Label12 = makeLabel(Plex, "Label12", QStringLiteral("richtige Antwort:"), white);
    Label7 = makeLabel(Plex, "Label7", {}, trainer_style::kGold, true);
    Label11 = makeLabel(Plex, "Label11", {}, white);
    for (QLabel* l : {Label13, Label6, Label12, Label7, Label11})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    List1 = new QListWidget(Plex);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setItemDelegate(new TabStopDelegate(List1));
    List1->setUniformItemSizes(true);
    List1->setAlternatingRowColors(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // The design of the window at 640 x 480; the layout scales it to the
    // window and keeps the centring rules on top of it.
    place(titlePanel, {0, 0, kDesignWidth, kTitleHeight}, 0);
    place(titleLabel, {16, 0, 380, kTitleHeight}, 12);
    place(BitBtn4, {400, 11, 76, 30}, 9);
    place(BitBtn3, {484, 11, 44, 30}, 9);
    place(BitBtn2, {532, 11, 44, 30}, 9);
    place(BitBtn1, {580, 11, 44, 30}, 9);
    place(Plex, {0, kTitleHeight, kDesignWidth, kDesignHeight - kTitleHeight}, 0);
    place(dictionaryLabel, {16, 12, 170, 20}, 9);
    place(BitBtn8, {16, 34, 112, 56}, 9);
    place(Label10, {16, 92, 180, 20}, 9);
    place(SBut, {214, 46, 128, 32}, 10);
    place(allbut, {350, 46, 128, 32}, 10);
    // "Ergebnis löschen" belongs to the quiz and "drucken..." to the list:
    // never both on display, so they share a place.
    place(delRes, {486, 46, 128, 32}, 10);
    place(PBut, {486, 46, 128, 32}, 10);
    place(Edit1, {110, 134, 420, 33}, 0);
    place(Image2, {270, 172, 100, 54}, 0);
    place(Edit2, {110, 232, 420, 33}, 0);
    place(Label9, {110, 268, 420, 18}, 8);
    place(Label13, {0, 296, 200, 32}, 16);
    place(Label6, {150, 296, 80, 32}, 16);
    place(Label12, {240, 296, 120, 32}, 10);
    place(Label7, {370, 296, 160, 32}, 12);
    resultGaps_ = {240 - (150 + 80), 370 - (240 + 120)};
    place(Label11, {0, 372, 400, 24}, 10);
    place(List1, {16, 124, 608, 292}, 10);

    {
        QPalette pal = List1->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::AlternateBase, QColor(236, 242, 250));
        List1->setPalette(pal);
    }

    connect(BitBtn8, &QPushButton::clicked, this, &TFormABC::BitBtn8Click);
    connect(SBut, &QPushButton::clicked, this, &TFormABC::SButClick);
    connect(Timer1, &QTimer::timeout, this, &TFormABC::Timer1Timer);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormABC::BitBtn4Click);
    connect(delRes, &QPushButton::clicked, this, &TFormABC::delResClick);
    connect(allbut, &QPushButton::clicked, this, &TFormABC::allbutClick);
    connect(PBut, &QPushButton::clicked, this, &TFormABC::PButClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormABC::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormABC::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormABC::BitBtn3Click);
}

void TFormABC::place(QWidget* widget, QRect design, int designPointSize) {
    placements_.push_back({widget, design, designPointSize});
}

void TFormABC::applyLayout() {
    const int w = width();
    const int h = height();
    // Integer scaling of each edge (multiply, then divide), so neighbouring
    // controls keep touching where they touched in the design.
    const auto scaled = [&](QRect r) {
        const int left = r.left() * w / kDesignWidth;
        const int right = (r.left() + r.width()) * w / kDesignWidth;
        const int top = r.top() * h / kDesignHeight;
        const int bottom = (r.top() + r.height()) * h / kDesignHeight;
        return QRect(left, top, right - left, bottom - top);
    };
    // Texts grow with the smaller of the two factors, so they still fit
    // their controls on a wide screen.
    fontScalePermille_ =
        std::max(1000, std::min(w * 1000 / kDesignWidth, h * 1000 / kDesignHeight));
    for (const auto& p : placements_) {
        p.widget->setGeometry(scaled(p.design));
        if (p.designPointSize > 0) {
            QFont f = p.widget->font();
            f.setPointSize(std::max(1, (p.designPointSize * fontScalePermille_ + 500) / 1000));
            p.widget->setFont(f);
        }
    }

    // The two fields take a font a third of their height and are then made
    // just high enough for it.
    const int fieldFont = std::max(6, Edit1->height() / 3);
    for (QLineEdit* edit : {Edit1, Edit2}) {
        QFont f = edit->font();
        f.setPointSize(fieldFont);
        f.setBold(edit == Edit1);
        edit->setFont(f);
        edit->resize(edit->width(), 2 * fieldFont + 5);
    }

    const qreal ratio = devicePixelRatioF();
    Image2->setPixmap(drawAnswerPicture(Image2->size(), ratio));
    const int symbol = std::max(12, BitBtn1->height() * 3 / 4);
    BitBtn3->setIcon(QIcon(drawButtonSymbol(ButtonSymbol::Information, symbol, ratio)));
    BitBtn2->setIcon(QIcon(drawButtonSymbol(ButtonSymbol::Help, symbol, ratio)));
    BitBtn1->setIcon(QIcon(drawButtonSymbol(ButtonSymbol::Close, symbol, ratio)));
    for (QPushButton* b : {BitBtn3, BitBtn2, BitBtn1})
        b->setIconSize(QSize(symbol, symbol));
    if (!directionGlyph_.isNull()) {
        const QSize room = BitBtn8->size() - QSize(12, 10);
        const QPixmap picture =
            directionGlyph_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        BitBtn8->setIcon(QIcon(picture));
        BitBtn8->setIconSize(picture.size());
    }

    centreInPlex(Label13);
    centreResultBlock();
    centreInPlex(Label11);
}

void TFormABC::centreInPlex(QLabel* label) {
    const int width = std::min(label->sizeHint().width(), Plex->width());
    label->setGeometry((Plex->width() - width) / 2, label->y(), width, label->height());
}

void TFormABC::centreResultBlock() {
    // "Falsch", "richtige Antwort:" and the word move as one, keeping their
    // distances, so that a long word does not push the block off centre.
    const int gap1 = resultGaps_.x() * width() / kDesignWidth;
    const int gap2 = resultGaps_.y() * width() / kDesignWidth;
    const int w6 = Label6->sizeHint().width();
    const int w12 = Label12->sizeHint().width();
    const int w7 = Label7->sizeHint().width();
    int x = std::max(0, (Plex->width() - (w6 + gap1 + w12 + gap2 + w7)) / 2);
    Label6->setGeometry(x, Label6->y(), w6, Label6->height());
    x += w6 + gap1;
    Label12->setGeometry(x, Label12->y(), w12, Label12->height());
    x += w12 + gap2;
    Label7->setGeometry(x, Label7->y(), w7, Label7->height());
}

void TFormABC::showScore() {
    Label11->setText(fromCp1252(quiz_.scoreLine()));
    Label11->show();
    centreInPlex(Label11);
}

void TFormABC::loadDirectionPicture(const QString& fileName) {
    directionGlyph_ = withBackgroundCleared(QPixmap(QDir(programDir_).filePath(fileName)));
    BitBtn8->setIcon(QIcon());
    applyLayout();
}

bool TFormABC::setDirection(bool englishToGerman) {
    const QString picture = englishToGerman ? kFlagsEnglishToGerman : kFlagsGermanToEnglish;
    // The direction follows its flag picture: without the picture the button
    // could not show which way it asks, so the direction stays.
    if (!QFileInfo::exists(QDir(programDir_).filePath(picture))) return false;
    loadDirectionPicture(picture);
    Label10->setText(englishToGerman ? kEnglishToGerman : kGermanToEnglish);
    quiz_.setEnglishToGerman(englishToGerman);
    return true;
}

void TFormABC::setEdit2Greyed(bool greyed) {
    QPalette pal = Edit2->palette();
    pal.setColor(QPalette::Base,
                 greyed ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white));
    Edit2->setPalette(pal);
    Edit2->setReadOnly(greyed);
}

void TFormABC::report(const QString& text) {
    if (message_) message_(text);
}

void TFormABC::reportUnreadable() {
    report(QStringLiteral("Die Vokabeldatei \"dict.voc\" kann nicht gelesen werden:\n%1")
               .arg(QDir::toNativeSeparators(vocPath())));
}

void TFormABC::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // The first thing the learner wants is a question.
        (SBut->isEnabled() ? SBut : BitBtn1)->setFocus();
    }
    if (!startupMessage_.isEmpty() && !startupMessageShown_) {
        startupMessageShown_ = true;
        // After the window is on screen, so the message has a window to
        // stand in front of.
        QTimer::singleShot(0, this, [this] { report(startupMessage_); });
    }
}

void TFormABC::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

void TFormABC::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    event->accept();
    emit closedToMainWindow();
}

bool TFormABC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1) {
        // The question is not for typing into: the focus goes on to the
        // button that asks the next one.
        if (event->type() == QEvent::FocusIn) SBut->setFocus();
        return false;
    }
    if (watched == Edit2) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Edit2Return();
                return true;
            }
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
                BitBtn8->setFocus(Qt::TabFocusReason);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress) {
            // After a wrong answer the field shows what was typed; a click
            // there means "go on", not "edit".
            if (!Edit2->text().isEmpty() && !Label6->isHidden()) {
                SBut->setFocus(Qt::MouseFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormABC::BitBtn8Click() {
    setShown({Image2, BitBtn4, Edit1, Edit2, Label6, Label7, Label12, Label13, Label9, delRes,
              List1, PBut},
             false);
    Edit1->clear();
    Edit2->clear();
    // The notice of a missing dictionary stays; the score line goes.
    if (quizAvailable_) Label11->hide();
    Timer1->stop();
    SBut->setText(kAsk);
    setDirection(!quiz_.EnglishToGerman());
}

void TFormABC::SButClick() {
    if (!quizAvailable_) return;
    // Back from the list the learner is asked the word of before again; a
    // new pair otherwise, and also when none has been asked yet (an empty
    // question would only accept an empty answer).
    const bool askAgain = !List1->isHidden() && quiz_.hasPair();
    if (!askAgain) {
        try {
            quiz_.drawPair();
        } catch (const FileError&) {
            reportUnreadable();
            return;
        }
    }
    setShown({Image2, BitBtn4, Label9, Edit1, Edit2}, true);
    setShown({Label6, Label7, Label13, Label12}, false);
    setEdit2Greyed(false);
    Edit2->setFocus();
    PBut->hide();
    List1->hide();
    Edit2->clear();
    Timer1->stop();
    answered_ = false;
    Edit1->setText(fromCp1252(quiz_.askedWord()));
    SBut->setText(kNext);
    showScore();
    delRes->show();
}

void TFormABC::Timer1Timer() {
    Timer1->stop();
    Edit2->clear();
    Edit2->setFocus();
    SButClick();
}

void TFormABC::Edit2Return() {
    // One answer per question: a second RETURN on the greyed field would
    // count the same question again.
    if (answered_ || Edit2->isHidden()) return;
    // An empty field is no answer: a Return meant for the word before,
    // pressed just as the next one came, must not count as a wrong one.
    if (Edit2->text().trimmed().isEmpty()) return;
    Timer1->start();
    const QString expected = fromCp1252(quiz_.expectedWord());
    const bool right = quiz_.answer(toCp1252(Edit2->text()));
    if (!resultsFile_.isEmpty() &&
        !appendLearnerResult(QFile::encodeName(resultsFile_).toStdString(),
                             {learnerResultTimeNow(), "vocabulary",
                              std::to_string(quiz_.pairNumber()), right ? 1 : 0, 1, right}))
        report(QStringLiteral("Die Antwort konnte nicht in \"%1\" gespeichert werden.")
                   .arg(QDir::toNativeSeparators(resultsFile_)));
    if (right) {
        Label13->show();
        setShown({Label6, Label12, Label7}, false);
        Edit2->setText(expected);
    } else {
        Label7->setText(expected);
        setShown({Label6, Label12, Label7}, true);
        centreResultBlock();
    }
    showScore();
    delRes->show();
    answered_ = true;
    setEdit2Greyed(true);
    SBut->setFocus();
}

void TFormABC::BitBtn4Click() {
    Edit2->setText(fromCp1252(quiz_.expectedWord()));
    Edit2->setFocus();
    Edit2->setCursorPosition(0);
}

void TFormABC::delResClick() {
    quiz_.clearScore();
    showScore();
    if (answered_) {
        SBut->setFocus();
    } else {
        Edit2->setFocus();
        Edit2->clear();
    }
}

void TFormABC::showList() {
    std::vector<std::string> lines;
    try {
        lines = quiz_.listLines();
    } catch (const FileError&) {
        reportUnreadable();
        return;
    }
    List1->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines)
        items << fromCp1252(line);
    List1->addItems(items);
    List1->show();
    PBut->show();
}

void TFormABC::allbutClick() {
    if (!quizAvailable_) return;
    // The answer verdict goes too: it belongs to a question no longer shown.
    setShown(
        {Image2, BitBtn4, Edit1, Edit2, Label6, Label12, Label7, Label9, Label11, Label13, delRes},
        false);
    Timer1->stop();
    SBut->setText(kAsk);
    showList();
}

void TFormABC::PButClick() {
    const QList<QWidget*> locked{PBut, allbut, SBut, BitBtn8, BitBtn1};
    for (QWidget* w : locked)
        w->setEnabled(false);
    // Whichever way printing ends (cancelled, failed, thrown), the learner
    // gets the buttons back.
    const auto unlock = qScopeGuard([&] {
        for (QWidget* w : locked)
            w->setEnabled(true);
        SBut->setEnabled(quizAvailable_);
        allbut->setEnabled(quizAvailable_);
    });

    QPrinter printer(QPrinter::HighResolution);
    if (!printDialog_ || !printDialog_(printer, this)) return;

    std::vector<std::string> lines;
    try {
        lines = quiz_.printLines();
    } catch (const FileError&) {
        reportUnreadable();
        return;
    }
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines)
        text << fromCp1252(line);
    if (!printVocabulary(printer, QStringLiteral("Vocabelausdruck ") + Label10->text(), text)) {
        report(QStringLiteral("Der Ausdruck ist fehlgeschlagen.\n"
                              "Bitte prüfen Sie den Drucker und versuchen Sie es noch einmal."));
        return;
    }
    showList();
}

void TFormABC::BitBtn1Click() {
    close();
}

void TFormABC::BitBtn2Click() {
    HelpWindow::showContext(programDir_, kHelpContext);
}

void TFormABC::BitBtn3Click() {
    if (informationBox_) informationBox_();
}

} // namespace brelvox
