#pragma once
// One writer for one state file. The single-instance guard only brings the
// first window forward; it cannot see a stopped first program, nor the
// simulator, nor another program on the same folder. This lock can: it is
// held on a small file beside the state file (".cdu.ini.lock") for as long
// as the program may write the state file, and the system drops it when the
// program ends in any way. A program that cannot take it must not write:
// two writers each replace the whole file and lose the other's changes.
#include <string>

namespace brelvox {

class StateFileLock {
public:
    // Tries to take the lock for the state file at statePath, at once.
    explicit StateFileLock(const std::string& statePath);
    ~StateFileLock();
    StateFileLock(const StateFileLock&) = delete;
    StateFileLock& operator=(const StateFileLock&) = delete;

    // Another program holds the lock: this one must not write.
    bool heldElsewhere() const { return heldElsewhere_; }
    // This program holds it.
    bool held() const { return fd_ >= 0; }
    // The lock file's path.
    const std::string& path() const { return path_; }

    static std::string lockPathFor(const std::string& statePath);

private:
    std::string path_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

} // namespace brelvox
