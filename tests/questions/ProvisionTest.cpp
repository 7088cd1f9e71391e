/*
 * Tests provisionCatalogue, which extracts the encrypted catalogue archive into a fresh directory
 * under a given root and returns an ExtractedCatalogue whose destruction removes that directory.
 * Every refused case must give ok() false, a non-empty error that does not contain the default
 * password, an empty root and an unchanged program directory. Format checks run the external
 * unzip, zipinfo and 7z tools and are skipped when a tool is missing. A libzip search finds a
 * wrong password that passes the one-byte header check, and archivePassword and programDirFrom are
 * checked against real temporary directories.
 */
#include "Provision.h"
#include "CatalogueKey.h"
#include "Options.h"
#include "QuestionTable.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <zip.h>

#include <sys/stat.h>

namespace quenlit {
namespace {

using test::entriesOf;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

const QString kPassword = QString::fromLatin1(kDefaultArchivePassword);

std::vector<std::vector<dbf::Value>> twoQuestions() {
    return {catalogueRecord(test::question(1, 1, 3)), catalogueRecord(test::question(2, 1, 2))};
}

// The braces end the ExtractedCatalogue's lifetime, so the checks after them see whether its
// directory was removed.
TEST(Provision, ShippedArchiveYieldsTheTableInAPrivateDirectory) {
    const TempDir root;
    std::filesystem::path where;
    {
        const ExtractedCatalogue c =
            provisionCatalogue(test::shippedArchive(), kPassword, root.fs());
        ASSERT_TRUE(c.ok()) << c.error();
        where = c.directory();
        EXPECT_EQ(where.parent_path(), root.fs());
        // Masking with perms::all compares only the permission bits; owner_all is mode 0700, with
        // no access for group or others.
        EXPECT_EQ(std::filesystem::status(where).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        EXPECT_EQ(entriesOf(where),
                  (std::vector<std::string>{kChoiceTableName, kMemoName, kTableName}));
        EXPECT_GT(QuestionTable::open(where).size(), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(where)); // gone with the object
    EXPECT_TRUE(entriesOf(root.fs()).empty());
}

// The shipped archive is a plain ZIP that standard tools list and, given
// the password on their input, test: all three entries encrypted, nothing
// else.
TEST(Provision, ShippedArchiveIsAnEncryptedZipThatStandardToolsRead) {
    const QString archive = QString::fromStdString(test::shippedArchive().string());
    // Returns the exit code, or -1 when the tool does not start within 10 s or ends abnormally,
    // along with its standard output. The input is written and then the write channel is closed,
    // so a tool asking for a password reads it followed by end of input.
    const auto run = [](const QString& tool, const QStringList& args,
                        const QByteArray& input = {}) {
        QProcess p;
        p.start(tool, args);
        if (!p.waitForStarted(10000)) return std::pair{-1, QByteArray()};
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return std::pair{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                         p.readAllStandardOutput()};
    };
    const auto [listed, names] = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    if (listed < 0) GTEST_SKIP() << "unzip is not installed";
    // Exactly these names in this order, so any extra entry fails the check.
    EXPECT_EQ(names, QByteArray("ZIRIDIVUD.dbf\nZIRIDIVUD.DBT\nZIRIAUSW.dbf\n"));
    const auto [described, details] =
        run(QStringLiteral("zipinfo"), {QStringLiteral("-v"), archive});
    // zipinfo prints one such status line per entry, so 3 means each of the three entries is
    // encrypted.
    EXPECT_EQ(details.count("file security status:                           encrypted"), 3)
        << details.toStdString();

    const auto [tested, report] = run(QStringLiteral("7z"), {QStringLiteral("t"), archive},
                                      QByteArray(kDefaultArchivePassword) + '\n');
    if (tested < 0) GTEST_SKIP() << "7z is not installed";
    EXPECT_EQ(tested, 0) << report.toStdString();
    EXPECT_TRUE(report.contains("Everything is Ok")) << report.toStdString();
    // The same call with a wrong password on the input must make 7z exit with a non-zero code.
    EXPECT_NE(run(QStringLiteral("7z"), {QStringLiteral("t"), archive}, "falsch\n").first, 0);
}

TEST(Provision, ModuleSettingsMayCarryTheirOwnPassword) {
    const TempDir program, root;
    test::writeCatalogueArchive(program / kArchiveName, twoQuestions(),
                                QStringLiteral("anderes Kennwort"));
    // With no settings file, whatever archivePassword returns fails on this archive; after the
    // Password key is written under [Catalogue], the same call succeeds.
    EXPECT_FALSE(
        provisionCatalogue(program / kArchiveName, archivePassword(program.path()), root.fs())
            .ok());
    test::writeBytes(program / kModuleSettingsFile, "[Catalogue]\nPassword=anderes Kennwort\n");
    EXPECT_TRUE(
        provisionCatalogue(program / kArchiveName, archivePassword(program.path()), root.fs())
            .ok());
}

// One refused case: a name for failure messages, a function that creates whatever ends up at the
// archive path, and limits that stay default-constructed unless the case sets them.
struct Refused {
    const char* what;
    std::function<void(const std::filesystem::path& archive)> make;
    ProvisionLimits limits = {};
};

ArchiveEntry entry(const std::string& name, const std::string& bytes = "x") {
    ArchiveEntry e;
    e.name = name;
    e.bytes = bytes;
    return e;
}

TEST(Provision, HostileOrDamagedArchivesAreRefusedAndLeaveNothingBehind) {
    const auto good = test::catalogueEntries(twoQuestions());
    // Builds an archive from the first catalogue entry, then the second unless keepMemo is false,
    // then the extras. The lambda captures copies because the loop below calls it later.
    const auto with = [&](std::vector<ArchiveEntry> extra, bool keepMemo = true) {
        return [good, extra, keepMemo](const std::filesystem::path& archive) {
            std::vector<ArchiveEntry> all = {good[0]};
            if (keepMemo) all.push_back(good[1]);
            all.insert(all.end(), extra.begin(), extra.end());
            writeArchive(archive, all, kPassword);
        };
    };
    // A symbolic link whose stored text is /etc/passwd, given the memo file's name and used with
    // keepMemo false so it takes the memo's place.
    ArchiveEntry link = entry("ZIRIDIVUD.DBT", "/etc/passwd");
    link.unixMode = S_IFLNK | 0777;
    ArchiveEntry folder = entry("daten");
    folder.unixMode = S_IFDIR | 0755;
    ArchiveEntry twin = good[0];
    twin.name = "ziridivud.DBF";
    const std::string shipped = readBytes(test::shippedArchive());

    // Each limit case shrinks one field: 200 in the second field for the entry case, 100 in the
    // first for the archive case. "too many entries" allows 3, while table, memo, a and b make 4;
    // 64u << 20 is 64 MiB.
    const std::vector<Refused> cases = {
        {"missing archive", [](const std::filesystem::path&) {}},
        {"empty file", [](const std::filesystem::path& a) { writeBytes(a, ""); }},
        {"not an archive",
         [](const std::filesystem::path& a) { writeBytes(a, std::string(4000, 'Z')); }},
        {"cut in half",
         [&](const std::filesystem::path& a) {
             writeBytes(a, shipped.substr(0, shipped.size() / 2));
         }},
        {"damaged data",
         [&](const std::filesystem::path& a) {
             std::string bytes = shipped;
             bytes[100] = static_cast<char>(bytes[100] ^ 0x55); // inside the table's encrypted data
             writeBytes(a, bytes);
         }},
        {"wrong password",
         [&](const std::filesystem::path& a) { writeArchive(a, good, QStringLiteral("falsch")); }},
        {"entry climbing out", with({entry("../ZIRIDIVUD.dbf")})},
        {"absolute entry", with({entry("/tmp/ZIRIDIVUD.dbf")})},
        {"entry in a folder", with({entry("daten/ZIRIDIVUD.dbf")})},
        {"backslash path", with({entry("..\\ZIRIDIVUD.dbf")})},
        {"drive letter", with({entry("C:ZIRIDIVUD.dbf")})},
        {"dot dot alone", with({entry("..")})},
        {"link as memo file", with({link}, false)},
        {"folder entry", with({folder})},
        {"table twice", with({twin})},
        {"memo file missing", with({}, false)},
        {"entry larger than allowed", with({}), ProvisionLimits{64u << 20, 200, 256}},
        {"archive larger than allowed", with({}), ProvisionLimits{100, 32u << 20, 256}},
        {"too many entries", with({entry("a"), entry("b")}),
         ProvisionLimits{64u << 20, 32u << 20, 3}},
        {"a fifo in place of the archive",
         [](const std::filesystem::path& a) { ASSERT_EQ(::mkfifo(a.c_str(), 0600), 0); }},
        {"a folder in place of the archive",
         [](const std::filesystem::path& a) { std::filesystem::create_directory(a); }},
    };
    // Each case gets fresh directories. The listing is taken after the archive is made, so a
    // refusal must neither extract anything nor add or remove files beside the archive.
    for (const auto& c : cases) {
        const TempDir program, root;
        c.make(program / kArchiveName);
        const auto before = entriesOf(program.fs());
        const ExtractedCatalogue result =
            provisionCatalogue(program / kArchiveName, kPassword, root.fs(), c.limits);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_FALSE(result.error().empty()) << c.what;
        EXPECT_EQ(result.error().find(kDefaultArchivePassword), std::string::npos) << c.what;
        EXPECT_TRUE(entriesOf(root.fs()).empty()) << c.what;
        EXPECT_EQ(entriesOf(program.fs()), before) << c.what;
    }
}

// The traditional ZIP encryption checks a password against one byte only,
// so about one wrong password in 256 opens an entry; a stored entry then
// yields garbage until the CRC at its end. Reading to the end catches it.
TEST(Provision, WrongPasswordThatPassesTheHeaderCheckIsStillRefused) {
    if (!zip_encryption_method_supported(ZIP_EM_TRAD_PKWARE, 1))
        GTEST_SKIP() << "libzip cannot write ZipCrypto";
    const TempDir program, root;
    auto entries = test::catalogueEntries(twoQuestions());
    for (auto& e : entries) {
        e.encryption = ZIP_EM_TRAD_PKWARE;
        // Stored uncompressed, so no inflate error can reveal a wrong key; only the CRC after the
        // last byte does.
        e.compress = false;
    }
    const auto archive = program / kArchiveName;
    writeArchive(archive, entries, QStringLiteral("richtig"));

    QString lucky;
    int error = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(za, nullptr);
    // Tries falsch0, falsch1 and so on against entry 0 until libzip accepts one at the header
    // check. At roughly one in 256 per try, a match is expected within a few hundred tries.
    for (int k = 0; k < 20000 && lucky.isEmpty(); ++k) {
        const QString candidate = QStringLiteral("falsch%1").arg(k);
        if (zip_file_t* f = zip_fopen_index_encrypted(za, 0, 0, candidate.toLatin1().constData())) {
            lucky = candidate;
            zip_fclose(f);
        }
    }
    zip_discard(za);
    ASSERT_FALSE(lucky.isEmpty()) << "no wrong password passed the header check";

    // The right password succeeds first, so the later refusal comes from the password alone. That
    // result is a temporary, so its directory is gone before the next call.
    EXPECT_TRUE(provisionCatalogue(archive, QStringLiteral("richtig"), root.fs()).ok());
    const ExtractedCatalogue c = provisionCatalogue(archive, lucky, root.fs());
    EXPECT_FALSE(c.ok());
    EXPECT_TRUE(entriesOf(root.fs()).empty());
}

TEST(Provision, ProgramDirectoryMustBeGivenAndExist) {
    const TempDir program;
    test::writeBytes(program / "datei", "x");
    const std::string dir = program.path().toStdString();
    // nullptr, an empty string, a 5000-character path, a missing path and a regular file all give
    // no directory. An existing directory comes back as program.path(), even when written with a
    // trailing //.
    EXPECT_EQ(programDirFrom(nullptr), std::nullopt);
    EXPECT_EQ(programDirFrom(""), std::nullopt);
    EXPECT_EQ(programDirFrom(std::string(5000, 'a').c_str()), std::nullopt);
    EXPECT_EQ(programDirFrom((dir + "/fehlt").c_str()), std::nullopt);
    EXPECT_EQ(programDirFrom((dir + "/datei").c_str()), std::nullopt);
    EXPECT_EQ(programDirFrom(dir.c_str()), program.path());
    EXPECT_EQ(programDirFrom((dir + "//").c_str()), program.path());
}

} // namespace
} // namespace quenlit
