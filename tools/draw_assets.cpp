// Writes the pictures and the key tone the program loads from its directory.
//   brelvox-draw-assets OUTPUT_DIR
#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Drawing text needs fonts, and fonts need an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brelvox-draw-assets OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    auto save = [&](const QImage& img, const QString& name) {
        ok = img.save(out.filePath(name), "BMP") && ok;
    };
    save(brelvox::art::introBackground(QSize(1920, 1080)), QStringLiteral("intro11.BMP"));
    save(brelvox::art::workspaceBackground(QSize(1920, 1080)), QStringLiteral("leer1.BMP"));
    const auto frames = brelvox::art::transmitFrameNames();
    for (int i = 0; i < frames.size(); ++i)
        save(brelvox::art::transmitFrame(i, QSize(160, 160)), frames[i]);
    QFile wav(out.filePath(QStringLiteral("P1.wav")));
    ok = wav.open(QIODevice::WriteOnly) && wav.write(brelvox::art::keyToneWav()) > 0 && ok;
    if (!ok) std::fprintf(stderr, "brelvox-draw-assets: could not write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
