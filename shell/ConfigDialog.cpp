/*
 * Builds the settings dialog from five two-choice radio groups and a spin box for the question
 * count. It fills them from the controller's stored configuration when it is created, and writes
 * them back through the controller when OK is pressed. Each radio button's id is its position in
 * its group, so the stored numbers pick the choices directly. The exercise file, when it exists,
 * sets the count's upper limit. An event filter on the spin box and its inner line edit lets only
 * moving, closing and stepping keys through.
 */
#include "ConfigDialog.h"

#include "Controller.h"
#include "IniFile.h"
#include "SafeFile.h"
#include "Text.h"
#include "TextCodec.h"
#include "WindowOperations.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <charconv>
#include <optional>

namespace brelvox {
namespace {

// Adds a titled box at the given grid cell with one radio button per item. Ids run 0, 1, … in item
// order, which FormCreate and store rely on when they turn stored values into buttons. The group
// belongs to the box, so it lives as long as the dialog.
QButtonGroup* radioGroup(QWidget* owner, QGridLayout* grid, int row, int col, const QString& title,
                         const QStringList& items) {
    auto* box = new QGroupBox(title, owner);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(6, 2, 6, 2);
    v->setSpacing(0);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        v->addWidget(b);
    }
    grid->addWidget(box, row, col);
    return group;
}

} // namespace

ConfigDialog::ConfigDialog(Controller& controller, QWidget* parent)
    : QDialog(parent), c_(controller) {
    setWindowTitle(QStringLiteral("Konfiguration DSC-Controller und Programm"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(6);
    GT_ = radioGroup(this, grid, 0, 0, QStringLiteral(" Gerätetyp "),
                     {QStringLiteral("  Controller steuert Funkanlage  ( z.B. 3817 R )"),
                      QStringLiteral("  Controller steuert Funkanlage nicht  ( z.B. 3817 )")});
    BDG_ = radioGroup(this, grid, 0, 1, QStringLiteral(" Menü Bedienung "),
                      {QStringLiteral("  neue Version"), QStringLiteral("  alte Version")});
    TBeep_ = radioGroup(this, grid, 1, 0, QStringLiteral(" Beep bei Tastendruck "),
                        {QStringLiteral(" Ein"), QStringLiteral(" Aus")});
    SoundW_ = radioGroup(this, grid, 1, 1, QStringLiteral(" Sound "),
                         {QStringLiteral(" PC-Lautsprecher"), QStringLiteral(" Soundkarte")});
    DTD_ = radioGroup(
        this, grid, 2, 0, QStringLiteral(" Drucker "),
        {QStringLiteral("  druckt bei Test"), QStringLiteral("  druckt nicht bei Test")});
    auto* maxBox = new QGroupBox(QStringLiteral(" Maximale DSC Fragenzahl "), this);
    auto* mh = new QHBoxLayout(maxBox);
    SE1_ = new QSpinBox(maxBox);
    // 1..159 until FormCreate lowers the maximum from the exercise file.
    SE1_->setRange(1, 159);
    SE1_->setMaximumWidth(80);
    mh->addWidget(SE1_);
    mh->addStretch(1);
    grid->addWidget(maxBox, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Abbruch"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &ConfigDialog::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Typing into the count is discarded: only the arrows change it.
    SE1_->installEventFilter(this);
    // Both the spin box and its inner line edit are filtered, so a key is stopped whichever of the
    // two receives it.
    SE1_->findChild<QLineEdit*>()->installEventFilter(this);

    FormCreate();
    // Never smaller than 409 x 245, and fixed so it cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(409, 245)));
}

int ConfigDialog::exerciseUpperBound(const QString& exerciseFile) {
    // Read as the state file reads it: a pipe or an oversized file counts
    // as no file.
    const FileText file =
        readFileSafely(QFile::encodeName(exerciseFile).toStdString(), IniFile::kMaxFileSize);
    if (!file.ok()) return 159;
    int sections = 0;
    // Counts lines that begin with '['; a '[' later in a line does not count. Example: five such
    // lines give 4, and a file with none gives -1, which is raised to 1.
    for (std::size_t at = 0; at < file.text.size();) {
        if (file.text[at] == '[') ++sections;
        const auto end = file.text.find('\n', at);
        at = end == std::string::npos ? file.text.size() : end + 1;
    }
    return std::clamp(sections - 1, 1, 159);
}

void ConfigDialog::FormCreate() {
    DeviceConfiguration d;
    c_.run([&] { d = LoadConfiguration(c_); });
    // Each stored value is a radio id: 0 checks the first item, 1 the second.
    GT_->button(d.deviceType)->setChecked(true);
    TBeep_->button(d.keyBeep)->setChecked(true);
    BDG_->button(d.menus)->setChecked(true);
    SoundW_->button(d.sound)->setChecked(true);

    const QString exercises = QFile::decodeName(c_.file("aufgabe.gms").c_str());
    // Example: a file with 11 section lines limits the count to 10, so a stored 40 shows as 10.
    // Without the file the limit stays 159.
    if (QFile::exists(exercises)) SE1_->setMaximum(exerciseUpperBound(exercises));
    SE1_->setValue(d.maxQuestions); // the spin box keeps it within its bounds
    DTD_->button(d.printer)->setChecked(true);
}

void ConfigDialog::BitBtn1Click() {
    // A write the system refuses is reported once and the dialog stays open.
    c_.run([&] { store(); });
    c_.notifyChanged();
}

void ConfigDialog::store() {
    DeviceConfiguration d;
    // FormCreate checked one button in each group, and the groups keep one checked, so each id
    // here is 0 or 1.
    d.deviceType = GT_->checkedId();
    d.menus = BDG_->checkedId();
    d.keyBeep = TBeep_->checkedId();
    d.sound = SoundW_->checkedId();
    d.printer = DTD_->checkedId();
    d.maxQuestions = SE1_->value();
    StoreConfiguration(c_, d);
    // accept() comes last, so the dialog closes only after StoreConfiguration has returned.
    accept();
}

// Up, Down, PageUp and PageDown step the count, Tab and Backtab move focus, and Escape, Return and
// Enter reach the dialog to cancel or press the default OK button.
bool ConfigDialog::passesCountKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool ConfigDialog::eventFilter(QObject* watched, QEvent* event) {
    // Nothing can be typed into the count (a digit, a deletion, a paste):
    // it changes by its arrows only, with the mouse or the arrow keys. The
    // keys that leave the field, close the dialog or step the count pass.
    if (event->type() == QEvent::KeyPress && !passesCountKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    // Key releases and mouse events, including clicks on the arrows, go on to normal handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace brelvox
