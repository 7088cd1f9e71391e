#pragma once
// The one way the program opens a file it only reads: without blocking (a
// pipe put in place of a file cannot hang the window), only a regular file
// (a device such as /dev/zero cannot fill the memory), and its size checked
// against the reader's own limit before a byte is read. A file that is
// refused is said in one message of one form, and its reader writes nothing
// over it.
//
// Plain C++ and header only, so that every target takes it in: the
// controller core, the question module (which links nothing of the
// program), the windows. Texts are UTF-8; the core converts them to its
// Windows-1252.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace brelvox {

// The system's reason for an error number: the common ones in German, the
// language of every other word of the program; the rest as the system
// words them.
inline std::string germanSystemReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "kein Platz mehr auf dem Datenträger";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EIO:
        return "Ein-/Ausgabefehler";
    case ENOENT:
        return "nicht gefunden";
    default:
        return std::strerror(error);
    }
}

// A limit in the words of a message: "1 MB", "64 KB", "1000 Bytes".
inline std::string sizeInWords(std::uint64_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " Bytes";
}

// The message for a file that could not be read or was refused.
inline std::string unreadableFileText(std::string_view path, std::string_view reason) {
    std::string text = "Die Datei \"";
    text += path;
    text += "\" kann nicht gelesen werden: ";
    text += reason;
    text += '.';
    return text;
}

struct FileText {
    enum class Status {
        Read,    // text holds the whole file
        Missing, // there is no such file (an empty reason)
        Refused, // not read: reason says why
    };
    Status status = Status::Missing;
    std::string text;
    std::string reason;  // German, UTF-8, without the file's name
    struct stat info {}; // of the opened file, when it was opened

    bool ok() const { return status == Status::Read; }
    bool refused() const { return status == Status::Refused; }
    // The one message for a refused file, naming it; empty otherwise.
    std::string message(std::string_view path) const {
        return refused() ? unreadableFileText(path, reason) : std::string();
    }
};

// The two system calls the routine makes; a test may put in failing ones.
struct FileReadCalls {
    std::function<int(const char* path, int flags)> open;
    std::function<ssize_t(int fd, void* buffer, std::size_t size)> read;
};

// Opens path for reading: a descriptor the caller closes, when it is a
// regular file of at most limit bytes; -1 otherwise, with out saying why
// (Missing or Refused). fstat is called on the opened file, so what is
// checked is what will be read.
inline int openFileSafely(const std::string& path, std::uint64_t limit, FileText& out,
                          const FileReadCalls& calls = {}) {
    const auto refuse = [&](std::string reason) {
        out.status = FileText::Status::Refused;
        out.reason = std::move(reason);
        return -1;
    };
    out = FileText{};
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = calls.open ? calls.open(path.c_str(), flags) : ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return -1; // Missing
        return refuse(germanSystemReason(errno));
    }
    struct stat st {};
    const int statError = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > limit) {
        ::close(fd);
        if (statError != 0) return refuse(germanSystemReason(statError));
        if (!S_ISREG(st.st_mode)) return refuse("keine gewöhnliche Datei");
        return refuse("sie ist größer als " + sizeInWords(limit));
    }
    out.info = st;
    return fd;
}

// The whole file at path, when it is a regular file of at most limit bytes
// that reads whole. A file that grows past the limit while it is read is
// refused too.
inline FileText readFileSafely(const std::string& path, std::uint64_t limit,
                               const FileReadCalls& calls = {}) {
    FileText out;
    const int fd = openFileSafely(path, limit, out, calls);
    if (fd < 0) return out;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer{fd};
    const auto refuse = [&](std::string reason) {
        out.status = FileText::Status::Refused;
        out.text.clear();
        out.reason = std::move(reason);
        return out;
    };
    const auto size = static_cast<std::uint64_t>(out.info.st_size);
    out.text.reserve(static_cast<std::size_t>(size));
    char chunk[65536];
    for (;;) {
        const auto n =
            calls.read ? calls.read(fd, chunk, sizeof chunk) : ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(germanSystemReason(errno));
        if (n == 0) break;
        out.text.append(chunk, static_cast<std::size_t>(n));
        if (out.text.size() > limit) return refuse("sie ist größer als " + sizeInWords(limit));
    }
    if (out.text.size() < size)
        return refuse("nur " + std::to_string(out.text.size()) + " von " + std::to_string(size) +
                      " Bytes gelesen");
    out.status = FileText::Status::Read;
    return out;
}

} // namespace brelvox
