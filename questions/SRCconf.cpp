/*
 * Builds the module's options dialog: five check boxes that load from the stored options when any
 * exist. When OK succeeds, their states are written back, applied to the module state and shown in
 * the host window. The constructor lays out the boxes and wires the "no time" box to the warning
 * box. It then reads the stored options and only after that forces sound off when no output device
 * exists, so that last step overrides whatever was stored. A failed write keeps the dialog open
 * and leaves the module state untouched.
 */
#include "SRCconf.h"

#include "ExamTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenlit {

TSRCconfig::TSRCconfig(QWidget* parent, ModuleState& module, ConfigHost& host, bool soundDevice)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      module_(module), host_(host) {
    setObjectName(QStringLiteral("SRCconfig"));
    setWindowTitle(QStringLiteral("Programmeinstellungen"));

    auto* group = new QGroupBox(QStringLiteral(" Optionen "), this);
    // Each box becomes a child of the group box and gets an object name equal to its member name.
    const auto box = [&](const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, group);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    NoZeit = box("NoZeit", QStringLiteral("Bearbeitungszeit nicht berücksichtigen"));
    WEnde = box("WEnde", QStringLiteral("Warnen vor Ablauf der Bearbeitungszeit"));
    NotSound = box("NotSound", QStringLiteral("Klänge aus"));
    Mauswert = box("Mauswert", QStringLiteral("Manuelle Auswertung  (nicht nach ENTER,\n"
                                              "sondern mit VOR zur nächsten Frage)"));
    AutoNFr = box("AutoNFr", QStringLiteral("Automatisch zum nächsten Fragebogen gehen"));
    // The automatic-next-sheet box is built, laid out and saved like the others but kept hidden,
    // so its stored value still passes through the dialog unchanged.
    AutoNFr->hide();
    // The red no-sound-card note sits beside the sound box and is shown only by the device check
    // at the end of the constructor.
    Label2 = new QLabel(QStringLiteral("(keine Soundkarte gefunden)"), group);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    Label2->hide();

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setSpacing(8);
    groupLayout->addWidget(NoZeit);
    groupLayout->addWidget(WEnde);
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(NotSound);
    soundRow->addWidget(Label2);
    soundRow->addStretch();
    groupLayout->addLayout(soundRow);
    groupLayout->addWidget(Mauswert);
    groupLayout->addWidget(AutoNFr);

    ConfOK = new QPushButton(QStringLiteral("&OK"), this);
    ConfOK->setObjectName(QStringLiteral("ConfOK"));
    ConfOK->setDefault(true);
    ConfOK->setMinimumWidth(90);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ConfOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // This is the default when no options are stored; stored options overwrite it below.
    WEnde->setChecked(true); // the design state
    // Connected before the stored options are read, so loading a ticked NoZeit already unticks and
    // disables the warning box.
    connect(NoZeit, &QCheckBox::toggled, this, &TSRCconfig::NoZeitClick);
    connect(ConfOK, &QPushButton::clicked, this, &TSRCconfig::ConfOKClick);

    if (optionsStored()) {
        // In this order: ticking "no time" unticks and disables the warning
        // box, which is read after it and may end up ticked but disabled.
        const Options o = readOptions();
        NoZeit->setChecked(o.NoZeit);
        WEnde->setChecked(o.WEnde);
        NotSound->setChecked(o.NotSound);
        Mauswert->setChecked(o.Mauswert);
        AutoNFr->setChecked(o.AutoNFr);
    }
    // Runs after the stored options, so a missing device wins. The module's NotSound is set at
    // once, even if the dialog is later closed without OK, and the box is locked ticked.
    if (!soundDevice) {
        module_.NotSound = true;
        NotSound->setChecked(true);
        NotSound->setEnabled(false);
        Label2->show();
    }
    // The size hint is taken after the note may have been shown, so the fixed size leaves room for
    // it.
    setFixedSize(sizeHint());
}

void TSRCconfig::NoZeitClick(bool ticked) {
    // Unticking "no time" only re-enables the warning box; it does not tick it again.
    if (ticked) WEnde->setChecked(false);
    WEnde->setEnabled(!ticked);
}

void TSRCconfig::ConfOKClick() {
    Options o;
    o.NoZeit = NoZeit->isChecked();
    o.WEnde = WEnde->isChecked();
    o.NotSound = NotSound->isChecked();
    o.Mauswert = Mauswert->isChecked();
    o.AutoNFr = AutoNFr->isChecked();
    // Nothing is applied until the write succeeds, so the module state never runs ahead of what is
    // stored.
    if (!writeOptions(o)) {
        QMessageBox::critical(
            this, windowTitle(),
            QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."));
        return; // the dialog stays open, as for any failed write
    }
    module_.applyOptions(o);
    // Status text and answer hint are rebuilt from the module state after applyOptions, so they
    // show the new values.
    host_.setStatusText(settingsTimeText(module_, host_.wholeCatalogue()));
    host_.setAnswerHint(answerViewHint(module_.Mauswert));
    accept();
}

} // namespace quenlit
