/*
 * Exercises IniFile against real files in a throwaway directory, checking both what reads return
 * and the exact bytes left on disk. Reads follow profile-file rules: case-blind names, trimmed
 * values, the first of two same-named sections, and a recheck of the file before each read. Writes
 * go through a temporary copy beside the file, which then replaces it, keeping untouched lines,
 * rights and links and writing CRLF. Held writes and write-behind delay storage while reads see
 * the new values at once. Injected read and sync calls, size limits and a StateFileLock show that
 * a file not read whole, too large or locked elsewhere is never overwritten.
 */
#include "IniFile.h"
#include "Errors.h"
#include "StateFileLock.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace brelvox {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Holds a comment line, blanks around keys and values, an empty value, a blank line, a value of
// non-ASCII bytes, and a second section that differs from the first only in case.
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

// Each case gives the default handed to read and the result expected after read's trimming.
struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    const char* expected;
};

// The cases cover the default too: "  a b  " comes back as "  a b", and a lone blank comes back
// empty, so only trailing blanks are cut from a default.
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

// 100 characters go in; read gives the first 80, while find returns the stored value uncut.
TEST(IniFile, LongValuesAreReadCutTo80ButStoredWhole) {
    TempDir dir;
    IniFile ini((dir / "cdu.ini").string());
    const std::string longValue(100, 'x');
    ini.write("Long", "V", longValue);
    EXPECT_EQ(ini.read("Long", "V", ""), std::string(80, 'x'));
    EXPECT_EQ(ini.find("Long", "V"), longValue);
}

// After the file is deleted, the same read yields the default, so a value seen earlier is not kept
// once the file is gone.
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

// Leading blanks and control bytes such as \x01 and \t are stripped before storing, but trailing
// blanks are stored and only dropped when read trims them.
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
    // An empty value is stored as "msi=" and reads back empty rather than as the default.
    EXPECT_EQ(ini.read("Safety", "msi", "d"), "");
    const std::string text = readFile(dir / "cdu.ini");
    EXPECT_NE(text.find("prio=routine\r\n"), std::string::npos);
    EXPECT_NE(text.find("typ=all ships  \r\n"),
              std::string::npos); // trailing blanks stored unchanged
    EXPECT_NE(text.find("msi=\r\n"), std::string::npos);
}

// An existing key is rewritten under the spelling of the new write ("typ" for "TYP"), and a new
// key goes after the section's last entry, ahead of the blank line.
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

// Twenty writes each replace the file, yet only the file itself stays in the directory, and its
// 0640 mode survives each replacement.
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

// Runs once with the file made read-only and once with its directory made read-only; both must
// fail with a FileError that names the path.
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
        // Reading "1" shows the refused value was not kept in memory either.
        EXPECT_EQ(ini.read("A", "k", ""), "1");
        EXPECT_EQ(readFile(path), "[A]\r\nk=1\r\n");
    }
}

// A change must be seen by its stamp even when the size stays the same, and by its inode when the
// file is replaced.
TEST(IniFile, EveryReadSeesAChangeMadeOutsideSinceTheLastRead) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\r\nk=1\r\n");
    IniFile ini(path.string());
    EXPECT_EQ(ini.read("A", "k", ""), "1");
    // Same size, so only the stamp tells the change; push the stamp on to be
    // independent of the file system's time resolution.
    writeFile(path, "[A]\r\nk=2\r\n");
    // UTIME_OMIT leaves the access time alone; the second entry sets the modification time to
    // 2,000,000,000 seconds after the epoch.
    const timespec later[2] = {{0, UTIME_OMIT}, {2'000'000'000, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    EXPECT_EQ(ini.read("A", "k", ""), "2");
    // A writer that replaces the file (a new inode) is seen too.
    writeFile(dir / "other", "[A]\r\nk=3\r\n");
    std::filesystem::rename(dir / "other", path);
    EXPECT_EQ(ini.read("A", "k", ""), "3");
}

// Nested hold calls store nothing until the outer release, when both pending writes land in one
// file.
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
    // Even under hold, writability is checked at the write call rather than at release.
    EXPECT_THROW(ini.write("A", "k", "4"), FileError) << "protection is still seen at the write";
    ini.release();
    EXPECT_EQ(ini.read("A", "k", ""), "2");
}

