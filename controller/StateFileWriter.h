#pragma once
// Where writing the state file meets the platform. A replacement writes the
// new text beside the file, flushes it to the disk and renames it over the
// file; write-behind does that away from the event that wrote. The desktop
// program hands replacements to a thread of their own
// (StateFileWriterThread.cpp); the web build has no threads and replaces the
// file at once (StateFileWriterWeb.cpp). IniFile decides what to write and
// when; this decides only how it reaches the disk.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace brelvox {

// What identifies one version of a file on the disk.
struct FileStamp {
    std::uint64_t dev = 0, ino = 0, size = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
    static FileStamp of(const struct stat& st);
};

// One replacement of the file: where it goes and what it holds.
struct FileReplacement {
    std::string path; // named in errors
    std::string target, dir;
    mode_t mode = 0644;
    std::string text;
    std::function<int(int fd)> sync; // fdatasync when empty
};

// The temporary copy of a write is "." + the file's name + "-" + six
// characters of mkstemp.
std::string temporaryPrefix(const std::string& target);

// Throws FileError: path "kann nicht geschrieben werden: " why.
[[noreturn]] void failWrite(const std::string& path, const std::string& why);

// Replaces the file now: a crash or a full disk leaves the old file or the
// new one, never half of one. Throws FileError naming r.path.
void replaceFile(const FileReplacement& r);

// Write-behind: replacements handed over reach the disk without the caller
// waiting for them. Only the newest replacement matters.
class StateFileWriter {
public:
    virtual ~StateFileWriter() = default;
    virtual void handOver(FileReplacement r) = 0;
    // Nothing waiting and nothing being written.
    virtual bool idle() = 0;
    virtual void waitIdle() = 0;
    // What the replacements finished since the last call left: the stamp of
    // the file the newest successful one wrote, and the failure of the last.
    struct Outcome {
        std::optional<FileStamp> written;
        std::string failure;
    };
    virtual Outcome take() = 0;
};

// One replacement as a write-behind writer reports it: the new file's stamp,
// or the text of the failure.
StateFileWriter::Outcome replaceAndStamp(const FileReplacement& r);

// The platform's write-behind writer.
std::unique_ptr<StateFileWriter> makeStateFileWriter();

} // namespace brelvox
