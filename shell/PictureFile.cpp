#include "PictureFile.h"

#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace brelvox {
namespace {

// Far above the program's full-HD bitmaps; a larger file is no picture of ours.
constexpr std::uint64_t kMaxPictureFile = 64u << 20;

// Opens a picture (or a cache file) for reading the safe way: a pipe or a
// device in its place gives no picture rather than a window that hangs.
bool openSafely(QFile& file, const QString& path, std::uint64_t limit) {
    FileText status;
    const int fd = openFileSafely(QFile::encodeName(path).toStdString(), limit, status);
    if (fd < 0) return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    return false;
}

struct BitmapLayout {
    qint64 pixelOffset = 0;
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bytesPerPixel = 0;
    qint64 stride = 0;
};

// The layout of an uncompressed 24- or 32-bit Windows bitmap whose pixel rows
// all lie inside the file; anything else is left to the general reader.
std::optional<BitmapLayout> plainBitmap(QFile& file) {
    uchar h[54];
    if (file.read(reinterpret_cast<char*>(h), sizeof h) != qint64(sizeof h)) return std::nullopt;
    if (h[0] != 'B' || h[1] != 'M') return std::nullopt;
    const quint32 headerSize = qFromLittleEndian<quint32>(h + 14);
    if (headerSize < 40) return std::nullopt;
    BitmapLayout b;
    b.pixelOffset = qFromLittleEndian<quint32>(h + 10);
    const qint32 w = qFromLittleEndian<qint32>(h + 18);
    const qint32 rows = qFromLittleEndian<qint32>(h + 22);
    const quint16 planes = qFromLittleEndian<quint16>(h + 26);
    const quint16 bits = qFromLittleEndian<quint16>(h + 28);
    const quint32 compression = qFromLittleEndian<quint32>(h + 30);
    constexpr qint32 kMaxSide = 1 << 15;
    if (planes != 1 || compression != 0 || (bits != 24 && bits != 32)) return std::nullopt;
    if (w <= 0 || w > kMaxSide || rows == 0 || rows < -kMaxSide || rows > kMaxSide)
        return std::nullopt;
    b.width = w;
    b.height = rows < 0 ? -rows : rows;
    b.bottomUp = rows > 0;
    b.bytesPerPixel = bits / 8;
    b.stride = (qint64(w) * bits + 31) / 32 * 4;
    if (b.pixelOffset < 14 + qint64(headerSize) ||
        b.pixelOffset + b.stride * b.height > file.size())
        return std::nullopt;
    return b;
}

// An uncompressed bitmap whose pixel rows end before the file says they do.
// The general reader would hand out its missing rows as whatever happened to
// be in memory: a picture that differs from read to read.
bool cutShortBitmap(QFile& file) {
    uchar h[54] = {};
    if (!file.seek(0)) return false;
    const qint64 got = file.read(reinterpret_cast<char*>(h), sizeof h);
    if (got < 2 || h[0] != 'B' || h[1] != 'M') return false;
    // A header that ends before the length it gives itself: the general
    // reader would take the rest of the picture from memory.
    if (got < 18) return true;
    const quint32 infoSize = qFromLittleEndian<quint32>(h + 14);
    if (got < 14 + qint64(std::min<quint32>(infoSize, 40))) return true;
    if (infoSize < 40) return false;
    const quint32 compression = qFromLittleEndian<quint32>(h + 30);
    if (compression != 0 && compression != 3) return false;
    const qint64 w = qFromLittleEndian<qint32>(h + 18);
    const qint64 rows = qAbs(qint64(qFromLittleEndian<qint32>(h + 22)));
    const qint64 bits = qFromLittleEndian<quint16>(h + 28);
    if (w <= 0 || rows == 0) return false;
    const qint64 stride = (w * bits + 31) / 32 * 4;
    const qint64 available = file.size() - qint64(qFromLittleEndian<quint32>(h + 10));
    // stride * rows > available, without a product that could overflow.
    return available < 0 || stride > available / rows;
}

// Where source pixel i of n lands among m target pixels (m <= n): target j
// covers source [j*n/m, (j+1)*n/m), so a source pixel falls into one target
// pixel or is split between two, with weights that add up to m.
struct Share {
    int target;
    quint32 weight; // to target
    quint32 spill;  // to target + 1
};

std::vector<Share> shares(int n, int m) {
    std::vector<Share> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const qint64 start = qint64(i) * m;
        const int j = int(start / n);
        const qint64 boundary = qint64(j + 1) * n;
        const qint64 end = start + m;
        out[std::size_t(i)] = end <= boundary
                                  ? Share{j, quint32(m), 0}
                                  : Share{j, quint32(boundary - start), quint32(end - boundary)};
    }
    return out;
}