// LF only, CR only and a mix all parse, including a file whose last line has no end; the first
// write rewrites every line with CRLF.
TEST(IniFile, EveryKindOfLineEndIsReadAndWrittenBackAsCrlf) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"LF only", "[A]\nk=1\nm=3"},
        {"CR only", "[A]\rk=1\rm=3\r"},
        {"mixed", "[A]\r\nk=1\rm=3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto path = dir / "cdu.ini";
        writeFile(path, c.text);
        IniFile ini(path.string());
        EXPECT_EQ(ini.read("A", "k", ""), "1");
        EXPECT_EQ(ini.read("A", "m", ""), "3");
        ini.write("A", "j", "2");
        EXPECT_EQ(readFile(path), "[A]\r\nk=1\r\nm=3\r\nj=2\r\n");
    }
}

// A write of the value already read changes nothing on disk, held or not, so the LF ends and the
// modification time stay as they were.
TEST(IniFile, AWriteThatChangesNothingLeavesTheFileAlone) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\nk=1\nj= 2\n");
    const auto before = std::filesystem::last_write_time(path);
    IniFile ini(path.string());
    ini.write("A", "k", "1");
    ini.hold();
    ini.write("A", "k", "1");
    ini.release();
    EXPECT_EQ(readFile(path), "[A]\nk=1\nj= 2\n") << "not rewritten, not even with CRLF";
    EXPECT_EQ(std::filesystem::last_write_time(path), before);

    // An entry written differently is written out as the program writes it.
    ini.write("A", "j", "2");
    // "j= 2" already reads as "2", yet writing "2" rewrites the file, because the stored line
    // differs from the line the writer would produce.
    EXPECT_EQ(readFile(path), "[A]\r\nk=1\r\nj=2\r\n");

    ::chmod(path.c_str(), 0444);
    // A no-op write still checks protection and throws.
    EXPECT_THROW(ini.write("A", "k", "1"), FileError) << "protection is still seen";
}

// Under one hold, writes add keys to existing sections, to [C] under the name "c", to a new
// section twice under different case, and under odd names.
TEST(IniFile, HeldWritesThatInsertLinesReadBackLikeTheFile) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "; comment\r\n[A]\r\na=1\r\n[B]\r\nb=1\r\n[a]\r\nx=shadowed\r\n[C]\r\n");
    IniFile ini(path.string());
    struct W {
        const char *section, *key, *value;
    };
    const W writes[] = {{"A", "a2", "2"},   {"B", "b2", "2"},    {"c", "c1", "1"},
                        {"A", "a3", "3"},   {"New", "n", "1"},   {"B", "b", "changed"},
                        {"new", "n2", "2"}, {"A", "k=v", "odd"}, {"A", "a4", "4"},
                        {"[D]", "d", "1"}};
    ini.hold();
    for (const auto& w : writes) {
        ini.write(w.section, w.key, w.value);
        // Every entry written so far reads back at once.
        for (const auto& earlier : writes) {
            // Comparing addresses in the array stops the inner loop after the current write, so
            // only writes done so far are checked.
            if (&earlier > &w) break;
            // Odd names read back as the file reads them: checked below.
            if (std::string_view(earlier.key) == "k=v" || earlier.section[0] == '[') continue;
            if (std::string_view(earlier.section) == "B" && std::string_view(earlier.key) == "b")
                continue;
            EXPECT_EQ(ini.read(earlier.section, earlier.key, "?"), earlier.value)
                << earlier.section << "/" << earlier.key << " after " << w.key;
        }
    }
    ini.release();
    // A fresh reader of the file sees what the writer saw.
    IniFile fresh(path.string());
    // A reader that parses the stored file must agree with the writer's cache for every name, odd
    // ones included.
    for (const auto& w : writes) {
        EXPECT_EQ(fresh.read(w.section, w.key, "?"), ini.read(w.section, w.key, "?"))
            << w.section << "/" << w.key;
    }
    // The key "k=v" is stored as the line "k=v=odd", which a reader splits at its first '=' into
    // key "k" and value "v=odd".
    EXPECT_EQ(fresh.read("A", "k", "?"), "v=odd");
    // The later [a] matches [A] without regard to case, so its entry stays unread even after lines
    // were inserted into [A].
    EXPECT_EQ(fresh.read("A", "x", "?"), "?") << "the repeated section stays shadowed";
}

