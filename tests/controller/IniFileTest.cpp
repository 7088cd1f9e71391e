#include "IniFile.h"
#include "Errors.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace brelvox {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

const char* const kSample = "; the learner's controller\r\n"
                            "[Konfig]\r\n"
                            "TYP=1\r\n"
                            "B = 0 \r\n"
                            "Empty=\r\n"
                            "\r\n"
                            "[Safety]\r\n"
                            "prio=  urgency  \r\n"
                            "Marker=\xA7\xA7\xA7\xA7\xA7\r\n"
                            "[konfig]\r\n"
                            "TYP=duplicate section is not read\r\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    const char* expected;
};

TEST(IniFile, ReadFollowsPrivateProfileRules) {
    TempDir dir;
    writeFile(dir / "cdu.ini", kSample);
    IniFile ini((dir / "cdu.ini").string());
    const ReadCase cases[] = {
        {"Konfig", "TYP", "", "1"},
        {"KONFIG", "typ", "", "1"},             // names match without regard to case
        {"Konfig", "B", "", "0"},               // blanks around key and value
        {"Safety", "prio", "", "urgency"},      // value trimmed
        {"Konfig", "Empty", "x", ""},           // an existing empty entry is empty, not the default
        {"Konfig", "Missing", "5", "5"},        // absent key: the default
        {"Nowhere", "TYP", "  a b  ", "  a b"}, // default without its trailing blanks only
        {"Konfig", "Missing", " ", ""},         // the one-blank default reads as empty
        {"Safety", "marker", "", "\xA7\xA7\xA7\xA7\xA7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.read(c.section, c.key, c.defaultValue), c.expected)
            << "[" << c.section << "] " << c.key;
}

TEST(IniFile, LongValuesAreReadCutTo80ButStoredWhole) {
    TempDir dir;
    IniFile ini((dir / "cdu.ini").string());
    const std::string longValue(100, 'x');
    ini.write("Long", "V", longValue);
    EXPECT_EQ(ini.read("Long", "V", ""), std::string(80, 'x'));
    EXPECT_EQ(ini.find("Long", "V"), longValue);
}

TEST(IniFile, MissingFileGivesTheDefaultNotAStaleValue) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[Time]\r\nUTC=12:00\r\n");
    IniFile ini(path.string());
    EXPECT_EQ(ini.read("Time", "UTC", "d"), "12:00");
    std::filesystem::remove(path);
    EXPECT_EQ(ini.read("Time", "UTC", "d"), "d");
    EXPECT_FALSE(ini.exists());
}

TEST(IniFile, WriteStripsLeadingBlanksAndControlsOnly) {
    TempDir dir;
    IniFile ini((dir / "cdu.ini").string());
    ini.write("Safety", "prio", "   routine");
    ini.write("Safety", "ch", " \x01\tCH 16");
    ini.write("Safety", "typ", "all ships  ");
    ini.write("Safety", "msi", "");
    EXPECT_EQ(ini.read("Safety", "prio", ""), "routine");
    EXPECT_EQ(ini.read("Safety", "ch", ""), "CH 16");
    EXPECT_EQ(ini.read("Safety", "typ", ""), "all ships");
    EXPECT_EQ(ini.read("Safety", "msi", "d"), "");
    const std::string text = readFile(dir / "cdu.ini");
    EXPECT_NE(text.find("prio=routine\r\n"), std::string::npos);
    EXPECT_NE(text.find("typ=all ships  \r\n"),
              std::string::npos); // trailing blanks stored unchanged
    EXPECT_NE(text.find("msi=\r\n"), std::string::npos);
}

TEST(IniFile, WritingOneKeyKeepsEverythingElseOfTheFile) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, kSample);
    IniFile ini(path.string());
    ini.write("konfig", "typ", "0"); // replaced in place, under its old position
    ini.write("Konfig", "New", "n"); // added at the end of its section
    ini.write("Fresh", "K", "v");    // a new section at the end
    const std::string expected = "; the learner's controller\r\n"
                                 "[Konfig]\r\n"
                                 "typ=0\r\n"
                                 "B = 0 \r\n"
                                 "Empty=\r\n"
                                 "New=n\r\n"
                                 "\r\n"
                                 "[Safety]\r\n"
                                 "prio=  urgency  \r\n"
                                 "Marker=\xA7\xA7\xA7\xA7\xA7\r\n"
                                 "[konfig]\r\n"
                                 "TYP=duplicate section is not read\r\n"
                                 "[Fresh]\r\n"
                                 "K=v\r\n";
    EXPECT_EQ(readFile(path), expected);
}

