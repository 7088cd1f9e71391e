#include "MainWindow.h"
#include "WindowOperations.h"

#include "AboutBox.h"
#include "Artwork.h"
#include "ConfigDialog.h"
#include "ControllerHost.h"
#include "ControllerPanel.h"
#include "Display.h"
#include "ExerciseBar.h"
#include "Guidance.h"
#include "GuidanceWindow.h"
#include "HelpWindow.h"
#include "KeyDispatch.h"
#include "Layout.h"
#include "ModuleLauncher.h"
#include "PeerStationPanel.h"
#include "PictureFile.h"
#include "Power.h"
#include "PowerSwitch.h"
#include "QtServices.h"
#include "RadioPanel.h"
#include "ReceivedCalls.h"
#include "SolutionScenarios.h"
#include "Startup.h"
#include "StartupTimes.h"
#include "TextCodec.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <span>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace brelvox {

// Image1: the picture behind everything, stretched over the window.
class BackgroundWidget final : public QWidget {
public:
    using QWidget::QWidget;
    // Where pictures read at a window's size are kept for the next start.
    void setCacheDir(const QString& dir) { cacheDir_ = dir; }
    // Runs once, when the window is on the screen.
    void setAfterFirstPaint(std::function<void()> run) { afterFirstPaint_ = std::move(run); }
    // A picture file, read at the first paint at the size it is shown; the
    // stand-in is drawn when the file cannot be read.
    void setPicture(const QString& path, std::function<QImage()> standIn) {
        path_ = path;
        standIn_ = std::move(standIn);
        fitted_ = {};
        firstFit_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        paintPicture();
        if (afterFirstPaint_) {
            startup_times::mark("first paint of the background");
            std::exchange(afterFirstPaint_, nullptr)();
        }
    }

private:
    void paintPicture() {
        QPainter p(this);
        // Read and scaled once per window size: every repaint under a panel
        // or a key only copies its own small part.
        if (fitted_.isNull() || fittedFor_ != size()) fit();
        if (fitted_.isNull()) {
            p.fillRect(rect(), QColor(0, 0, 128));
            return;
        }
        // The whole picture at its own proportions, neither squeezed nor cut;
        // the bands beside it continue its top and bottom edge colours.
        p.fillRect(QRect(0, 0, width(), height() / 2), fitted_.pixelColor(0, 0));
        p.fillRect(QRect(0, height() / 2, width(), height() - height() / 2),
                   fitted_.pixelColor(0, fitted_.height() - 1));
        p.drawImage(fittedAt_, fitted_);
    }

    void fit() {
        fittedFor_ = size();
        fitted_ = {};
        QSize source = pictureSize(path_);
        QImage standIn;
        if (source.isEmpty() && standIn_) {
            // A missing picture costs the learner nothing but the picture.
            standIn = standIn_();
            source = standIn.size();
        }
        const QSize shown = source.scaled(size(), Qt::KeepAspectRatio);
        if (shown.isEmpty()) return;
        // Only the first read of a picture goes through the cache: that is
        // the one on the way to the screen. Dragging the window's edge must
        // not write a cache file at every step.
        const QString cacheDir = std::exchange(firstFit_, false) ? cacheDir_ : QString();
        fitted_ = standIn.isNull()
                      ? readPictureCached(path_, shown, cacheDir)
                      : standIn.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fittedAt_ = QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    }

    std::function<void()> afterFirstPaint_;
    QString cacheDir_;
    bool firstFit_ = true;
    QString path_;
    std::function<QImage()> standIn_;
    QImage fitted_;
    QPoint fittedAt_;
    QSize fittedFor_;
};

namespace {

constexpr const char* kPowerOffHint =
    "Controller ist ausgeschaltet.\nBitte rechts unten mit Power\neinschalten.";

// The page of the help that lists the keys of the windows.
constexpr int kKeyboardHelpContext = 1000;

// A focus stop for Tab (Space presses it) and its Alt key, named in its
// tooltip; a click leaves the keyboard with the controller.
QPushButton* toolButton(const QString& text, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setFocusPolicy(Qt::TabFocus);
    b->setCursor(art::cursor(3));
    b->setToolTip(tip);
    return b;
}

} // namespace

