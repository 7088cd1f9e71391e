#include "StateFileWriter.h"

#include "Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brelvox {
namespace {

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Flushes a folder's entries (a rename in it) to the disk. Some file systems
// cannot; the rename has happened either way.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileStamp FileStamp::of(const struct stat& st) {
    FileStamp s;
    s.dev = static_cast<std::uint64_t>(st.st_dev);
    s.ino = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

std::string temporaryPrefix(const std::string& target) {
    return "." + baseNameOf(target) + "-";
}

[[noreturn]] void failWrite(const std::string& path, const std::string& why) {
    throw FileError(fileErrorText(path, "kann nicht geschrieben werden: " + why));
}

// Writes the text beside the file and renames it over the file: a crash or
// a full disk leaves the old file or the new one, never half of one. The
// copy stays locked while it is written, so the clean-up at start-up can
// tell it from one left behind. Throws FileError naming path.
void replaceFile(const FileReplacement& r) {
    std::string tmp = r.dir + "/" + temporaryPrefix(r.target) + "XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) failWrite(r.path, systemReason(errno));
    const auto cleanupAndFail = [&](const std::string& reason) {
        ::close(fd);
        ::unlink(tmp.c_str());
        failWrite(r.path, reason);
    };
    if (::flock(fd, LOCK_EX) != 0) cleanupAndFail(systemReason(errno));
    std::size_t done = 0;
    while (done < r.text.size()) {
        const auto n = ::write(fd, r.text.data() + done, r.text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            cleanupAndFail(systemReason(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, r.mode) != 0) cleanupAndFail(systemReason(errno));
    // On the disk before the rename, and the rename itself after it: only
    // then does a power cut, not just a crash, leave the old or the new file.
    if ((r.sync ? r.sync(fd) : ::fdatasync(fd)) != 0) cleanupAndFail(systemReason(errno));
    if (::close(fd) != 0) {
        const std::string reason = systemReason(errno);
        ::unlink(tmp.c_str());
        failWrite(r.path, reason);
    }
    if (::rename(tmp.c_str(), r.target.c_str()) != 0) {
        const std::string reason = systemReason(errno);
        ::unlink(tmp.c_str());
        failWrite(r.path, reason);
    }
    syncDirectory(r.dir);
}

StateFileWriter::Outcome replaceAndStamp(const FileReplacement& r) {
    StateFileWriter::Outcome out;
    try {
        replaceFile(r);
        struct stat st {};
        if (::stat(r.target.c_str(), &st) == 0) out.written = FileStamp::of(st);
    } catch (const std::exception& e) {
        out.failure = e.what();
    }
    return out;
}

} // namespace brelvox