TEST(IniFile, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\r\nk=1\r\n");
    ::chmod(path.c_str(), 0640);
    IniFile ini(path.string());
    for (int i = 0; i < 20; ++i)
        ini.write("PROT", std::to_string(i), "step");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1u);
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the learner's file keeps its rights";
}

TEST(IniFile, WriteProtectionIsAnErrorNamingTheFileAndChangesNothing) {
    for (const bool protectDirectory : {false, true}) {
        TempDir dir;
        const auto path = dir / "cdu.ini";
        writeFile(path, "[A]\r\nk=1\r\n");
        ::chmod(protectDirectory ? dir.str().c_str() : path.c_str(),
                protectDirectory ? 0555 : 0444);
        IniFile ini(path.string());
        try {
            ini.write("A", "k", "2");
            ADD_FAILURE() << "a write-protected " << (protectDirectory ? "directory" : "file")
                          << " was written";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(ini.read("A", "k", ""), "1");
        EXPECT_EQ(readFile(path), "[A]\r\nk=1\r\n");
    }
}

TEST(IniFile, EveryReadSeesAChangeMadeOutsideSinceTheLastRead) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\r\nk=1\r\n");
    IniFile ini(path.string());
    EXPECT_EQ(ini.read("A", "k", ""), "1");
    // Same size, so only the stamp tells the change; push the stamp on to be
    // independent of the file system's time resolution.
    writeFile(path, "[A]\r\nk=2\r\n");
    const timespec later[2] = {{0, UTIME_OMIT}, {2'000'000'000, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    EXPECT_EQ(ini.read("A", "k", ""), "2");
    // A writer that replaces the file (a new inode) is seen too.
    writeFile(dir / "other", "[A]\r\nk=3\r\n");
    std::filesystem::rename(dir / "other", path);
    EXPECT_EQ(ini.read("A", "k", ""), "3");
}

TEST(IniFile, HeldWritesReachTheFileTogetherAtTheRelease) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\r\nk=1\r\n");
    IniFile ini(path.string());
    ini.hold();
    ini.write("A", "k", "2");
    ini.hold(); // nested: only the outer release stores
    ini.write("B", "j", "3");
    ini.release();
    EXPECT_EQ(ini.read("A", "k", ""), "2") << "reads see held writes";
    EXPECT_EQ(readFile(path), "[A]\r\nk=1\r\n");
    ini.release();
    EXPECT_EQ(readFile(path), "[A]\r\nk=2\r\n[B]\r\nj=3\r\n");

    ::chmod(path.c_str(), 0444);
    ini.hold();
    EXPECT_THROW(ini.write("A", "k", "4"), FileError) << "protection is still seen at the write";
    ini.release();
    EXPECT_EQ(ini.read("A", "k", ""), "2");
}

TEST(IniFile, LfOnlyFilesAreReadAndWrittenBackWithCrlf) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\nk=1\n");
    IniFile ini(path.string());
    EXPECT_EQ(ini.read("A", "k", ""), "1");
    ini.write("A", "j", "2");
    EXPECT_EQ(readFile(path), "[A]\r\nk=1\r\nj=2\r\n");
}

} // namespace
} // namespace brelvox