// With write-behind, release hands the writes over and returns; flush waits until they are on
// disk.
TEST(IniFile, WriteBehindReadsAtOnceAndTheFileFollows) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\r\nk=1\r\n");
    {
        IniFile ini(path.string());
        ini.setWriteBehind(true);
        ini.hold();
        ini.write("A", "k", "2");
        ini.write("B", "j", "3");
        ini.release();
        EXPECT_EQ(ini.read("A", "k", ""), "2") << "reads see handed-over writes";
        ini.flush();
        EXPECT_EQ(readFile(path), "[A]\r\nk=2\r\n[B]\r\nj=3\r\n");
        // Fifty quick writes may be handed over faster than they are stored; read still gives the
        // last one.
        for (int n = 0; n < 50; ++n)
            ini.write("A", "k", std::to_string(n));
        EXPECT_EQ(ini.read("A", "k", ""), "49");
    } // the destructor writes what was handed over
    EXPECT_EQ(readFile(path), "[A]\r\nk=49\r\n[B]\r\nj=3\r\n");

    // Protection is still seen at the write, not later.
    IniFile ini(path.string());
    ini.setWriteBehind(true);
    ::chmod(path.c_str(), 0444);
    // Even in write-behind mode, a protected file makes the write call itself throw, and the value
    // in memory stays 49.
    EXPECT_THROW(ini.write("A", "k", "x"), FileError);
    EXPECT_EQ(ini.read("A", "k", ""), "49");
}

// The injected sync call fails with EIO, so each store of a replacement copy fails.
TEST(IniFile, AFailedWriteBehindIsToldOnceAndTriedAgain) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\r\nk=1\r\n");
    IniFile ini(path.string());
    ini.setWriteBehind(true);
    ini.setSyncCall([](int) {
        errno = EIO;
        return -1;
    });
    ini.write("A", "k", "2");
    // The failure surfaces at flush; since flush reported it, takeWriteFailure has nothing left.
    EXPECT_THROW(ini.flush(), FileError);
    EXPECT_FALSE(ini.takeWriteFailure()) << "told once";
    EXPECT_EQ(readFile(path), "[A]\r\nk=1\r\n") << "the old file stays whole";
    EXPECT_EQ(ini.read("A", "k", ""), "2") << "the unwritten state is not read over";

    ini.write("A", "j", "3");
    // Polls for up to about a second until the background failure of this write is reported, so
    // the next write starts after it.
    for (int i = 0; i < 1000 && !ini.takeWriteFailure(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ini.setSyncCall(nullptr);
    // With the real sync restored, this write stores every pending value, including the two that
    // failed earlier.
    ini.write("A", "m", "4"); // the next write that works takes everything
    ini.flush();
    EXPECT_EQ(readFile(path), "[A]\r\nk=2\r\nj=3\r\nm=4\r\n");
    // The left-over temporary copies are gone.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1u);
}

// A learner's file of some size: every entry must survive whatever happens.
std::string learnersFile() {
    // Sixty memory entries make the text far longer than 100 bytes, so the faults below cut it off
    // part-way.
    std::string text = "[ownMSI]\r\nMSI=211271430\r\n[CallV]\r\n";
    for (int n = 0; n < 60; ++n)
        text += "MO" + std::to_string(n) + "=memory " + std::to_string(n) + "\r\n";
    return text;
}

// The reader's system calls with one fault put in.
struct ReadFault {
    // Label for SCOPED_TRACE.
    const char* what;
    // The open and read calls IniFile uses in place of the system's.
    IniFile::ReadCalls calls;
};

// Every read of the file hands out its first 100 bytes, then fails (last
// -1) or ends (last 0).
IniFile::ReadCalls stopAfter100(ssize_t last) {
    // The counter is shared by both calls; open resets it, so every new read of the file is again
    // cut at 100 bytes.
    const auto given = std::make_shared<std::size_t>(0);
    return {[given](const char* p, int flags) {
                *given = 0;
                return ::open(p, flags);
            },
            [given, last](int fd, void* buf, std::size_t n) -> ssize_t {
                // Past 100 bytes the read either fails with EIO (last = -1) or reports end of file
                // early (last = 0).
                if (*given >= 100) {
                    if (last < 0) errno = EIO;
                    return last;
                }
                // Caps each read so the running total never goes past 100 bytes.
                const auto r = ::read(fd, buf, std::min<std::size_t>(n, 100 - *given));
                if (r > 0) *given += static_cast<std::size_t>(r);
                return r;
            }};
}

// The three faults: open refused with EACCES, an I/O error part-way, and an end of file that
// arrives before the file's real end.
std::vector<ReadFault> readFaults() {
    return {
        {"unreadable file",
         {[](const char*, int) {
              errno = EACCES;
              return -1;
          },
          ::read}},
        {"I/O error half-way", stopAfter100(-1)},
        {"read that stops early", stopAfter100(0)},
    };
}

// For each fault, with and without hold, the read falls back to the default, the failure names the
// path and is handed out once, and the write throws with that same text.
TEST(IniFile, AFileThatWasNotReadWholeIsNeverWrittenOver) {
    for (const auto& fault : readFaults()) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(fault.what) + (held ? ", held writes" : ""));
            TempDir dir;
            const auto path = dir / "cdu.ini";
            writeFile(path, learnersFile());
            IniFile ini(path.string());
            ini.setReadCalls(fault.calls);
            EXPECT_EQ(ini.read("ownMSI", "MSI", "d"), "d");
            const auto failure = ini.takeReadFailure();
            ASSERT_TRUE(failure.has_value());
            EXPECT_NE(failure->find(path.string()), std::string::npos) << *failure;
            EXPECT_FALSE(ini.takeReadFailure()) << "a failure is handed out once";
            if (held) ini.hold();
            try {
                ini.write("Safety", "prio", "routine");
                ADD_FAILURE() << "the write went through";
            } catch (const FileError& e) {
                EXPECT_EQ(e.what(), *failure) << "the write fails with the same text";
            }
            if (held) {
                EXPECT_NO_THROW(ini.release());
            }
            // The file on disk is byte for byte the learner's file, so nothing read only in part
            // was written back.
            EXPECT_EQ(readFile(path), learnersFile());

            // Once the file can be read again, everything is there.
            ini.setReadCalls({[](const char* p, int flags) { return ::open(p, flags); }, ::read});
            // With working calls the write reads the file again in full, so entries both before
            // and after the write are present.
            ini.write("Safety", "prio", "routine");
            EXPECT_EQ(ini.read("CallV", "MO59", ""), "memory 59");
            EXPECT_EQ(ini.read("ownMSI", "MSI", ""), "211271430");
        }
    }
}