MainWindow::MainWindow(const ProgramPaths& paths, UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), paths_(paths), dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("  Brelvox"));
    setWindowIcon(art::programIcon());
    services_ = std::make_unique<QtServices>(dialogs_);
    services_->setDialogParent(this);
    startup_times::mark("window: services");
    host_ = std::make_unique<ControllerHost>(paths_.folders(), *services_);
    startup_times::mark("window: controller");
    connect(host_.get(), &ControllerHost::changed, this, &MainWindow::refresh);

    background_ = new BackgroundWidget(this);
    background_->setCacheDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    setCentralWidget(background_);
    auto* stack = new QVBoxLayout(background_);
    stack->setContentsMargins(0, 0, 0, 0);
    buildStartScreen();
    startup_times::mark("window: start screen");
    stack->addWidget(startPage_);
    // The workspace is built at the first "DSC - Controller": the start
    // screen does not wait for its panels.

    animationTimer_.setInterval(200);
    connect(&animationTimer_, &QTimer::timeout, this, &MainWindow::tickAnimation);

    resize(640, 472);
    FormCreate();
    refresh();
}

MainWindow::~MainWindow() {
    // The exercise bar listens to the controller until it goes; child
    // widgets would otherwise outlive the controller host by a moment.
    delete exerciseBar_;
}

void MainWindow::buildStartScreen() {
    startPage_ = new QWidget(background_);
    auto* v = new QVBoxLayout(startPage_);
    v->addStretch(3);
    auto makeBig = [&](const QString& text) {
        auto* b = new QPushButton(text, startPage_);
        b->setFlat(true);
        b->setCursor(art::cursor(3));
        b->setFocusPolicy(Qt::TabFocus);
        // Enter presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
        b->setStyleSheet(
            QStringLiteral("QPushButton { color: #ffd400; background: transparent; border: none; "
                           "padding: 6px 24px; }"
                           "QPushButton:hover { color: #fff07a; }"
                           "QPushButton:focus { text-decoration: underline; }"));
        return b;
    };
    TBtn1_ = makeBig(QStringLiteral("&DSC - Controller"));
    progressButton_ = makeBig(QStringLiteral("Mein &Lernstand"));
    TBtn4_ = makeBig(QStringLiteral("Programm - &Ende"));
    TBtn1_->setObjectName(QStringLiteral("TBtn1"));
    progressButton_->setObjectName(QStringLiteral("TBtnProgress"));
    TBtn4_->setObjectName(QStringLiteral("TBtn4"));
    v->addWidget(TBtn1_, 0, Qt::AlignLeft);
    v->addWidget(progressButton_, 0, Qt::AlignLeft);
    v->addWidget(TBtn4_, 0, Qt::AlignLeft);
    v->addStretch(1);
    v->setContentsMargins(48, 24, 24, 48);
    connect(TBtn1_, &QPushButton::clicked, this, &MainWindow::TBtn1Click);
    connect(progressButton_, &QPushButton::clicked, this, &MainWindow::Lernstand1Click);
    connect(TBtn4_, &QPushButton::clicked, this, &QWidget::close);
    TBtn1_->setFocus();
}

void MainWindow::ensureWorkspace() {
    if (workspace_) return;
    buildWorkspace();
    workspace_->hide();
    background_->layout()->addWidget(workspace_);
    refresh();
}

