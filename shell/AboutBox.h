#pragma once
// TAboutBox: "Programminformation". Closes itself after ten seconds.
#include <QDialog>
#include <QString>

namespace brelvox {

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    // The version text; kept scrambled in the program file.
    static QString versionText();
};

} // namespace brelvox
