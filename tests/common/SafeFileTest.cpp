// Every reader of a file the learner or another program may have replaced:
// a pipe, a device, a folder or an oversized file in its place is refused at
// once with one message naming it, and nothing is written over it.
#include "SafeFile.h"

#include "ControllerFixture.h"
#include "Display.h"
#include "Errors.h"
#include "Exercises.h"
#include "Guidance.h"
#include "IniFile.h"
#include "LearnerResults.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace brelvox {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// How to put one kind of non-regular file at a path, and how to check afterwards that it is still
// there as it was; symlink_status makes the check see the pipe or folder itself.
struct Hostile {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> stillThere;
};

// Three replacements: a pipe that blocks a plain read, a link to a device that never ends, and a
// folder.
const Hostile kHostile[] = {
    {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
    {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); },
     [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }},
};

// One reader: reads path, and says the message it gave (empty for none).
struct Reader {
    const char* file;
    std::function<std::string(const std::string& path)> read;
};

const LearnerResult kResult{"2026-06-01T12:00:00", "exam-sheet", "Fragebogen 3", 38, 45, true};

// Each reader opens the file its own way and returns the message it reported; each also checks
// that it wrote nothing over the file.
std::vector<Reader> readers() {
    return {
        {"cdu.ini",
         [](const std::string& path) {
             IniFile ini(path);
             EXPECT_EQ(ini.read("A", "k", "d"), "d");
             EXPECT_THROW(ini.write("A", "k", "1"), FileError) << "nothing written over it";
             // The read failure is taken as a message, or empty when the reader reported none,
             // which makes the checks below fail.
             return ini.takeReadFailure().value_or("");
         }},
        {"Option1.txt",
         [](const std::string& path) {
             try {
                 readScriptSection(path, "[SCREEN1]");
             } catch (const FileError& e) {
                 return std::string(e.what());
             }
             // No exception means no message, which the test counts as a failure.
             return std::string();
         }},
        {"wie.gms",
         [](const std::string& path) {
             const auto list = LoadFG(path, "[T1]", 600);
             EXPECT_TRUE(list.lines.empty());
             return list.error;
         }},
        {"results.tsv",
         [](const std::string& path) {
             EXPECT_FALSE(appendLearnerResult(path, kResult)) << "nothing written into it";
             std::string refused;
             EXPECT_TRUE(readLearnerResults(path, &refused).empty());
             // The results reader reports its reason through the out parameter; it is converted
             // with utf8ToCp1252 before the same checks as the other readers.
             return utf8ToCp1252(refused);
         }},
    };
}

TEST(SafeFile, EveryReaderRefusesAPipeADeviceOrAFolderAtOnceInOneMessage) {
    for (const auto& reader : readers()) {
        for (const auto& hostile : kHostile) {
            SCOPED_TRACE(std::string(reader.file) + " as " + hostile.what);
            TempDir dir;
            const auto path = dir / reader.file;
            hostile.make(path);
            const std::string message = reader.read(path.string());
            // The message must name the refused path and carry the German refusal phrase.
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find("kann nicht gelesen werden"), std::string::npos) << message;
            EXPECT_TRUE(hostile.stillThere(path)) << "left as it was";
        }
    }
}

TEST(SafeFile, TheLimitIsCheckedBeforeReadingAndReasonsAreGerman) {
    TempDir dir;
    const auto path = (dir / "f").string();
    test::writeFile(path, std::string(1024, 'x'));
    // The limit is inclusive: 1024 bytes are read at a limit of 1024, while a limit of 1023
    // refuses the same file.
    EXPECT_TRUE(readFileSafely(path, 1024).ok());
    EXPECT_EQ(readFileSafely(path, 1024).text.size(), 1024u);
    int reads = 0;
    // A read function that counts its calls lets the test prove the size is checked before any
    // read is issued.
    const FileReadCalls counting{nullptr, [&](int fd, void* b, std::size_t n) {
                                     ++reads;
                                     return ::read(fd, b, n);
                                 }};
    const FileText over = readFileSafely(path, 1023, counting);
    EXPECT_TRUE(over.refused());
    EXPECT_EQ(reads, 0) << "refused before a byte is read";
    EXPECT_EQ(over.message(path),
              "Die Datei \"" + path +
                  "\" kann nicht gelesen werden: sie ist größer als 1023 Bytes.");
    // A missing file is reported as Missing, not as refused.
    EXPECT_EQ(readFileSafely((dir / "none").string(), 10).status, FileText::Status::Missing);

    const std::pair<int, const char*> reasons[] = {
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EROFS, "der Datenträger ist schreibgeschützt"},
        {EACCES, "keine Berechtigung"},
        {EIO, "Ein-/Ausgabefehler"},
        {ENOENT, "nicht gefunden"},
    };
    for (const auto& [error, words] : reasons)
        EXPECT_EQ(germanSystemReason(error), words);
    // Sizes are given in words by whole units: 1 << 20 bytes is "1 MB", 64 << 10 bytes is "64 KB".
    EXPECT_EQ(sizeInWords(1u << 20), "1 MB");
    EXPECT_EQ(sizeInWords(64u << 10), "64 KB");
}

using SafeFileScenario = test::ControllerFixture;

TEST_F(SafeFileScenario, AnExerciseFileOverItsLimitIsSaidNotShownEmpty) {
    std::string big = test::readFile(dir / "aufgabe.gms");
    // The exercise file grows by comment lines of 102 bytes ("; ", 98 letters, CRLF) until it is
    // just over IniFile::kMaxFileSize.
    while (big.size() <= IniFile::kMaxFileSize)
        big += "; " + std::string(98, 'x') + "\r\n";
    test::writeFile(dir / "aufgabe.gms", big);
    ExerciseMode exercise(*c);
    // Errors from setting up the exercise are cleared so only those of FRGButClick are counted.
    services.errors.clear();
    c->run([&] { exercise.FRGButClick(); });
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_NE(services.errors[0].find("aufgabe.gms"), std::string::npos) << services.errors[0];
    EXPECT_NE(services.errors[0].find("1 MB"), std::string::npos) << services.errors[0];
    // The oversized file must be left at its size, not rewritten or emptied.
    EXPECT_EQ(std::filesystem::file_size(dir / "aufgabe.gms"), big.size()) << "kept as it is";
}

} // namespace
} // namespace brelvox