void MainWindow::buildWorkspace() {
    workspace_ = new QWidget(background_);
    workspace_->setFocusPolicy(Qt::StrongFocus);
    auto* v = new QVBoxLayout(workspace_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    // Panel6: the tool bar.
    auto* bar = new QWidget(workspace_);
    bar->setObjectName(QStringLiteral("Panel6"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(8, 6, 8, 6);
    auto* Inhalt = toolButton(QStringLiteral("&Zurück zum Anfang"),
                              QStringLiteral("Zurück zum Startbild (Alt+Z)"), bar);
    auto* BitBtn2 = toolButton(
        QStringLiteral("Ihre &Fragen ... ?"),
        QStringLiteral("Prüfungsfragen, Vokabeltrainer und Englisch-Übungen (Alt+F)"), bar);
    solutionsButton_ =
        toolButton(QStringLiteral("&DSC-Lösungen"),
                   QStringLiteral("Vorgeführte Lösungen und So geht's (Alt+D)"), bar);
    auto* BitBtn10 =
        toolButton(QStringLiteral("&Info"), QStringLiteral("Programminformationen (Alt+I)"), bar);
    configButton_ = toolButton(QStringLiteral("&Konfiguration"),
                               QStringLiteral("Controller und Programm einstellen (Alt+K)"), bar);
    Inhalt->setObjectName(QStringLiteral("Inhalt"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    solutionsButton_->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn10->setObjectName(QStringLiteral("BitBtn10"));
    configButton_->setObjectName(QStringLiteral("BitBtn3"));
    for (auto* b : {Inhalt, BitBtn2, solutionsButton_, BitBtn10, configButton_})
        h->addWidget(b);
    bar->setToolTip(keyboardShortcutsText());
    // Each key and its meaning are joined by no-break spaces, so a wrapped
    // line never parts "C" from "= CALL".
    QString hintText =
        QStringLiteral("Tastatur: Ziffern · Enter = ENT · Rücktaste = CLR · "
                       "Esc = RST · N = NEXT · C = CALL · Strg+Umschalt+D = DISTRESS");
    hintText.replace(QStringLiteral(" = "), QStringLiteral("\u00A0=\u00A0"));
    auto* hint = new QLabel(hintText, bar);
    hint->setObjectName(QStringLiteral("keyboardHint"));
    // On a narrow screen the hint wraps instead of widening the window.
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    h->addWidget(hint, 1);

    FragPop_ = new QMenu(this);
    FragPop_->setObjectName(QStringLiteral("FragPop"));
    FragPop_->addAction(QStringLiteral("&Prüfungsfragen"), this, &MainWindow::Prfungsfragen1Click);
    FragPop_->addAction(QStringLiteral("&Vocabeltrainer"), this, &MainWindow::Vocabeltrainer1Click);
    FragPop_->addAction(QStringLiteral("&Englisch: Diktat und Übersetzung"), this,
                        &MainWindow::Englisch1Click);
    FragPop_->addAction(QStringLiteral("Mein &Lernstand"), this, &MainWindow::Lernstand1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this, BitBtn2] {
        closeGuidance();
        FragPop_->popup(BitBtn2->mapToGlobal(QPoint(0, 40)));
    });
    buildSolutionMenus();
    connect(Inhalt, &QPushButton::clicked, this, &MainWindow::InhaltClick);
    connect(BitBtn10, &QPushButton::clicked, this, &MainWindow::BitBtn10Click);
    connect(configButton_, &QPushButton::clicked, this, &MainWindow::BitBtn3Click);
    v->addWidget(bar);

    // The radio, the peer station and the animation on the left, the
    // controller on the right.
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(12, 4, 12, 4);
    middle->setSpacing(16);
    auto* left = new QVBoxLayout;
    const auto& model = host_->panel();
    radio_ = new RadioPanel(model, workspace_);
    peer_ = new PeerStationPanel(model, workspace_);
    {
        // While the peer station stands in the middle of the window, its place
        // here stays empty rather than closing up.
        QSizePolicy keep = peer_->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        peer_->setSizePolicy(keep);
    }
    Image2_ = new QLabel(workspace_);
    Image2_->setAlignment(Qt::AlignCenter);
    Image2_->setMinimumSize(96, 96);
    Image2_->setToolTip(QStringLiteral("Sendung läuft"));
    {
        // The picture comes and goes during a call; its place stays, so no
        // panel (and no hot spot under the mouse) moves.
        QSizePolicy keep = Image2_->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        Image2_->setSizePolicy(keep);
    }
    left->addWidget(radio_, 3);
    left->addWidget(peer_, 4);
    left->addWidget(Image2_, 2);
    middle->addLayout(left, 4);
    controllerPanel_ = new ControllerPanel(model, workspace_);
    controllerPanel_->setCursor(art::cursor(3));
    middle->addWidget(controllerPanel_, 5);
    v->addLayout(middle, 1);

    // Panel11: when the own alert arrives, the peer station comes to the
    // middle of the window under a notice that says what to do.
    Panel11_ = new QFrame(workspace_);
    Panel11_->setObjectName(QStringLiteral("Panel11"));
    auto* nv = new QVBoxLayout(Panel11_);
    noticeText_ = new QLabel(Panel11_);
    noticeText_->setAlignment(Qt::AlignCenter);
    noticeText_->setWordWrap(true);
    nv->addWidget(noticeText_);
    auto* noticePeer = new PeerStationPanel(model, Panel11_);
    noticePeer->setMinimumSize(PeerStationPanel::kDesign);
    nv->addWidget(noticePeer, 1);
    connect(noticePeer, &PeerStationPanel::clrClicked, this,
            [this] { host_->click(PanelControl::PeerClr); });
    Panel11_->hide();

    powerSwitch_ = new PowerSwitch(workspace_);
    exerciseBar_ = new ExerciseBar(*host_, powerSwitch_, workspace_);
    v->addWidget(exerciseBar_);

    workspace_->setStyleSheet(QStringLiteral(
        "#Panel6, #Panel12 { background: rgba(8, 16, 32, 200); }"
        "#Panel6 QPushButton, #Panel12 QPushButton { color: white; background: #33507a; "
        "  border: 1px solid #6d8fc0; border-radius: 4px; padding: 4px 10px; }"
        "#Panel6 QPushButton:hover { background: #41679c; }"
        "#Panel6 QPushButton:focus, #Panel12 QPushButton:focus { border: 2px solid #ffd400; }"
        "#Panel6 QPushButton:disabled, #Panel12 QPushButton:disabled { color: #8894a8; background: "
        "#253449; }"
        "#keyboardHint { color: #b8c8e0; font-size: 9pt; }"
        "#Panel12 QLabel { color: white; font-weight: bold; }"
        "#Panel12 QListWidget { color: black; border: 1px solid #40587c; }"
        "#Panel11 { background: #fff3c4; border: 3px solid #a00000; border-radius: 10px; }"
        "#Panel11 QLabel { color: #8a0000; font-weight: bold; font-size: 12pt; }"));

    connect(controllerPanel_, &ControllerPanel::keyClicked, this,
            [this](Key k) { host_->press(k); });
    connect(radio_, &RadioPanel::controlClicked, this, [this](PanelControl c) { host_->click(c); });
    connect(peer_, &PeerStationPanel::clrClicked, this,
            [this] { host_->click(PanelControl::PeerClr); });
    connect(powerSwitch_, &PowerSwitch::clicked, this, [this] {
        // The switch shows the model's state; the click asks the core to toggle.
        powerSwitch_->setChecked(host_->panel().powerOn);
        host_->click(PanelControl::Power);
    });
}

// The solution menu Popup and the device menu Popu2. Each item is one named
// operation of the core, which also asks for its guidance topic (SHAW).
namespace {

// Submenus cascade; wire connects every other item.
void addSolutionItems(QMenu* menu, std::span<const SolutionItem> items,
                      const std::function<void(const SolutionItem&, QAction*)>& wire) {
    for (const auto& item : items) {
        if (item.submenu.empty())
            wire(item, menu->addAction(toQt(item.caption)));
        else
            addSolutionItems(menu->addMenu(toQt(item.caption)), item.submenu, wire);
    }
}

} // namespace

void MainWindow::buildSolutionMenus() {
    services_->setGuidanceShower([this](int topic) { SHAW(topic); });
    solutionsMenu_ = new QMenu(this);
    solutionsMenu_->setObjectName(QStringLiteral("Popup"));
    Popu2_ = new QMenu(this);
    Popu2_->setObjectName(QStringLiteral("Popu2"));
    const auto wire = [this](const SolutionItem& item, QAction* action) {
        connect(action, &QAction::triggered, this, [this, run = item.run] {
            auto& c = host_->controller();
            host_->run([&] { run(c); });
        });
    };
    for (const auto& item : solutionMenuItems()) {
        if (item.run) {
            wire(item, solutionsMenu_->addAction(toQt(item.caption)));
            continue;
        }
        // "Weitere Lösungen...": the device menu opens in its own right, at
        // the same place.
        connect(solutionsMenu_->addAction(toQt(item.caption)), &QAction::triggered, this,
                [this] { Popu2_->popup(solutionMenuPlace()); });
    }
    addSolutionItems(Popu2_, deviceMenuItems(), wire);
    connect(solutionsButton_, &QPushButton::clicked, this, [this] {
        closeGuidance();
        solutionsMenu_->popup(solutionMenuPlace());
    });
}

QPoint MainWindow::solutionMenuPlace() const {
    return solutionsButton_->mapToGlobal(QPoint(0, 40));
}

void MainWindow::SHAW(int topic) {
    // One list at a time: a new topic takes the place of the open one
    // without clearing the topic just asked for; the old one's place is
    // remembered as it goes.
    if (guidance_) {
        rememberGuidancePlace(guidance_);
        guidance_->disconnect(this);
        guidance_->close();
    }
    auto* w = new GuidanceWindow(this);
    guidance_ = w;
    const auto list = loadGuideTopic(host_->controller(), topic, height());
    w->showList(list);
    placeGuidance(w);
    connect(w, &GuidanceWindow::closed, this, [this, w] {
        rememberGuidancePlace(w);
        guidance_ = nullptr;
        auto& c = host_->controller();
        host_->run([&] { CloseGuidance(c); });
    });
    w->show();
    if (!list.error.empty()) services_->reportError(list.error);
}

namespace {

// The guidance window's place and size, per learner, beside the state file
// but apart from it: the controller's memory is no place for a window.
constexpr const char* kWindowPlacesFile = "fenster.ini";
constexpr const char* kGuidanceGroup = "SoGehts";
// What a window system adds around a tool window, at most about this.
constexpr QSize kFrameAllowance{8, 32};

} // namespace

void MainWindow::placeGuidance(GuidanceWindow* w) {
    QSettings places(QDir(paths_.learnerDir).filePath(QLatin1String(kWindowPlacesFile)),
                     QSettings::IniFormat);
    places.beginGroup(QLatin1String(kGuidanceGroup));
    // The size the topic asks for, unless the learner has made it another.
    w->setTopicSize(w->size());
    const QSize kept = places.value(QStringLiteral("size")).toSize();
    if (kept.isValid()) w->resize(kept.expandedTo(QSize(120, 80)));
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize frame = w->size() + kFrameAllowance;
    const QVariant keptPlace = places.value(QStringLiteral("pos"));
    if (keptPlace.isValid()) {
        w->move(placeClearOf(area, {}, frame, keptPlace.toPoint()));
        w->setPlacedAt(w->pos());
        return;
    }
    // Under the tool bar at the left edge is the first choice; the window
    // goes elsewhere when it would hide the controller, the radio or the
    // peer station there.
    const auto* bar = workspace_->findChild<QWidget*>(QStringLiteral("Panel6"));
    const int pictureTop = bar ? bar->geometry().bottom() + 1 : 0;
    const QPoint preferred = workspace_->mapToGlobal(QPoint(2, pictureTop + 20));
    const auto drawn = [](const QWidget* panel, QSize design) {
        const QRect r = drawnRect(panel->size(), design);
        return QRect(panel->mapToGlobal(r.topLeft()), r.size());
    };
    const std::vector<QRect> keepFree{drawn(controllerPanel_, ControllerPanel::kDesign),
                                      drawn(radio_, RadioPanel::kDesign),
                                      drawn(peer_, PeerStationPanel::kDesign)};
    w->move(placeClearOf(area, keepFree, frame, preferred));
    w->setPlacedAt(w->pos());
}

void MainWindow::rememberGuidancePlace(const GuidanceWindow* w) {
    QSettings places(QDir(paths_.learnerDir).filePath(QLatin1String(kWindowPlacesFile)),
                     QSettings::IniFormat);
    places.beginGroup(QLatin1String(kGuidanceGroup));
    // Only what the learner chose is kept: a place worked out for one
    // topic's window would not suit the next one's size.
    if (w->pos() != w->placedAt()) places.setValue(QStringLiteral("pos"), w->pos());
    if (w->size() != w->topicSize()) places.setValue(QStringLiteral("size"), w->size());
}

GuidanceWindow* MainWindow::guidanceWindow() const {
    return guidance_.data();
}

void MainWindow::closeGuidance() {
    if (guidance_)
        guidance_->close(); // its closing clears the topic
    else if (host_->panel().guidanceTopic != 0) {
        auto& c = host_->controller();
        host_->run([&] { CloseGuidance(c); });
    }
}

void MainWindow::FormCreate() {
    SetTBSize();
    QDir::setCurrent(paths_.programDir);
    loadBackground(QStringLiteral("intro11.BMP"));
    startup_times::mark("window: start picture");
    setCursor(Qt::ArrowCursor);
    auto& c = host_->controller();
    host_->run([&] { brelvox::FormCreate(c); });
    startup_times::mark("window: initial state");
    AdaptLayout();
    startup_times::mark("window: layout");
    // The multimedia back end waits until the start screen is on the screen;
    // a sound before then starts it itself.
    background_->setAfterFirstPaint(
        [this] { QTimer::singleShot(100, this, [this] { services_->prepareAudio(); }); });
}

void MainWindow::loadTransmitFrames() {
    // Loaded at the first transmission: no start needs them.
    if (framesLoaded_) return;
    framesLoaded_ = true;
    const auto names = art::transmitFrameNames();
    for (int i = 0; i < names.size(); ++i) {
        QImage img(paths_.file(names[i]));
        if (img.isNull()) img = art::transmitFrame(i, QSize(160, 160));
        frames_.push_back(art::withoutBackground(img));
    }
}

void MainWindow::SetTBSize() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    taskbarHeight_ = taskbarHeight(screen->geometry(), screen->availableGeometry(), false);
    resize(width(), std::max(200, 472 - taskbarHeight_));
}

void MainWindow::AdaptLayout() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    largeFonts_ = largeFontsFor(dpi);
    if (largeFonts_ == 1) {
        dialogs_.information(
            this, QStringLiteral("Brelvox"),
            QStringLiteral(
                "Sie haben große Schriftarten mit einer Auflösung von %1 Pixeln         \n"
                "eingestellt.  Die Darstellung der Schriften könnte undeutlich  sein.\n"
                "Zur optimalen Darstellung sollten Sie auf kleine Schriftarten \n"
                "umstellen.                                Standardeinstellung ( 96 DPI )")
                .arg(qRound(dpi)));
    }
    auto& c = host_->controller();
    host_->run([&] { SetDisplayBold(c, largeFonts_ == 3); });
}

void MainWindow::loadBackground(const QString& name) {
    const bool intro = name == QStringLiteral("intro11.BMP");
    background_->setPicture(paths_.file(name), [intro] {
        return intro ? art::introBackground(QSize(1280, 720))
                     : art::workspaceBackground(QSize(1280, 720));
    });
}

bool MainWindow::workspaceShown() const {
    return workspace_ && (workspace_->isVisible() || !workspace_->isHidden());
}

void MainWindow::TBtn1Click() {
    ensureWorkspace();
    startPage_->hide();
    loadBackground(QStringLiteral("leer1.BMP"));
    workspace_->show();
    workspace_->setFocus();
    animationTimer_.stop();
    auto& c = host_->controller();
    host_->run([&] { OpenWorkspace(c); });
}

void MainWindow::showStartScreen() {
    if (workspace_) workspace_->hide();
    animationTimer_.stop();
    loadBackground(QStringLiteral("intro11.BMP"));
    auto& c = host_->controller();
    host_->run([&] { StartScreenShown(c); });
    startPage_->show();
    TBtn1_->setFocus();
}

void MainWindow::InhaltClick() {
    auto& c = host_->controller();
    showStartScreen();
    host_->run([&] { LeaveToStartScreen(c); });
}

void MainWindow::prepareForLaunch() {
    auto& c = host_->controller();
    startPage_->hide();
    host_->run([&] { PrepareForModule(c); });
    hide();
}

void MainWindow::returnFromModule() {
    show();
    auto& c = host_->controller();
    host_->run([&] { ReturnFromModule(c); });
    activateFromOutside();
}

void MainWindow::Prfungsfragen1Click() {
    prepareForLaunch();
    const auto result = launchQuestionModule(paths_.moduleFile, paths_.programDir, this);
    switch (result) {
    case ModuleResult::Missing:
        show();
        dialogs_.error(this, QStringLiteral("Modulfehler"),
                       QStringLiteral("Das angeforderte Modul konnte nicht gefunden werden."));
        showStartScreen();
        SetTBSize();
        return;
    case ModuleResult::NotLoadable:
        show();
        dialogs_.error(this, QStringLiteral("Modulfehler"),
                       QStringLiteral("Das angeforderte Modul konnte nicht geladen werden."));
        break;
    case ModuleResult::Returned:
        break;
    }
    returnFromModule();
}

void MainWindow::Vocabeltrainer1Click() {
    openTrainer(trainerFactory_, QStringLiteral("Der Vokabeltrainer ist nicht verfügbar."));
}

void MainWindow::Englisch1Click() {
    openTrainer(englishFactory_, QStringLiteral("Die Englisch-Übungen sind nicht verfügbar."));
}

void MainWindow::Lernstand1Click() {
    openTrainer(progressFactory_,
                QStringLiteral("Die Übersicht \"Mein Lernstand\" ist nicht verfügbar."));
}

void MainWindow::practiseDscTasks(std::vector<int> tasks) {
    TBtn1Click();
    if (exerciseBar_) exerciseBar_->practiseTasks(std::move(tasks));
}

void MainWindow::openTrainer(const TrainerFactory& factory, const QString& missing) {
    prepareForLaunch();
    if (!factory) {
        show();
        dialogs_.error(this, QStringLiteral("Modulfehler"), missing);
        showStartScreen();
        return;
    }
    QPointer<MainWindow> self(this);
    QWidget* trainer = factory(paths_.programDir, [self] {
        if (!self) return;
        self->show();
        self->showStartScreen();
        self->activateFromOutside();
    });
    if (trainer) trainer->show();
}

void MainWindow::BitBtn3Click() {
    closeGuidance();
    auto& c = host_->controller();
    // The series may not run on under a changed task count. Before the first
    // "DSC - Controller" there is no bar and so no series.
    if (exerciseBar_) exerciseBar_->EndFrgClick();
    host_->run([&] { ButtClick(c); });
    ConfigDialog dialog(c, this);
    dialog.exec();
    refresh();
}

void MainWindow::BitBtn10Click() {
    AboutBox box(this);
    box.exec();
}

void MainWindow::activateFromOutside() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!dialogs_.question(this, QStringLiteral("Brelvox"),
                           QStringLiteral("Progamm wirklich verlassen?"))) {
        e->ignore();
        return;
    }
    auto& c = host_->controller();
    host_->run([&] { ProgramClosing(c); });
    // The learner's state is on the disk before the window goes.
    try {
        c.ini.flush();
    } catch (const std::exception& failure) {
        c.services.reportError(failure.what());
    }
    HelpWindow::closeIfOpen();
    closing_ = true;
    e->accept();
    emit programEnded();
}