// The file is grown to just over 10u << 20 = 10,485,760 bytes.
TEST(IniFile, AFileTooLargeIsRefusedNotReadAndKept) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    std::string big = "[A]\r\nk=1\r\n[Junk]\r\n";
    while (big.size() <= 10u << 20)
        big += "line=" + std::string(90, 'x') + "\r\n";
    writeFile(path, big);
    IniFile ini(path.string());
    EXPECT_EQ(ini.read("A", "k", "d"), "d");
    const auto failure = ini.takeReadFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(path.string()), std::string::npos) << *failure;
    // The refused file must not be replaced either; its size stays as written.
    EXPECT_THROW(ini.write("A", "k", "2"), FileError);
    EXPECT_EQ(std::filesystem::file_size(path), big.size());
}

// Filling the file to 16 bytes short of kMaxFileSize lets one write reach the limit exactly and a
// write one character longer pass it.
TEST(IniFile, TheWriterNeverPassesTheLimitItsReaderKeeps) {
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "write-behind" : "written at once");
        TempDir dir;
        const auto path = dir / "cdu.ini";
        // "[A]\r\nk=1\r\n[Junk]\r\n" and filler lines up to 16 bytes short of
        // the limit; "[A]" then takes "v=" + 12 characters + CR LF exactly.
        std::string text = "[A]\r\nk=1\r\n[Junk]\r\n";
        // Each filler line is 5 + 93 + 2 = 100 bytes; lines are added while another still fits
        // below kMaxFileSize - 16.
        while (text.size() + 100 <= IniFile::kMaxFileSize - 16)
            text += "line=" + std::string(93, 'x') + "\r\n";
        // A comment line of semicolons, with its 2 bytes of CR LF counted, pads the text to
        // exactly kMaxFileSize - 16.
        text += std::string(IniFile::kMaxFileSize - 16 - text.size() - 2, ';') + "\r\n";
        ASSERT_EQ(text.size(), IniFile::kMaxFileSize - 16);
        writeFile(path, text);
        IniFile ini(path.string());
        ini.setWriteBehind(behind);
        // "v=" + 12 characters + CR LF is 16 bytes, so the file reaches exactly kMaxFileSize.
        ini.write("A", "v", "0123456789ab");
        ini.flush();
        EXPECT_EQ(std::filesystem::file_size(path), IniFile::kMaxFileSize) << "up to the limit";
        const std::string full = readFile(path);
        try {
            // One more character gives 17 bytes, one past the limit, so the write must be refused
            // with a message naming the path and "1 MB".
            ini.write("A", "v", "0123456789abc");
            ADD_FAILURE() << "a file past the limit was written";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("1 MB"), std::string::npos) << e.what();
        }
        ini.flush();
        EXPECT_EQ(readFile(path), full) << "the file stays as it was";
        EXPECT_EQ(ini.read("A", "v", ""), "0123456789ab") << "the refused write is not kept";
        // The next start reads it whole.
        IniFile next(path.string());
        // A file of exactly kMaxFileSize bytes is read whole, with no read failure.
        EXPECT_EQ(next.read("A", "k", ""), "1");
        EXPECT_FALSE(next.takeReadFailure());
    }
}

