#include "platform/desktop/DataDirectoryLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/TextFile.h"

DataDirectoryLock::DataDirectoryLock(const std::string& directory) {
    // Close-on-exec: a browser started to open a link must not keep the lock after the game.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem_ = std::string("cannot open ") + directory + ": " + std::strerror(errno);
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw DataDirectoryBusy("another game is already running with the data directory " + directory);
        problem_ = std::string("cannot lock ") + directory + ": " + std::strerror(error);
        return;
    }
    // Stored only once the lock is taken, so a non-negative fd_ means open and locked. The failure
    // paths above close `fd` themselves, since a throwing constructor runs no destructor.
    fd_ = fd;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

namespace {
bool AllDigits(const std::string& s, std::size_t from) {
    if (from >= s.size()) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}
}  // namespace

bool IsTemporaryFileName(const std::string& name) {
    static const std::string kProbe = ".purrflux-write-check-";
    if (name.rfind(kProbe, 0) == 0) return AllDigits(name, kProbe.size());
    constexpr std::size_t kSuffix = 4;  // ".tmp"
    if (name.size() < 1 + 1 + 1 + 1 + kSuffix || name[0] != '.' ||
        name.compare(name.size() - kSuffix, kSuffix, ".tmp") != 0)
        return false;
    // The process id: digits between the last two dots.
    const std::size_t end = name.size() - kSuffix;
    std::size_t start = end;
    while (start > 1 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    return start < end && start > 2 && name[start - 1] == '.';
}

namespace {
// The process id in a temporary file's name (".NAME.PID.tmp"), or 0.
pid_t WriterOf(const std::string& name) {
    const std::size_t end = name.size() - 4, start = name.rfind('.', end - 1) + 1;
    pid_t pid = 0;
    for (std::size_t i = start; i < end; ++i) pid = pid * 10 + (name[i] - '0');
    return pid;
}

// Removes the regular files of `dir` whose names `stale` picks; returns how many.
int RemoveFiles(const std::string& directory, const std::function<bool(const std::string&)>& stale) {
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return 0;
    int removed = 0;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!stale(name)) continue;
        struct stat info {};
        // Regular files only, never through a link.
        if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::unlinkat(dirFd, name.c_str(), 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}
}  // namespace

int RemoveStaleTemporaries(const std::string& directory) {
    int removed = RemoveFiles(directory, IsTemporaryFileName);
    // A file of the directory that is a link (a save kept in a synced folder) is written
    // through to its target, so its temporary files are made beside the target. There the
    // directory's lock does not reach: only those of processes that are gone are removed.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        if (!entry.is_symlink(ec) || IsTemporaryFileName(entry.path().filename().string())) continue;
        const std::filesystem::path target(WriteTarget(entry.path().string()));
        if (std::filesystem::equivalent(target.parent_path(), directory, ec)) continue;
        const std::string prefix = "." + target.filename().string() + ".";
        removed += RemoveFiles(target.parent_path().string(), [&](const std::string& name) {
            return name.rfind(prefix, 0) == 0 && IsTemporaryFileName(name) &&
                   name.find('.', prefix.size()) == name.size() - 4 && ::kill(WriterOf(name), 0) != 0 && errno == ESRCH;
        });
    }
    return removed;
}
