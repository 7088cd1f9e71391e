/*
 * Builds the program information box, which shows a picture, the product name, edition, version,
 * the running system's name and the maker's notice. layOutPictureDialog lays these out, and the
 * box accepts itself after ten seconds. The notice is stored as bytes shifted up by kShift at
 * compile time and shifted back by makerNotice when the box is built. windowsSystemName maps
 * version numbers of the older Windows families to names, and runningSystemName uses it on
 * Windows, falling back to the system's own product name elsewhere.
 */
#include "SRCCopyr.h"

#include "ExamIcons.h"
#include "PictureDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cstddef>

namespace quenlit {
namespace {

// Each stored byte of the notice is its text byte plus this amount; makerNotice subtracts the same
// amount.
constexpr unsigned char kShift = 7;

// N counts the terminating null, so the array holds N-1 bytes and the loop stops before the null.
// The unsigned char addition wraps modulo 256, and for kNotice it runs at compile time.
template <std::size_t N>
constexpr std::array<unsigned char, N - 1> scramble(const char (&text)[N]) {
    std::array<unsigned char, N - 1> out{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        out[i] = static_cast<unsigned char>(static_cast<unsigned char>(text[i]) + kShift);
    return out;
}

// Only the shifted bytes end up in the module.
constexpr auto kNotice = scramble("(c) 2004-2025 Morvane Lernsoftware. Alle Rechte vorbehalten.");

} // namespace

// Undoes the shift byte by byte and reads the result as UTF-8. Because single bytes are shifted, a
// character of several bytes comes back whole.
QString makerNotice() {
    QByteArray plain;
    for (const unsigned char c : kNotice)
        plain += static_cast<char>(static_cast<unsigned char>(c - kShift));
    return QString::fromUtf8(plain);
}

// Outside the NT family, only versions 4.0, 4.10 and 4.90 have names. For 4.10 the second
// character of servicePack decides: " A" gives "Windows 98SE", while an empty string gives
// "Windows 98".
QString windowsSystemName(bool ntFamily, int major, int minor, const QString& servicePack) {
    if (!ntFamily) {
        if (major == 4 && minor == 0) return QStringLiteral("Windows 95");
        if (major == 4 && minor == 10)
            return servicePack.size() > 1 && servicePack[1] == QLatin1Char('A')
                       ? QStringLiteral("Windows 98SE")
                       : QStringLiteral("Windows 98");
        if (major == 4 && minor == 90) return QStringLiteral("Windows ME");
        return QStringLiteral("Unbekannt");
    }
    // In the NT family any major version up to 4 is "Windows NT", 5.0 and 5.1 have their own
    // names, and anything newer, such as 10.0, gives "Unbekannt".
    if (major <= 4) return QStringLiteral("Windows NT");
    if (major == 5 && minor == 0) return QStringLiteral("Windows 2000");
    if (major == 5 && minor == 1) return QStringLiteral("Windows XP");
    return QStringLiteral("Unbekannt");
}

QString runningSystemName() {
    const auto os = QOperatingSystemVersion::current();
    if (os.type() == QOperatingSystemVersion::Windows) {
        // Called as NT family with no service pack, so every current Windows version beyond 5.1
        // comes back as "Unbekannt" and is replaced by the system's product name below.
        const QString name =
            windowsSystemName(true, os.majorVersion(), os.minorVersion(), QString());
        return name == QLatin1String("Unbekannt") ? QSysInfo::prettyProductName() : name;
    }
    // The table knows only the Windows families; elsewhere the system's
    // own name tells the learner more than "Unbekannt" would.
    const QString pretty = QSysInfo::prettyProductName();
    // An empty product name or one starting with "Unknown" is shown as "Unbekannt", matching the
    // Windows table's own word.
    return pretty.isEmpty() || pretty.startsWith(QLatin1String("Unknown"))
               ? QStringLiteral("Unbekannt")
               : pretty;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral(" Programminformation"));

    auto* picture = new QLabel(this);
    picture->setPixmap(examWindowPicture(48));
    picture->setAlignment(Qt::AlignTop);

    auto* product = new QLabel(QStringLiteral("Fragenkatalog"), this);
    QFont big = product->font();
    // The product name is five points larger than the label's default and bold.
    big.setPointSize(big.pointSize() + 5);
    big.setBold(true);
    product->setFont(big);
    auto* edition = new QLabel(QStringLiteral("RUR (ARA)"), this);
    auto* versionCaption = new QLabel(QStringLiteral("Version"), this);
    auto* version = new QLabel(QStringLiteral("1.01"), this);
    auto* notice = new QLabel(makerNotice(), this);
    notice->setObjectName(QStringLiteral("Notice"));
    auto* systemCaption = new QLabel(QStringLiteral("Betriebssystem:"), this);
    auto* system = new QLabel(runningSystemName(), this);
    system->setObjectName(QStringLiteral("SystemName"));

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(12);
    facts->addWidget(product, 0, 0, 1, 2);
    facts->addWidget(edition, 1, 0, 1, 2);
    facts->addWidget(versionCaption, 2, 0);
    facts->addWidget(version, 2, 1);
    facts->addWidget(systemCaption, 3, 0);
    facts->addWidget(system, 3, 1);
    facts->addWidget(notice, 4, 0, 1, 2);
    // Keeps a fixed band for the notice even when its text is short.
    facts->setRowMinimumHeight(4, 28);
    facts->setColumnStretch(1, 1);

    layOutPictureDialog(this, picture, facts, 380);

    // The box goes away by itself after ten seconds.
    QTimer::singleShot(10000, this, &QDialog::accept);
}

} // namespace quenlit
