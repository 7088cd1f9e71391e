#include "StateFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelvox {

std::string StateFileLock::lockPathFor(const std::string& statePath) {
    const auto slash = statePath.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : statePath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? statePath : statePath.substr(slash + 1);
    return dir + "." + name + ".lock";
}

StateFileLock::StateFileLock(const std::string& statePath) : path_(lockPathFor(statePath)) {
    // The state file itself is replaced at every write (a new file each
    // time), so a lock on it would not outlive the first write.
    const int fd =
        ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // A folder where not even the lock can be made (write-protected) takes
    // no writes either: every write there fails and is said as such.
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

StateFileLock::~StateFileLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace brelvox
