#include "IniFile.h"

#include "Errors.h"
#include "Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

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

[[noreturn]] void failWrite(const std::string& path, const std::string& why) {
    throw FileError("Die Datei \"" + path + "\" kann nicht geschrieben werden: " + why);
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::optional<IniFile::Stamp> IniFile::stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    Stamp s;
    s.dev = static_cast<std::uint64_t>(st.st_dev);
    s.ino = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

bool IniFile::exists() const {
    return stampOf(path_).has_value();
}

bool IniFile::refresh() const {
    if (dirty_) return true; // the held writes are the newest state
    const auto now = stampOf(path_);
    if (!now) {
        loaded_ = false;
        lines_.clear();
        sections_.clear();
        return false;
    }
    if (loaded_ && *now == stamp_) return true;

    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        loaded_ = false;
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    lines_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
    stamp_ = *now;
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
    const std::string stored =
        (!value.empty() && value.front() == ' ') ? StripLeft(value) : std::string(value);
    const std::string entry = std::string(trim(key)) + "=" + stored;

    refresh();
    if (holds_ > 0) {
        checkWritable();
        loaded_ = true;
        dirty_ = true;
        // Replacing an entry changes no line numbers: no new index needed.
        if (applyWrite(lines_, section, key, entry)) reindex();
        return;
    }
    std::vector<std::string> next = lines_;
    applyWrite(next, section, key, entry);
    store(next);
}

bool IniFile::applyWrite(std::vector<std::string>& target, std::string_view section,
                         std::string_view key, const std::string& entry) const {
    const auto s = sections_.find(fold(trim(section)));
    if (s == sections_.end()) {
        target.push_back("[" + std::string(trim(section)) + "]");
        target.push_back(entry);
        return true;
    }
    if (const auto k = s->second.keys.find(fold(trim(key))); k != s->second.keys.end()) {
        target[k->second] = entry;
        return false;
    }
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(s->second.lastKey + 1), entry);
    return true;
}

void IniFile::hold() {
    ++holds_;
}

void IniFile::release() {
    if (holds_ == 0 || --holds_ > 0 || !dirty_) return;
    dirty_ = false;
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
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        failWrite(path_, "schreibgeschützt");
    struct stat dst {};
    if (::stat(directoryOf(path_).c_str(), &dst) != 0) failWrite(path_, std::strerror(errno));
    if ((dst.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        failWrite(path_, "Verzeichnis schreibgeschützt");
}

void IniFile::store(const std::vector<std::string>& newLines) {
    const std::string dir = directoryOf(path_);
    checkWritable();
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(path_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode = 0666 & ~[] {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            return mask;
        }();
    }

    std::string text;
    for (const auto& line : newLines) {
        text += line;
        text += "\r\n";
    }

    // Write beside the file and rename over it: a crash or a full disk leaves
    // the old file or the new one, never half of one.
    std::string tmp = dir + "/.cdu-XXXXXX";
    if (const auto slash = path_.rfind('/'); slash != std::string::npos)
        tmp = dir + "/." + path_.substr(slash + 1) + "-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) failWrite(path_, std::strerror(errno));
    const auto cleanupAndFail = [&](const char* why) {
        const std::string reason = why;
        ::close(fd);
        ::unlink(tmp.c_str());
        failWrite(path_, reason);
    };
    std::size_t done = 0;
    while (done < text.size()) {
        const auto n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            cleanupAndFail(std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0) cleanupAndFail(std::strerror(errno));
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        failWrite(path_, std::strerror(errno));
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(tmp.c_str());
        failWrite(path_, reason);
    }

    lines_ = newLines;
    reindex();
    if (const auto now = stampOf(path_)) {
        stamp_ = *now;
        loaded_ = true;
    } else {
        loaded_ = false;
    }
}

} // namespace brelvox