// The first StateFileLock holds the file; a second program sees it held elsewhere and is put
// read-only.
TEST(IniFile, ASecondProgramOnTheStateFileWritesNothing) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[MSIMEM]\r\nMSI1=211271430\r\n");
    auto first = std::make_unique<StateFileLock>(path.string());
    EXPECT_TRUE(first->held());
    IniFile firstIni(path.string());

    // A second program (a stopped first window, the simulator) on the same file.
    StateFileLock second(path.string());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldElsewhere());
    IniFile secondIni(path.string());
    secondIni.setReadOnly(second.heldElsewhere());

    firstIni.write("MSIMEM", "MSI2", "244123456");
    // The read-only writer keeps this value in memory only; the first program's next write shows
    // it never reached the file.
    secondIni.write("MSIMEM", "MSI3", "999999999");
    EXPECT_EQ(secondIni.read("MSIMEM", "MSI3", ""), "999999999") << "its own work reads back";
    firstIni.write("MSIMEM", "MSI4", "211000000");
    EXPECT_EQ(readFile(path), "[MSIMEM]\r\nMSI1=211271430\r\nMSI2=244123456\r\n"
                              "MSI4=211000000\r\n")
        << "the first program's memories all stay";

    // The lock goes with the first program, however it ends.
    first.reset();
    // Destroying the first lock frees the file, so a new lock is held at once.
    EXPECT_TRUE(StateFileLock(path.string()).held());
}

// Writing through a symbolic link must replace the target's contents and leave the link in place.
TEST(IniFile, AStateFileThatIsALinkStaysALink) {
    TempDir dir;
    std::filesystem::create_directory(dir / "elsewhere");
    writeFile(dir / "elsewhere" / "real.ini", "[A]\r\nk=1\r\n");
    std::filesystem::create_symlink("elsewhere/real.ini", dir / "cdu.ini");
    IniFile ini((dir / "cdu.ini").string());
    ini.write("A", "k", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "cdu.ini"));
    EXPECT_EQ(readFile(dir / "elsewhere" / "real.ini"), "[A]\r\nk=2\r\n");
    EXPECT_EQ(ini.read("A", "k", ""), "2");
    // The replacement happened beside the target, and left nothing behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "elsewhere"))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

// Only unlocked copies named "." + file name + "-" + six characters count as stale; a locked copy,
// a seven-character suffix, another file's copy and unrelated files stay.
TEST(IniFile, StaleTemporaryCopiesAreRemovedLiveOnesAndOthersKept) {
    TempDir dir;
    const auto path = dir / "cdu.ini";
    writeFile(path, "[A]\r\nk=1\r\n");
    for (const char* name : {".cdu.ini-a1B2c3", ".cdu.ini-ZZZZZZ", ".cdu.ini-live00",
                             ".cdu.ini-toolong", ".other.ini-a1B2c3", "notes.txt"})
        writeFile(dir / name, "[A]\r\nk=0\r\n");
    // A writer at work holds its copy locked.
    const int live = ::open((dir / ".cdu.ini-live00").c_str(), O_RDONLY);
    // An exclusive flock on the copy stands for a writer still at work on it.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    // A temporary IniFile on the path is enough to run the cleanup.
    IniFile(path.string()).removeStaleTemporaries();
    ::close(live);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".cdu.ini-live00", ".cdu.ini-toolong",
                                              ".other.ini-a1B2c3", "cdu.ini", "notes.txt"}));
}

} // namespace
} // namespace brelvox
