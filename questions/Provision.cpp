/*
 * Unpacks the catalogue's table and memo, and the choice table when present, from a zip archive
 * with libzip into a new private directory under a temp root. Sizes, names, file types and each
 * entry's end-of-data check are verified on the way. Every failure inside provisionCatalogue is
 * thrown, caught once at its end, the half-built directory removed and the reason stored as the
 * result's error text. ExtractedCatalogue owns the directory: a move hands it over and remove
 * deletes it. removeLeftoverCatalogues deletes such directories left by processes that have
 * exited, telling them apart by the process id in the name.
 */
#include "Provision.h"

#include "Catalogue.h"

#include <QDir>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace quenlit {
namespace {

// Thrown by the helpers here and caught only in provisionCatalogue, which turns it into the
// result's error text.
struct Failure {
    std::string why;
};

// Refuses every name that could leave the extraction directory or that is
// not a plain file name: separators of either kind, ".", "..", drive
// letters, control characters.
bool plainFileName(const std::string& name) {
    // "a/b", "a\b", "C:x", "." and ".." are refused, while a name such as "table.dat" passes.
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

// Letter case is ignored, so an entry whose name differs from the expected one only in case still
// matches.
bool sameName(const std::string& a, const char* b) {
    return QString::fromUtf8(a.c_str()).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

class Archive {
public:
    Archive(const std::filesystem::path& path, const ProvisionLimits& limits) {
        // Non-blocking, so a FIFO in place of the archive cannot hang us;
        // only a regular file of sane size is read.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) throw Failure{"the archive cannot be opened"};
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<std::uint64_t>(st.st_size) > limits.maxArchiveSize) {
            ::close(fd);
            throw Failure{"the archive is not a regular file of acceptable size"};
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        int error = 0;
        // ZIP_CHECKCONS asks libzip for extra consistency checks while opening. On success libzip
        // holds the descriptor; on failure it is still ours, hence the close below.
        zip_ = zip_fdopen(fd, ZIP_CHECKCONS, &error);
        if (!zip_) {
            ::close(fd);
            throw Failure{"the archive reader failed (error " + std::to_string(error) + ")"};
        }
    }
    // Discarding closes the archive without writing anything back.
    ~Archive() { zip_discard(zip_); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    zip_t* get() const { return zip_; }

private:
    zip_t* zip_ = nullptr;
};

std::string readEntry(zip_t* za, zip_uint64_t index, const zip_stat_t& st, const QString& password,
                      const ProvisionLimits& limits) {
    const std::string name = st.name;
    // The size must be known and within the limit before reading, which also bounds the reserve
    // below.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > limits.maxEntrySize)
        throw Failure{name + " is too large"};
    QByteArray pw = password.toUtf8();
    zip_file_t* file =
        zip_fopen_index_encrypted(za, index, 0, pw.isEmpty() ? nullptr : pw.constData());
    // The UTF-8 copy of the password is overwritten once the entry is open.
    pw.fill('\0');
    if (!file) throw Failure{name + " cannot be opened: " + zip_error_strerror(zip_get_error(za))};
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.size));
    std::array<char, 64 * 1024> buffer{};
    // To the very end: the check of the data (CRC or authentication code)
    // happens only there, and a wrong password that passed the header check
    // yields garbage until then.
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            const std::string why = zip_error_strerror(zip_file_get_error(file));
            zip_fclose(file);
            throw Failure{name + " cannot be read: " + why};
        }
        if (n == 0) break;
        // Stops as soon as the data outgrows the directory entry, so memory never exceeds st.size.
        if (bytes.size() + static_cast<std::uint64_t>(n) > st.size) {
            zip_fclose(file);
            throw Failure{name + " is longer than its directory entry says"};
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
    // A nonzero result from zip_fclose means the end-of-data check failed.
    if (zip_fclose(file) != 0) throw Failure{name + " failed its check"};
    if (bytes.size() != st.size) throw Failure{name + " is shorter than its directory entry says"};
    return bytes;
}

void writeNewFile(const std::filesystem::path& path, const std::string& bytes) {
    // O_EXCL with O_NOFOLLOW fails when anything, a link included, already exists at the path;
    // mode 0600 leaves the file to its owner.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw Failure{path.filename().string() + " cannot be created"};
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a zero or any other error ends the copy.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            throw Failure{path.filename().string() + " cannot be written"};
        }
        done += static_cast<std::size_t>(n);
    }
    // A failing close counts, since a write error can first be reported there.
    if (::close(fd) != 0) throw Failure{path.filename().string() + " cannot be written"};
}

} // namespace

// Null, empty and PATH_MAX-long input are refused, and strnlen never reads past PATH_MAX bytes.
// Trailing slashes are cut but a lone "/" stays: "/opt/x//" becomes "/opt/x". The result must
// exist and be a directory.
std::optional<QString> programDirFrom(const char* raw) {
    if (!raw) return std::nullopt;
    const std::size_t length = ::strnlen(raw, PATH_MAX);
    if (length == 0 || length >= PATH_MAX) return std::nullopt;
    QString dir = QString::fromUtf8(raw, static_cast<qsizetype>(length));
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    const QFileInfo info(dir);
    if (!info.exists() || !info.isDir()) return std::nullopt;
    return dir;
}