QImage readPlainBitmap(QFile& file, const BitmapLayout& b, QSize size) {
    const int ow = size.width(), oh = size.height();
    QImage out(ow, oh, QImage::Format_RGB32);
    if (out.isNull()) return {};
    const auto across = shares(b.width, ow);
    const auto down = shares(b.height, oh);
    // One source row summed into target columns, and the two target rows a
    // source row can add to. Every target pixel gathers the weight
    // width * height in all.
    std::vector<quint32> row(std::size_t(ow) * 3);
    std::vector<quint64> acc(std::size_t(ow) * 6, 0);
    const double scale = 1.0 / (double(b.width) * double(b.height));
    const auto flush = [&](int fileRow, const quint64* sums) {
        // The rows were taken in file order; a bottom-up file fills the
        // picture from its last row.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(b.bottomUp ? oh - 1 - fileRow : fileRow));
        for (int x = 0; x < ow; ++x) {
            const quint64* s = sums + std::size_t(x) * 3;
            const auto v = [&](int c) { return int(double(s[c]) * scale + 0.5); };
            line[x] = qRgb(v(2), v(1), v(0));
        }
    };
    if (!file.seek(b.pixelOffset)) return {};
    constexpr int kBand = 64;
    std::vector<uchar> band(std::size_t(b.stride) * kBand);
    int current = 0; // the target row acc[0..] belongs to
    for (int y0 = 0; y0 < b.height; y0 += kBand) {
        const int rows = std::min(kBand, b.height - y0);
        const qint64 bytes = b.stride * rows;
        if (file.read(reinterpret_cast<char*>(band.data()), bytes) != bytes) return {};
        for (int r = 0; r < rows; ++r) {
            std::fill(row.begin(), row.end(), 0u);
            const uchar* px = band.data() + std::size_t(r) * std::size_t(b.stride);
            for (int x = 0; x < b.width; ++x, px += b.bytesPerPixel) {
                const Share& s = across[std::size_t(x)];
                quint32* t = &row[std::size_t(s.target) * 3];
                for (int c = 0; c < 3; ++c)
                    t[c] += px[c] * s.weight;
                if (s.spill)
                    for (int c = 0; c < 3; ++c)
                        t[3 + c] += px[c] * s.spill;
            }
            const Share& s = down[std::size_t(y0 + r)];
            if (s.target != current) {
                flush(current, acc.data());
                std::copy(acc.begin() + std::ptrdiff_t(ow) * 3, acc.end(), acc.begin());
                std::fill(acc.begin() + std::ptrdiff_t(ow) * 3, acc.end(), quint64(0));
                current = s.target;
            }
            for (std::size_t i = 0; i < row.size(); ++i) {
                acc[i] += quint64(row[i]) * s.weight;
                acc[row.size() + i] += quint64(row[i]) * s.spill;
            }
        }
    }
    flush(current, acc.data());
    return out;
}

// The cache file: a fixed header, then the pixels row by row (RGB32).
struct CacheHeader {
    char magic[8];
    qint64 sourceSize;
    qint64 sourceTimeNs; // to the nanosecond: a picture replaced within a
                         // millisecond by one of the same size is no match
    qint32 width, height;
    quint64 checksum; // of the pixels
};
constexpr char kCacheMagic[8] = {'B', 'r', 'e', 'l', 'P', 'i', 'c', '2'};

// What a cache file must match of its picture's file.
struct SourceStamp {
    qint64 size = 0;
    qint64 timeNs = 0;
};

std::optional<SourceStamp> stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return SourceStamp{qint64(st.st_size),
                       qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

quint64 checksumOf(const QImage& image) {
    // Cheap and good enough to see a file cut short or overwritten.
    quint64 sum = 1469598103934665603ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        const qsizetype bytes = qsizetype(image.width()) * 4;
        for (qsizetype i = 0; i + 8 <= bytes; i += 8) {
            quint64 word;
            std::memcpy(&word, line + i, 8);
            sum = (sum ^ word) * 1099511628211ull;
        }
    }
    return sum;
}

// One cache file for each picture, at the size last asked for: a learner who
// changes the screen does not collect files of every size.
QString cacheFileFor(const QString& path, const QString& cacheDir) {
    return QDir(cacheDir).filePath(QFileInfo(path).fileName() + QStringLiteral(".pic"));
}

