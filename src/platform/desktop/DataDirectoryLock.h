#pragma once
#include <stdexcept>
#include <string>

// Keeps one game per data directory: an advisory lock on the directory itself (no lock
// file to leave behind), held while the object lives. Two games on one directory would
// each save over the other's progress.
class DataDirectoryLock {
public:
    // Takes the lock. Throws DataDirectoryBusy when another process holds it. Where the file
    // system has no locks at all, the game runs unlocked (held() is false).
    explicit DataDirectoryLock(const std::string& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock could not be taken when held() is false.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

class DataDirectoryBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Removes the temporary files that runs ended by a crash or a kill left in `directory`:
// half-written files (".NAME.PID.tmp") and the start's write probes
// (".purrflux-write-check-PID"). Only safe while holding the directory's lock: a running
// game's temporary files have the same shape. Beside the target of a link in `directory`
// (a save kept in a synced folder), where the lock does not reach, only the temporaries of
// that file whose process is gone are removed. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& directory);

// True for the name of such a temporary file.
bool IsTemporaryFileName(const std::string& name);
