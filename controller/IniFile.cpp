#include "IniFile.h"

#include "Errors.h"
#include "StateFileWriter.h"
#include "Text.h"

#include "SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brelvox {
namespace {

std::string fold(std::string_view s) {
    std::string out(s);
    for (auto& ch : out) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            ch = static_cast<char>(b - 32);
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// "[name]" -> name; nothing for other lines.
std::optional<std::string_view> headerName(std::string_view line) {
    const auto t = trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    auto inner = t.substr(1);
    const auto close = inner.find(']');
    if (close != std::string_view::npos) inner = inner.substr(0, close);
    return trim(inner);
}

// "key=value" -> key; nothing for comments and lines without '='.
std::optional<std::string_view> keyName(std::string_view line) {
    const auto t = trim(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return trim(line.substr(0, eq));
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Where a write really goes: a state file that is a symbolic link is
// replaced at the link's target, so that the link stays a link.
std::string writeTarget(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string link(PATH_MAX, '\0');
        const auto n = ::readlink(p.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return p;
        link.resize(static_cast<std::size_t>(n));
        p = link.front() == '/' ? link : directoryOf(p) + "/" + link;
    }
    return p; // a loop of links: the write fails on it
}

bool isTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

} // namespace

IniFile::IniFile(std::string path)
    : path_(std::move(path)), io_{[](const char* p, int flags) { return ::open(p, flags); },
                                  ::read} {}

std::optional<std::string> IniFile::takeReadFailure() {
    if (readFailure_.empty() || readFailureTaken_) return std::nullopt;
    readFailureTaken_ = true;
    return readFailure_;
}

void IniFile::removeStaleTemporaries() const {
    const std::string target = writeTarget(path_);
    const std::string prefix = temporaryPrefix(target);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directoryOf(target).c_str()),
                                                  &::closedir);
    if (!dir) return;
    const int dirFd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, prefix)) continue;
        const int fd =
            ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // Only our own plain files; a writer at work holds its copy locked.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name.c_str(), 0);
        ::close(fd);
    }
}

void IniFile::setReadCalls(ReadCalls calls) {
    io_ = std::move(calls);
}

bool IniFile::exists() const {
    if (detached_ || writesPending() || (writer_ && unwritten_)) return true;
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0;
}

bool IniFile::failRead(const std::string& why) const {
    std::string text = fileErrorText(path_, "kann nicht gelesen werden: ");
    text += why;
    text += ". Sie bleibt unver\xE4ndert.";
    if (text != readFailure_) {
        readFailure_ = std::move(text);
        readFailureTaken_ = false;
    }
    // Nothing of a file that was not read whole may be taken for the file.
    loaded_ = false;
    lines_.clear();
    sections_.clear();
    return false;
}

bool IniFile::refresh() const {
    // The held writes are the newest state; so are the writes of a program
    // that may not write the file.
    if (dirty_ || detached_) return true;
    if (writer_) {
        // Handed-over lines are newer than the file until they are in it.
        if (!writer_->idle()) return true;
        settleWrites();
        if (unwritten_) return true;
    }
    struct stat before {};
    if (::stat(path_.c_str(), &before) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) return failRead(systemReason(errno));
        // A missing file is no failure: it reads as empty, a write creates it.
        readFailure_.clear();
        readFailureTaken_ = false;
        loaded_ = false;
        lines_.clear();
        sections_.clear();
        return false;
    }
    if (loaded_ && FileStamp::of(before) == stamp_) return true;

    const FileText file = readFileSafely(path_, kMaxFileSize, io_);
    if (!file.ok())
        return failRead(file.refused() ? utf8ToCp1252(file.reason) : systemReason(ENOENT));
    const std::string& text = file.text;
    const struct stat& st = file.info;
    readFailure_.clear();
    readFailureTaken_ = false;

    lines_.clear();
    // A line ends at CR LF, LF, or a CR on its own (as an old Mac editor
    // leaves it); the file is written back with CR LF.
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines_.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    stamp_ = FileStamp::of(st);
    loaded_ = true;
    reindex();
    return true;
}