// The source's path is cleared so that only one object ever removes the directory.
ExtractedCatalogue::ExtractedCatalogue(ExtractedCatalogue&& other) noexcept
    : directory_(std::move(other.directory_)), error_(std::move(other.error_)) {
    other.directory_.clear();
}

ExtractedCatalogue& ExtractedCatalogue::operator=(ExtractedCatalogue&& other) noexcept {
    if (this != &other) {
        // The directory this object already owns is deleted before it takes over the other's.
        remove();
        directory_ = std::move(other.directory_);
        error_ = std::move(other.error_);
        other.directory_.clear();
    }
    return *this;
}

// Errors of remove_all are ignored, and the path is cleared either way.
void ExtractedCatalogue::remove() {
    if (directory_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(directory_, ec);
    directory_.clear();
}

void removeLeftoverCatalogues(const std::filesystem::path& tempRoot) {
    std::error_code ec;
    // Iteration stops at the first error, which includes a missing tempRoot.
    for (std::filesystem::directory_iterator it(tempRoot, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "quenlit-<process id>-" and the six characters of mkdtemp.
        static constexpr std::string_view kPrefix = "quenlit-";
        if (name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        // For "quenlit-4711-abc123" the dash is at 12, the digits are "4711" and the length is 19
        // = 12 + 7. The digits must number 1 to 9, so stol cannot overflow.
        const auto dash = name.find('-', kPrefix.size());
        if (dash == std::string::npos || dash == kPrefix.size() || dash > kPrefix.size() + 9 ||
            name.size() != dash + 7)
            continue;
        const std::string digits = name.substr(kPrefix.size(), dash - kPrefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const auto pid = static_cast<pid_t>(std::stol(digits));
        // Still running, or someone else's: left alone.
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        // lstat does not follow a link of that name; only a real directory owned by the effective
        // user is removed.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        std::error_code removeError;
        std::filesystem::remove_all(it->path(), removeError);
    }
}

ExtractedCatalogue provisionCatalogue(const std::filesystem::path& archivePath,
                                      const QString& password,
                                      const std::filesystem::path& tempRoot,
                                      const ProvisionLimits& limits) {
    ExtractedCatalogue out;
    try {
        Archive archive(archivePath, limits);
        zip_t* za = archive.get();
        const zip_int64_t count = zip_get_num_entries(za, 0);
        if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries)
            throw Failure{"the archive has too many entries"};

        std::optional<zip_uint64_t> table, memo, choices;
        for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
                throw Failure{"an entry of the archive cannot be read"};
            const std::string name = st.name;
            if (!plainFileName(name))
                throw Failure{"the archive holds an entry with a path: " + name};
            zip_uint8_t opsys = 0;
            zip_uint32_t attributes = 0;
            if (zip_file_get_external_attributes(za, i, 0, &opsys, &attributes) != 0)
                throw Failure{"the attributes of " + name + " cannot be read"};
            // For archives made on Unix the upper 16 bits of the external attributes hold the file
            // mode. A type of 0 means none was recorded and is accepted.
            const auto type = (attributes >> 16) & S_IFMT;
            if (opsys == ZIP_OPSYS_UNIX && type != 0 && type != S_IFREG)
                throw Failure{"the archive holds a link or special file: " + name};
            auto* slot = sameName(name, kTableName)         ? &table
                         : sameName(name, kMemoName)        ? &memo
                         : sameName(name, kChoiceTableName) ? &choices
                                                            : nullptr;
            if (!slot) continue; // not ours: it stays in the archive
            // A second entry for the same slot, also one differing only in case, fails the whole
            // provision.
            if (*slot) throw Failure{"the archive holds " + name + " twice"};
            *slot = i;
        }
        if (!table || !memo) throw Failure{"the archive lacks the table or its memo file"};

        // The process in the name tells a later run whether this one is gone.
        std::string dir =
            (tempRoot / ("quenlit-" + std::to_string(::getpid()) + "-XXXXXX")).string();
        if (!::mkdtemp(dir.data())) throw Failure{"no private directory for the catalogue"};
        // Recorded before any file is written, so a later failure removes the directory too.
        out.directory_ = dir;
        // The answer choices are optional: an older archive still serves the
        // free-text sheets, and the window offers no multiple-choice sheet.
        std::vector<std::pair<zip_uint64_t, const char*>> wanted = {{*table, kTableName},
                                                                    {*memo, kMemoName}};
        if (choices) wanted.emplace_back(*choices, kChoiceTableName);
        for (const auto& [index, target] : wanted) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(za, index, 0, &st) != 0)
                throw Failure{"an entry of the archive cannot be read"};
            // Each file is written under the fixed target name, not the archive's spelling of it.
            writeNewFile(out.directory_ / target, readEntry(za, index, st, password, limits));
        }
    } catch (const Failure& f) {
        out.remove();
        out.error_ = f.why;
    } catch (const std::exception& e) {
        out.remove();
        out.error_ = e.what();
    }
    return out;
}

} // namespace quenlit
