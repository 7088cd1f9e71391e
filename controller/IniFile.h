#pragma once
// An INI file with the rules of Windows private-profile files: section and
// key names match without regard to case, values are read back trimmed, a
// default is returned without its trailing blanks, and a value written with
// leading blanks loses them. The file is also the learner's data, so a write
// replaces it atomically and keeps every other line (unknown sections, keys,
// comments, order) as it was, and a file that could not be read whole is
// never written over.
#include "SafeFile.h"
#include "StateFileWriter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

namespace brelvox {

class IniFile {
public:
    static constexpr std::size_t kMaxValue = 80; // longest value a read returns
    // Far above what months of use write; a larger file is refused rather
    // than read and rewritten at every key, and a write that would make the
    // file larger is refused too, so that the writer never leaves a file its
    // own reader turns away.
    static constexpr std::uint64_t kMaxFileSize = 1u << 20;

    explicit IniFile(std::string path);
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) = delete;

    const std::string& path() const { return path_; }
    bool exists() const;

    // The value of Key in Section, trimmed and cut to kMaxValue; Default
    // (without trailing blanks) when the key, the section or the whole file
    // is missing or cannot be read. An existing empty entry reads as empty.
    std::string read(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const;

    // The raw trimmed value, or nothing when absent (no cut, no default).
    std::optional<std::string> find(std::string_view section, std::string_view key) const;

    // Writes Key=Value into Section (both created when missing). Throws
    // FileError naming the file when the file or its directory is
    // write-protected, the system refuses the write, or the file exists but
    // could not be read whole (then with the text of takeReadFailure()), or
    // would grow past kMaxFileSize (then nothing of the hold is kept). A
    // state file that is a symbolic link is written at its target.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // Holds writes back until the matching release(): the file is then
    // replaced once with all of them. Reads see held writes at once. A write
    // to a protected file still fails at the write. Holds nest.
    void hold();
    void release();

    // Write-behind: every replacement of the file is handed to a thread of
    // its own, so a write costs the caller no trip to the disk. Reads see
    // the writes at once; the file follows within milliseconds, still
    // replaced whole. Protection is still seen at the write; any other
    // failure of the replacement comes from takeWriteFailure() or flush(),
    // and the next write tries again with every line. Switching it off,
    // like the destructor, waits for what was handed over.
    void setWriteBehind(bool on);
    bool writeBehind() const { return writer_ != nullptr; }
    // Waits until everything handed over is in the file; throws FileError
    // when the last replacement failed.
    void flush();
    // The text of a failed write-behind replacement, once.
    std::optional<std::string> takeWriteFailure();

    // A program that may not write the file (another one holds it, see
    // StateFileLock) still works on it: its writes are read back in this
    // run, but never reach the file, and the file is no longer read anew.
    void setReadOnly(bool on) { readOnly_ = on; }
    bool readOnly() const { return readOnly_; }

    // Lines of the file as they stand (without line ends); empty when missing.
    std::vector<std::string> lines() const;

    // The text of a failed read (the file exists but could not be read
    // whole, or is too large), naming the file. Each failure is handed out
    // once; after the file has been read again, or is gone, a new failure
    // counts anew.
    std::optional<std::string> takeReadFailure();
    // The text of the read failure that stands (as of the last read); empty
    // while the file reads.
    const std::string& standingReadFailure() const { return readFailure_; }

    // Removes the temporary copies of a write that died between making the
    // copy and renaming it over the file. A copy still being written is kept.
    void removeStaleTemporaries() const;

    // The two system calls the reader makes; a test puts in failing ones to
    // see what an unreadable file or an I/O error half-way through does.
    using ReadCalls = FileReadCalls;
    void setReadCalls(ReadCalls calls);
    // The flush to the disk of a replacement (fdatasync), for the same reason.
    void setSyncCall(std::function<int(int fd)> sync) { sync_ = std::move(sync); }

private:
    struct Section {
        std::size_t header = 0;  // line index of "[name]"
        std::size_t lastKey = 0; // line index of its last entry (header when none)
        std::unordered_map<std::string, std::size_t> keys; // folded key -> line
    };

    // Brings the cached copy up to date with the file on disk; false when
    // the file does not exist or cannot be read (then readFailure_ says why).
    bool refresh() const;
    bool failRead(const std::string& why) const;
    void reindex() const;
    void store(const std::vector<std::string>& newLines);
    void checkWritable() const;
    bool writesPending() const;
    // Takes in what the writer finished; a failure of the last replacement
    // waits in pendingFailure_ until taken.
    void settleWrites() const;

    // True when the line of Key in Section already reads entry.
    bool holdsEntry(std::string_view section, std::string_view key, const std::string& entry) const;
    // A held write: Key=Value into the lines, the index kept.
    void writeHeld(std::string_view section, std::string_view key, const std::string& entry);

    std::string path_;
    ReadCalls io_;
    std::function<int(int fd)> sync_;
    mutable bool loaded_ = false;
    int holds_ = 0;
    bool dirty_ = false;        // held writes not yet in the file
    bool writableSeen_ = false; // in this hold, the file was seen writable
    mutable FileStamp stamp_;
    mutable std::vector<std::string> lines_;
    mutable std::unordered_map<std::string, Section> sections_; // folded name -> first section
    mutable std::string readFailure_;                           // empty while the file reads
    mutable bool readFailureTaken_ = false;
    std::unique_ptr<StateFileWriter> writer_; // write-behind, when on
    bool readOnly_ = false;
    mutable bool detached_ = false;      // read-only, and written to in memory
    mutable bool unwritten_ = false;     // the last replacement failed
    mutable std::string pendingFailure_; // its text, until taken
};

} // namespace brelvox
