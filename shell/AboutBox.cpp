/*
 * Shows the program information box: icon, title, description, version line and contact block. A
 * Close button and a one-shot ten-second timer both accept the dialog. The version line is stored
 * as bytes XOR-ed at compile time and restored by versionText when the box is built.
 */
#include "AboutBox.h"

#include "Artwork.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cstddef>

namespace brelvox {
namespace {

// The build's version, scrambled (each byte XOR 0x5A) while compiling, so
// the text is not found by a plain search of the program file.
template <std::size_t N> struct Scrambled { std::array<unsigned char, N - 1> bytes{}; };

// Because it is consteval, the XOR runs at compile time and only the changed bytes are stored; the
// terminating zero is dropped, leaving N-1 bytes.
template <std::size_t N> consteval Scrambled<N> scramble(const char (&plain)[N]) {
    Scrambled<N> out;
    for (std::size_t i = 0; i + 1 < N; ++i)
        out.bytes[i] = static_cast<unsigned char>(plain[i] ^ 0x5A);
    return out;
}

constexpr auto kScrambledVersion = scramble("Version " BRELVOX_VERSION " (2026)");

} // namespace

// XOR with the same constant is its own inverse, so each byte returns to its plain value; Latin-1
// matches the one-byte-per-character storage.
QString AboutBox::versionText() {
    QByteArray plain;
    for (const unsigned char b : kScrambledVersion.bytes)
        plain.append(char(b ^ 0x5A));
    return QString::fromLatin1(plain);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Programminformation"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(art::programIcon().pixmap(64, 64));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setText(
        QStringLiteral("<p style='font-size:16pt; font-weight:bold'>Brelvox</p>"
                       "<p>Trainer für UKW-Seefunk und DSC (SRC und UBI)</p>"
                       "<p>%1</p>"
                       "<p><b>Morvane Lernmedien</b><br>Am Stadthafen 7<br>26122 Oldenburg<br>"
                       "Telefon 0441 555 017 0<br>kontakt@morvane.example</p>")
            .arg(versionText()));
    top->addWidget(text, 1);
    v->addLayout(top);
    auto* close = new QPushButton(QStringLiteral("&Schliessen"), this);
    close->setDefault(true);
    v->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Closes the box after ten seconds unless it was closed before; with the dialog as context,
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(10'000, this, &QDialog::accept);
    adjustSize();
    // Centring uses the size fixed by adjustSize; without a primary screen, the box keeps its
    // default position.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

} // namespace brelvox