QString MainWindow::keyboardShortcutsText() {
    return QStringLiteral(
        "Tastatur:\n"
        "Tab / Umschalt+Tab: von Knopf zu Knopf, Leertaste drückt ihn\n"
        "Alt+Z Zurück zum Anfang · Alt+F Ihre Fragen (L: Mein Lernstand) · Alt+D DSC-Lösungen · "
        "Alt+I Info · Alt+K Konfiguration\n"
        "Alt+A DSC-Fragen / Nächste Frage · Alt+P Prüfen · Alt+E Fragen Ende · "
        "Alt+H Hauptschalter\n"
        "Controller: Ziffern · Enter = ENT · Rücktaste = CLR · Esc = RST · N = NEXT · "
        "C = CALL · Strg+Umschalt+D = DISTRESS\n"
        "F1: alle Tasten in der Hilfe");
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        HelpWindow::showContext(paths_.programDir, kKeyboardHelpContext);
        return;
    }
    if (!workspaceShown()) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    std::optional<Key> key;
    const int k = e->key();
    if (mods == Qt::NoModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            key = digitKey(k - Qt::Key_0);
        else if (k == Qt::Key_Return || k == Qt::Key_Enter)
            key = Key::Ent;
        else if (k == Qt::Key_Backspace)
            key = Key::Clr;
        else if (k == Qt::Key_Escape)
            key = Key::Rst;
        else if (k == Qt::Key_N || k == Qt::Key_PageDown)
            key = Key::Next;
        else if (k == Qt::Key_C)
            key = Key::Call;
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && k == Qt::Key_D) {
        // The distress key is never one stray keystroke away.
        key = Key::Sos;
    }
    if (!key) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // The same way as a click on the picture: a disabled key ignores it.
    host_->press(*key);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* e) {
    // Stands in for the system-menu entry of the program information.
    QMenu menu(this);
    menu.addAction(QStringLiteral("Programminformationen"), this, &MainWindow::BitBtn10Click);
    menu.exec(e->globalPos());
}