void IniFile::reindex() const {
    sections_.clear();
    Section* current = nullptr;
    bool currentIsFirst = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = headerName(lines_[i])) {
            auto [it, inserted] = sections_.try_emplace(fold(*name));
            currentIsFirst = inserted;
            current = &it->second;
            if (inserted) {
                current->header = i;
                current->lastKey = i;
            }
            continue;
        }
        // A repeated section header is ignored for reading, as Windows does:
        // the first section of a name wins.
        if (!current || !currentIsFirst) continue;
        if (const auto key = keyName(lines_[i])) {
            current->keys.try_emplace(fold(*key), i);
            current->lastKey = i;
        }
    }
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    if (!refresh()) return std::nullopt;
    const auto s = sections_.find(fold(trim(section)));
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.keys.find(fold(trim(key)));
    if (k == s->second.keys.end()) return std::nullopt;
    const std::string& line = lines_[k->second];
    return std::string(trim(std::string_view(line).substr(line.find('=') + 1)));
}

std::string IniFile::read(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const {
    std::string value;
    if (auto found = find(section, key)) {
        value = std::move(*found);
    } else {
        while (!defaultValue.empty() && defaultValue.back() == ' ')
            defaultValue.remove_suffix(1);
        value = std::string(defaultValue);
    }
    if (value.size() > kMaxValue) value.resize(kMaxValue);
    return value;
}

std::vector<std::string> IniFile::lines() const {
    if (!refresh()) return {};
    return lines_;
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
    if (holds_ == 0) {
        // A write on its own is held and released at once: one way to the file.
        hold();
        try {
            write(section, key, value);
        } catch (...) {
            release();
            throw;
        }
        release();
        return;
    }
    const std::string stored =
        (!value.empty() && value.front() == ' ') ? StripLeft(value) : std::string(value);
    const std::string entry = std::string(trim(key)) + "=" + stored;

    refresh();
    // The file is there but was not read whole: writing it would lose
    // whatever was not read.
    if (!readFailure_.empty()) throw FileError(readFailure_);
    // Protection is seen at the write, once a hold: an event that logs a
    // call writes a hundred entries.
    if (!writableSeen_ && !readOnly_) {
        checkWritable();
        writableSeen_ = true;
    }
    // Most writes put back what the file already says (a key press stores
    // its whole state); replacing the file for them would cost a trip to the
    // disk each and change nothing.
    if (holdsEntry(section, key, entry)) return;
    loaded_ = true;
    dirty_ = true;
    writeHeld(section, key, entry);
}

bool IniFile::holdsEntry(std::string_view section, std::string_view key,
                         const std::string& entry) const {
    if (!loaded_) return false;
    const auto s = sections_.find(fold(trim(section)));
    if (s == sections_.end()) return false;
    const auto k = s->second.keys.find(fold(trim(key)));
    return k != s->second.keys.end() && lines_[k->second] == entry;
}

void IniFile::writeHeld(std::string_view section, std::string_view key, const std::string& entry) {
    const std::string sectionName = fold(trim(section));
    const std::string keyFolded = fold(trim(key));
    // The index is kept up to date line by line, rather than built anew at
    // each inserted entry, where the entry reads back under its own key (a
    // key with '=' in it does not).
    const auto readBack = keyName(entry);
    const bool plain = readBack && fold(*readBack) == keyFolded;
    const auto s = sections_.find(sectionName);
    if (s == sections_.end()) {
        lines_.push_back("[" + std::string(trim(section)) + "]");
        lines_.push_back(entry);
        const auto header = headerName(lines_[lines_.size() - 2]);
        if (!plain || !header || fold(*header) != sectionName) {
            reindex();
            return;
        }
        Section& added = sections_[sectionName];
        added.header = lines_.size() - 2;
        added.lastKey = lines_.size() - 1;
        added.keys.emplace(keyFolded, added.lastKey);
        return;
    }
    if (const auto k = s->second.keys.find(keyFolded); k != s->second.keys.end()) {
        lines_[k->second] = entry; // no line moves
        return;
    }
    const std::size_t at = s->second.lastKey + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
    if (!plain) {
        reindex();
        return;
    }
    for (auto& [name, sec] : sections_) {
        if (sec.header >= at) ++sec.header;
        if (sec.lastKey >= at) ++sec.lastKey;
        for (auto& [k, line] : sec.keys)
            if (line >= at) ++line;
    }
    s->second.keys.emplace(keyFolded, at);
    s->second.lastKey = at;
}

void IniFile::hold() {
    if (holds_ == 0) writableSeen_ = false;
    ++holds_;
}

void IniFile::release() {
    if (holds_ == 0 || --holds_ > 0 || !dirty_) return;
    dirty_ = false;
    if (readOnly_) {
        // Kept for this run only; the file stays the other program's.
        detached_ = true;
        return;
    }
    try {
        store(lines_);
    } catch (...) {
        // What could not be stored is dropped; the next read sees the file.
        loaded_ = false;
        throw;
    }
}

void IniFile::checkWritable() const {
    // Honour write protection ourselves: a program running with
    // administrator rights would otherwise replace a file the learner
    // protected on purpose.
    const std::string target = writeTarget(path_);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        failWrite(path_, "schreibgesch\xFCtzt");
    struct stat dst {};
    if (::stat(directoryOf(target).c_str(), &dst) != 0) failWrite(path_, systemReason(errno));
    if ((dst.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        failWrite(path_, "Verzeichnis schreibgesch\xFCtzt");
}

void IniFile::store(const std::vector<std::string>& newLines) {
    checkWritable();
    FileReplacement r;
    r.path = path_;
    r.target = writeTarget(path_);
    r.dir = directoryOf(r.target);
    r.sync = sync_;
    struct stat st {};
    if (::stat(r.target.c_str(), &st) == 0) {
        r.mode = st.st_mode & 07777;
    } else {
        r.mode = 0666 & ~[] {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            return mask;
        }();
    }
    for (const auto& line : newLines) {
        r.text += line;
        r.text += "\r\n";
    }
    // The writer keeps the reader's limit: a file the next start would
    // refuse is never written.
    if (r.text.size() > kMaxFileSize)
        failWrite(path_, utf8ToCp1252("sie würde größer als " + sizeInWords(kMaxFileSize)));

    if (writer_) {
        // The lines are the newest state from here on; the writer brings the
        // file after them.
        writer_->handOver(std::move(r));
        lines_ = newLines;
        reindex();
        loaded_ = true;
        return;
    }
    replaceFile(r);
    lines_ = newLines;
    reindex();
    if (::stat(path_.c_str(), &st) == 0) {
        stamp_ = FileStamp::of(st);
        loaded_ = true;
    } else {
        loaded_ = false;
    }
}

IniFile::~IniFile() {
    if (!writer_) return;
    try {
        setWriteBehind(false);
        // A replacement that failed is tried once more: nobody is left to
        // tell, but the lines may still get into the file.
        if (unwritten_ && loaded_) store(lines_);
    } catch (...) {
    }
}

IniFile::IniFile(IniFile&&) noexcept = default;

void IniFile::setWriteBehind(bool on) {
    if (on == bool(writer_)) return;
    if (on) {
        writer_ = makeStateFileWriter();
        return;
    }
    writer_->waitIdle();
    settleWrites();
    writer_.reset();
}

bool IniFile::writesPending() const {
    return writer_ && !writer_->idle();
}

void IniFile::settleWrites() const {
    if (!writer_) return;
    auto outcome = writer_->take();
    if (outcome.written) stamp_ = *outcome.written;
    if (!outcome.failure.empty()) {
        // The lines still hold what could not be written; the next write
        // tries them all again. Until then the file on disk is older than
        // them, and must not be read back over them.
        unwritten_ = true;
        pendingFailure_ = std::move(outcome.failure);
    } else if (outcome.written) {
        unwritten_ = false;
    }
}

std::optional<std::string> IniFile::takeWriteFailure() {
    settleWrites();
    if (pendingFailure_.empty()) return std::nullopt;
    return std::exchange(pendingFailure_, {});
}

void IniFile::flush() {
    if (!writer_) return;
    writer_->waitIdle();
    settleWrites();
    if (!pendingFailure_.empty()) throw FileError(std::exchange(pendingFailure_, {}));
}

} // namespace brelvox
