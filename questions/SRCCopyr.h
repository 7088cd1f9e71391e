#pragma once
// The program information box of the exam module.
#include <QDialog>
#include <QString>

namespace quenlit {

// The name of a system of the Windows families by its version information
// ("Unbekannt" for anything else).
QString windowsSystemName(bool ntFamily, int major, int minor, const QString& servicePack);
// The name of the running system: the Windows name where that applies,
// otherwise the distribution's own name, "Unbekannt" when there is none.
QString runningSystemName();

// The maker's notice, kept scrambled in the module.
QString makerNotice();

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);
};

} // namespace quenlit