QImage readCache(const QString& cacheFile, const SourceStamp& source, QSize size) {
    QFile file;
    const auto expected = std::uint64_t(sizeof(CacheHeader)) +
                          std::uint64_t(size.width()) * 4 * std::uint64_t(size.height());
    if (!openSafely(file, cacheFile, expected)) return {};
    CacheHeader h{};
    if (file.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h)) return {};
    if (std::memcmp(h.magic, kCacheMagic, sizeof h.magic) != 0 || h.sourceSize != source.size ||
        h.sourceTimeNs != source.timeNs || h.width != size.width() || h.height != size.height())
        return {};
    const qint64 bytes = qint64(size.width()) * 4;
    if (file.size() != qint64(sizeof h) + bytes * size.height()) return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < size.height(); ++y)
        if (file.read(reinterpret_cast<char*>(image.scanLine(y)), bytes) != bytes) return {};
    if (checksumOf(image) != h.checksum) return {};
    return image;
}

void writeCache(const QString& cacheFile, const SourceStamp& source, const QImage& image) {
    CacheHeader h{};
    std::memcpy(h.magic, kCacheMagic, sizeof h.magic);
    h.sourceSize = source.size;
    h.sourceTimeNs = source.timeNs;
    h.width = image.width();
    h.height = image.height();
    h.checksum = checksumOf(image);
    // A new file of our own beside the cache file, renamed over it: a reader
    // never sees half a file, and nothing found in the folder (a link to the
    // learner's state file, say) is ever opened for writing. No flush to the
    // disk as QSaveFile makes: a lost cache is only read anew.
    QByteArray temporary = QFile::encodeName(cacheFile) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return;
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(temporary.constData());
        return;
    }
    bool ok = file.write(reinterpret_cast<const char*>(&h), sizeof h) == qint64(sizeof h);
    const qint64 bytes = qint64(image.width()) * 4;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), bytes) == bytes;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok || std::rename(temporary.constData(), QFile::encodeName(cacheFile).constData()) != 0)
        ::unlink(temporary.constData());
}

// The cache folder, when it is the user's own and closed to others (made so
// when missing); empty otherwise, and the pictures are read without a cache.
// Anyone else who can put files into it could make the cache write where
// it must not.
QString privateCacheFolder(const QString& cacheDir) {
    const QByteArray dir = QFile::encodeName(QDir::cleanPath(QDir(cacheDir).absolutePath()));
    const auto parent = QFileInfo(QString::fromLocal8Bit(dir)).path();
    if (!QDir().mkpath(parent)) return {};
    if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST) return {};
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    bool own = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (own && (st.st_mode & 077) != 0) {
        // An earlier version made it readable by others: it is closed. One
        // that others may write into is not trusted.
        own = (st.st_mode & 022) == 0 && ::fchmod(fd, 0700) == 0;
    }
    ::close(fd);
    return own ? QString::fromLocal8Bit(dir) : QString();
}

} // namespace

QSize pictureSize(const QString& path) {
    {
        // The general reader gives a top-down bitmap a negative height.
        QFile file;
        if (!openSafely(file, path, kMaxPictureFile)) return {};
        if (const auto layout = plainBitmap(file)) return {layout->width, layout->height};
        file.seek(0);
        return QImageReader(&file).size();
    }
}

QImage readPicture(const QString& path, QSize size) {
    if (size.isEmpty()) return {};
    QFile file;
    if (!openSafely(file, path, kMaxPictureFile)) return {};
    if (const auto layout = plainBitmap(file);
        layout && size.width() <= layout->width && size.height() <= layout->height)
        return readPlainBitmap(file, *layout, size);
    if (cutShortBitmap(file) || !file.seek(0)) return {};
    QImageReader reader(&file);
    const QImage whole = reader.read();
    if (whole.isNull() || whole.size() == size) return whole;
    return whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage readPictureCached(const QString& path, QSize size, const QString& cacheDir) {
    const QString cache = cacheDir.isEmpty() ? QString() : privateCacheFolder(cacheDir);
    if (cache.isEmpty() || size.isEmpty()) return readPicture(path, size);
    // Taken before the picture is read: one that changes meanwhile leaves a
    // cache file that matches nothing.
    const auto source = stampOf(path);
    if (!source) return {};
    const QString cacheFile = cacheFileFor(path, cache);
    if (QImage cached = readCache(cacheFile, *source, size); !cached.isNull()) return cached;
    QImage image = readPicture(path, size);
    // Only opaque pictures as the bitmap reader gives them are kept.
    if (image.format() == QImage::Format_RGB32) writeCache(cacheFile, *source, image);
    return image;
}

} // namespace brelvox