#ifdef Q_OS_WIN
bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // The window stays where it is: the caption does not drag it.
    auto* msg = static_cast<MSG*>(message);
    if (msg->message == WM_NCHITTEST) {
        const LRESULT hit = DefWindowProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
        if (hit == HTCAPTION) {
            *result = HTCLIENT;
            return true;
        }
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}
#endif

void MainWindow::placeNotice() {
    // Over the radio and the peer station's own place: the controller's
    // display and keys stay in sight while the learner confirms.
    const QRect column = radio_->geometry().united(peer_->geometry()).united(Image2_->geometry());
    const int h = std::min(column.height(),
                           std::max(Panel11_->minimumSizeHint().height(), column.height() * 3 / 4));
    Panel11_->setGeometry(column.left(), column.top() + (column.height() - h) / 2, column.width(),
                          h);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The start buttons grow with the window and stay clear of the picture's
    // ship on a small screen.
    QFont big = TBtn1_->font();
    big.setBold(true);
    big.setPixelSize(std::clamp(width() / 22, 28, 64));
    for (auto* b : {TBtn1_, progressButton_, TBtn4_})
        b->setFont(big);
    if (Panel11_ && Panel11_->isVisible()) placeNotice();
}

void MainWindow::tickAnimation() {
    loadTransmitFrames();
    if (frames_.empty()) return;
    frame_ = (frame_ + 1) % int(frames_.size());
    const QSize box = Image2_->size();
    Image2_->setPixmap(QPixmap::fromImage(frames_[std::size_t(frame_)])
                           .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MainWindow::refresh() {
    if (!workspace_) return; // built with the model's state when first shown
    const auto& p = host_->panel();
    solutionsButton_->setEnabled(p.solutionsEnabled);
    configButton_->setEnabled(p.configEnabled);
    powerSwitch_->setChecked(p.powerOn);
    controllerPanel_->setToolTip(p.powerOffHintVisible ? QString::fromUtf8(kPowerOffHint)
                                                       : QString());
    Image2_->setVisible(p.animationVisible);
    if (p.animationRunning && !animationTimer_.isActive()) animationTimer_.start();
    if (!p.animationRunning) animationTimer_.stop();
    if (p.peerNoticeVisible) {
        noticeText_->setText(toQt(p.peerNotice[0]) + QStringLiteral("\n") + toQt(p.peerNotice[1]) +
                             QStringLiteral("\n") + toQt(p.peerNotice[2]));
        placeNotice();
        Panel11_->show();
        Panel11_->raise();
        peer_->hide();
    } else {
        Panel11_->hide();
        peer_->show();
    }
    controllerPanel_->update();
    radio_->update();
    peer_->update();
    Panel11_->update();
}

} // namespace brelvox
