// Writes the program icon for the desktop into an icon theme folder:
//   brelvox-draw-icons OUTPUT_DIR ICON_NAME
// gives OUTPUT_DIR/hicolor/NxN/apps/ICON_NAME.png for every size the program
// draws, and OUTPUT_DIR/hicolor/scalable/apps/ICON_NAME.svg, all from the
// one drawing the program's windows use.
#include "Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: brelvox-draw-icons OUTPUT_DIR ICON_NAME\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    for (const int s : brelvox::art::kProgramIconSizes) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(s);
        ok = out.mkpath(dir) &&
             brelvox::art::programIconImage(s).save(out.filePath(dir + '/' + name + ".png"),
                                                    "PNG") &&
             ok;
    }
    const QString scalable = QStringLiteral("hicolor/scalable/apps");
    ok = out.mkpath(scalable) && ok;
    constexpr int kViewBox = 256;
    QSvgGenerator svg;
    svg.setFileName(out.filePath(scalable + '/' + name + ".svg"));
    svg.setSize(QSize(kViewBox, kViewBox));
    svg.setViewBox(QRect(0, 0, kViewBox, kViewBox));
    svg.setTitle(QStringLiteral("Brelvox"));
    {
        QPainter p;
        ok = p.begin(&svg) && ok;
        if (p.isActive()) brelvox::art::drawProgramIcon(p, kViewBox);
        ok = p.end() && ok;
    }
    if (!ok) std::fprintf(stderr, "brelvox-draw-icons: could not write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
