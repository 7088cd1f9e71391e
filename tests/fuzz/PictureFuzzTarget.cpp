// The pictures and their cache: any bytes as a picture file, and any bytes as
// a cache file, give a picture of the size asked for or none, and never
// another picture than the file's.
#include "FuzzTargets.h"

#include "PictureFile.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace brelvox::fuzz {
namespace {

QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// A small plain bitmap, 3 x 2, 24 bits.
std::string fixedBitmap() {
    std::string h(54, '\0');
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
    };
    h[0] = 'B';
    h[1] = 'M';
    put32(2, 54 + 24);
    put32(10, 54);
    put32(14, 40);
    put32(18, 3);
    put32(22, 2);
    h[26] = 1;
    h[28] = 24;
    std::string pixels;
    for (int i = 0; i < 24; ++i)
        pixels += char(i * 10);
    return h + pixels;
}

} // namespace

void picture(const std::uint8_t* data, std::size_t size) {
    const auto dir = workDir() / "pictures";
    const auto cache = dir / "cache";
    std::filesystem::create_directories(cache);
    ::chmod(cache.c_str(), 0700);
    const int w = size > 0 ? 1 + data[0] % 16 : 1;
    const int h = size > 1 ? 1 + data[1] % 16 : 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) +
                                     std::min<std::size_t>(2, size),
                                 size - std::min<std::size_t>(2, size));

    // The bytes as a picture, directly and through the cache (twice: written,
    // then taken). The cache file of the last input goes first: a file
    // rewritten within one tick of the file system's clock at the same size
    // would otherwise look unchanged.
    std::filesystem::remove(cache / "p.BMP.pic");
    put(dir / "p.BMP", bytes);
    const QImage direct = readPicture(q(dir / "p.BMP"), QSize(w, h));
    check(direct.isNull() || direct.size() == QSize(w, h), "a picture comes at the size asked for");
    // Qt's general reader leaves the rows of a picture cut short as they
    // happen to be in memory: such a picture differs from read to read, and
    // only its size is compared.
    const bool steady = direct == readPicture(q(dir / "p.BMP"), QSize(w, h));
    for (int round = 0; round < 2; ++round) {
        const QImage cached = readPictureCached(q(dir / "p.BMP"), QSize(w, h), q(cache));
        check(cached.isNull() == direct.isNull() && cached.size() == direct.size() &&
                  (!steady || cached.convertToFormat(QImage::Format_RGB32) ==
                                  direct.convertToFormat(QImage::Format_RGB32)),
              "the cache gives the picture as read");
    }

    // The bytes as the cache file of a fixed picture: used or passed over,
    // the picture stays the file's.
    // Written once: its time stays, so that only the cache file changes.
    static const bool written = [&] {
        put(dir / "f.BMP", fixedBitmap());
        return true;
    }();
    (void)written;
    const QImage truth = readPicture(q(dir / "f.BMP"), QSize(2, 1));
    put(cache / "f.BMP.pic", bytes);
    const QImage viaCache = readPictureCached(q(dir / "f.BMP"), QSize(2, 1), q(cache));
    check(viaCache == truth, "a damaged cache file costs only the cache");
}

} // namespace brelvox::fuzz
