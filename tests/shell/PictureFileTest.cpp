// Pictures read at the size they are shown: the same pixels as the general
// reader at full size, averages of what each pixel covers when smaller, and
// a broken file read no further than it goes.
#include "PictureFile.h"
#include "TempDir.h"

#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace brelvox::test {
namespace {

// A Windows bitmap of the given depth; rows listed top to bottom, stored
// bottom-up unless topDown.
std::string bitmap(int width, const std::vector<std::vector<QRgb>>& rows, int bits,
                   bool topDown = false) {
    const int height = int(rows.size());
    const int stride = (width * bits + 31) / 32 * 4;
    std::string pixels;
    for (int i = 0; i < height; ++i) {
        const auto& row = rows[std::size_t(topDown ? i : height - 1 - i)];
        std::string line(std::size_t(stride), '\0');
        for (int x = 0; x < width; ++x) {
            char* p = line.data() + x * (bits / 8);
            p[0] = char(qBlue(row[std::size_t(x)]));
            p[1] = char(qGreen(row[std::size_t(x)]));
            p[2] = char(qRed(row[std::size_t(x)]));
        }
        pixels += line;
    }
    std::string h(54, '\0');
    auto put32 = [&](int at, qint32 v) { qToLittleEndian(v, h.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, h.data() + at); };
    h[0] = 'B';
    h[1] = 'M';
    put32(2, qint32(54 + pixels.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, topDown ? -height : height);
    put16(26, 1);
    put16(28, quint16(bits));
    put32(34, qint32(pixels.size()));
    return h + pixels;
}

QRgb grey(int v) {
    return qRgb(v, v, v);
}

class PictureFileTest : public ::testing::Test {
protected:
    QString write(const std::string& bytes) {
        writeFile(dir / "p.BMP", bytes);
        return QString::fromStdString((dir / "p.BMP").string());
    }
    TempDir dir;
};

TEST_F(PictureFileTest, AtFullSizeEveryDepthAndRowOrderGivesTheGeneralReadersPixels) {
    // Five pixels a row: 24-bit rows need padding to four bytes.
    const std::vector<std::vector<QRgb>> rows = {
        {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(1, 2, 3), qRgb(250, 251, 252)},
        {qRgb(9, 8, 7), qRgb(100, 0, 50), qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(60, 70, 80)},
        {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90), qRgb(1, 1, 1), qRgb(2, 2, 2)},
    };
    for (const auto& [bits, topDown] : {std::pair{24, false}, {32, false}, {24, true}}) {
        SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown);
        const QString path = write(bitmap(5, rows, bits, topDown));
        const QImage read = readPicture(path, QSize(5, 3));
        ASSERT_EQ(read.size(), QSize(5, 3));
        EXPECT_EQ(pictureSize(path), QSize(5, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(read.pixel(x, y), rows[std::size_t(y)][std::size_t(x)]) << x << "," << y;
        if (!topDown) {
            EXPECT_EQ(read, QImage(path).convertToFormat(QImage::Format_RGB32));
        }
    }
}

TEST_F(PictureFileTest, SmallerPixelsAverageWhatTheyCoverAlsoWhereAPixelIsSplit) {
    // Three columns into two: the middle one counts half to each side.
    const QString across = write(bitmap(3, {{grey(0), grey(90), grey(180)}}, 24));
    const QImage two = readPicture(across, QSize(2, 1));
    EXPECT_EQ(two.pixel(0, 0), grey(30));
    EXPECT_EQ(two.pixel(1, 0), grey(150));
    // Four rows into two, stored bottom-up: the top stays on top.
    const QString down = write(bitmap(1, {{grey(0)}, {grey(20)}, {grey(200)}, {grey(220)}}, 24));
    const QImage halves = readPicture(down, QSize(1, 2));
    EXPECT_EQ(halves.pixel(0, 0), grey(10));
    EXPECT_EQ(halves.pixel(0, 1), grey(210));
}

TEST_F(PictureFileTest, ABrokenOrMissingFileIsNeverReadBeyondItsEndOrLargerThanAsked) {
    const std::string whole = bitmap(4, {{grey(1), grey(2), grey(3), grey(4)}}, 24);
    const std::string cases[] = {
        "",
        "BM",
        whole.substr(0, whole.size() - 5),                                 // pixel rows cut short
        std::string(whole).replace(0, 2, "XX"),                            // not a bitmap at all
        std::string(whole).replace(22, 4, std::string("\xe8\x03\0\0", 4)), // 1000 rows claimed
        std::string(whole).replace(18, 8, "\xff\xff\xff\x7f\xff\xff\xff\x7f"), // 2^31 - 1 square
        // A header that ends before its own length, as a fuzzer found it:
        // the general reader made up a 131 x 65 picture from memory.
        std::string("BMv\x9dW\xf4\xff\xef\xff\xff\xff\xfb\0aP\0\nr\x83\0\xbf\xff\x01\0 "
                    "\0s\x86\x8d\x94\x9b\x9a",
                    32),
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const QImage read = readPicture(write(bytes), QSize(4, 1));
        if (!read.isNull()) {
            EXPECT_EQ(read.size(), QSize(4, 1)) << "never larger than asked";
        }
        if (bytes.size() < whole.size()) {
            EXPECT_TRUE(read.isNull()) << "rows cut short would be filled from memory";
        }
    }
    EXPECT_TRUE(
        readPicture(QString::fromStdString((dir / "none.BMP").string()), QSize(4, 1)).isNull());
}

TEST_F(PictureFileTest, TheCacheGivesThePictureAsReadAndFollowsTheFile) {
    const QString cache = QString::fromStdString((dir / "cache").string());
    const auto picture = [](int v) {
        return bitmap(3, {{grey(v), grey(v + 90), grey(v + 60)}, {grey(1), grey(2), grey(3)}}, 24);
    };
    const QString path = write(picture(0));
    const QImage direct = readPicture(path, QSize(2, 1));
    EXPECT_EQ(readPictureCached(path, QSize(2, 1), cache), direct) << "first read, kept";
    const auto cacheFile = dir / "cache" / "p.BMP.pic";
    ASSERT_TRUE(std::filesystem::exists(cacheFile));
    EXPECT_EQ(readPictureCached(path, QSize(2, 1), cache), direct) << "from the cache";
    // Another size replaces the one file; the first size is read anew after it.
    EXPECT_EQ(readPictureCached(path, QSize(1, 1), cache), readPicture(path, QSize(1, 1)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "cache"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(readPictureCached(path, QSize(2, 1), cache), direct);

    // The cache is taken only while it matches the file: another picture of
    // the same size but a new time is read anew.
    const auto time = std::filesystem::last_write_time((dir / "p.BMP"));
    write(picture(30));
    std::filesystem::last_write_time(dir / "p.BMP", time + std::chrono::seconds(5));
    EXPECT_EQ(readPictureCached(path, QSize(2, 1), cache), readPicture(path, QSize(2, 1)));
    EXPECT_NE(readPicture(path, QSize(2, 1)), direct);

    // A cache file cut short or with one byte changed is passed over.
    const std::string good = readFile(cacheFile);
    for (const std::string& bad :
         {good.substr(0, good.size() - 1), std::string(good).replace(good.size() - 2, 1, "\x7f")}) {
        writeFile(cacheFile, bad);
        EXPECT_EQ(readPictureCached(path, QSize(2, 1), cache), readPicture(path, QSize(2, 1)));
        EXPECT_EQ(readFile(cacheFile), good) << "and written anew";
    }

    // A folder that cannot hold the cache costs nothing but the cache.
    writeFile(dir / "plain", "");
    EXPECT_EQ(
        readPictureCached(path, QSize(2, 1), QString::fromStdString((dir / "plain").string())),
        readPicture(path, QSize(2, 1)));
    EXPECT_TRUE(
        readPictureCached(QString::fromStdString((dir / "none.BMP").string()), QSize(2, 1), cache)
            .isNull());
}

TEST_F(PictureFileTest, TheCacheWritesNothingButItsOwnFilesAndOnlyInAFolderOfTheUsersOwn) {
    const QString path = write(bitmap(3, {{grey(10), grey(100), grey(70)}}, 24));
    const QImage direct = readPicture(path, QSize(2, 1));
    const auto state = dir / "cdu.ini";
    const std::string learners = "[MSIMEM]\r\nMSI1=211271430\r\n";
    writeFile(state, learners);

    // Links put in the cache folder where a cache file or an old temporary
    // copy would be: they are replaced, what they point at is never written.
    const auto cache = dir / "cache";
    std::filesystem::create_directory(cache);
    std::filesystem::permissions(cache, std::filesystem::perms::owner_all);
    for (const char* name : {"p.BMP.pic.new", "p.BMP.pic"})
        std::filesystem::create_symlink(state, cache / name);
    const QString cacheDir = QString::fromStdString(cache.string());
    EXPECT_EQ(readPictureCached(path, QSize(2, 1), cacheDir), direct);
    EXPECT_EQ(readFile(state), learners);
    EXPECT_FALSE(std::filesystem::is_symlink(cache / "p.BMP.pic")) << "a file of its own";
    EXPECT_EQ(readPictureCached(path, QSize(2, 1), cacheDir), direct) << "and it reads back";

    // A folder others may write into is passed over; one others may only
    // read is closed to them; a link in the folder's place is not followed.
    const auto open = dir / "open";
    std::filesystem::create_directory(open);
    std::filesystem::permissions(open, std::filesystem::perms::all);
    const auto readable = dir / "readable";
    std::filesystem::create_directory(readable);
    std::filesystem::permissions(readable, std::filesystem::perms::owner_all |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    std::filesystem::create_directory_symlink(readable, dir / "linked");
    const struct {
        const char* name;
        bool cached;
    } folders[] = {{"open", false}, {"linked", false}, {"readable", true}};
    for (const auto& f : folders) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(
            readPictureCached(path, QSize(2, 1), QString::fromStdString((dir / f.name).string())),
            direct);
        EXPECT_EQ(std::filesystem::exists(dir / f.name / "p.BMP.pic"), f.cached);
    }
    EXPECT_EQ(std::filesystem::status(readable).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

} // namespace
} // namespace brelvox::test
