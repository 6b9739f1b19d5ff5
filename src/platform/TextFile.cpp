#include "platform/TextFile.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/ContentError.h"

namespace fs = std::filesystem;

bool ReadTextFileInto(const std::string& path, std::string& text) {
    // Not blocking: opening a named pipe would wait for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Straight into the string, at the size the file has (it may still grow or shrink).
    std::size_t size = 0;
    if (info.st_size > 0) text.resize(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        if (size == text.size()) text.resize(std::max<std::size_t>(4096, text.size() * 2));
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(size);
    return true;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::string text;
    if (!ReadTextFileInto(path, text)) return std::nullopt;
    return text;
}

std::string DataFileRead::Problem() const {
    if (status == Unreadable) return error;
    if (status == TooLarge)
        return "larger than " + std::to_string(limit) + " bytes (" + std::to_string(size) + " bytes)";
    return {};
}

DataFileRead ReadDataFile(const std::string& path, std::size_t maxBytes) {
    DataFileRead file;
    file.limit = maxBytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return file;
        file.status = DataFileRead::Unreadable;
        file.error = std::strerror(errno);
        return file;
    }
    const auto fail = [&](DataFileRead::Status status, std::string error) {
        file.status = status;
        file.error = std::move(error);
        ::close(fd);
        return file;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return fail(DataFileRead::Unreadable, "not a regular file");
    file.size = static_cast<std::uint64_t>(info.st_size);
    if (file.size > maxBytes) return fail(DataFileRead::TooLarge, {});
    file.version = OpenFileVersion(fd);  // of what is read, whatever happens to the name
    // Read to the end, but never past one byte more than the limit (a file growing while it
    // is read). A regular file read short has reached its end.
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            file.version.reset();
            return fail(DataFileRead::Unreadable, std::strerror(errno));
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {
            file.size = text.size();
            file.version.reset();
            return fail(DataFileRead::TooLarge, {});
        }
        if (static_cast<std::size_t>(n) < sizeof buf) break;
    }
    ::close(fd);
    file.status = DataFileRead::Present;
    file.text = std::move(text);
    return file;
}

std::string RenameToFreeName(const std::string& from, const std::string& to) {
    for (int n = 1; n <= 1000; ++n) {
        const std::string candidate = n == 1 ? to : to + "-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) return candidate;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            throw std::runtime_error("cannot rename " + from + " to " + candidate + ": " + std::strerror(errno));
        // A file system without no-replace renames: look first.
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        if (::rename(from.c_str(), candidate.c_str()) == 0) return candidate;
        throw std::runtime_error("cannot rename " + from + " to " + candidate + ": " + std::strerror(errno));
    }
    throw std::runtime_error("no free name for " + to);
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

std::string KeepAside(const std::string& path, const std::string& stamp) {
    return RenameToFreeName(path, path + ".corrupt-" + stamp);
}

LimitedRead ReadTextFileLimited(const std::string& path, std::size_t maxBytes) {
    LimitedRead result;
    const auto tooLarge = [&] { return "is larger than " + std::to_string(maxBytes) + " bytes"; };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = std::string("cannot be read: ") + std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        if (S_ISDIR(info.st_mode))
            result.error = "is a directory, not a file";
        else if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > maxBytes)
            result.error = tooLarge() + " (" + std::to_string(info.st_size) + " bytes)";
    }
    std::string text;
    char buf[16384];
    while (result.error.empty()) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = std::string("cannot be read: ") + std::strerror(errno);
        } else if (n == 0) {
            result.text = std::move(text);
            break;
        } else {
            text.append(buf, static_cast<std::size_t>(n));
            if (text.size() > maxBytes) result.error = tooLarge();
        }
    }
    ::close(fd);
    return result;
}

std::string WriteTarget(const std::string& path) {
    std::string at = path;
    // As many links as the system itself follows; a loop ends in an error when written.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link - 1);
        if (n < 0) return at;
        const fs::path next(std::string(link, static_cast<std::size_t>(n)));
        at = next.is_absolute() ? next.string() : (fs::path(at).parent_path() / next).string();
    }
    return at;
}

namespace {
std::string VersionOf(const struct stat& info) {
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

fs::path DirectoryOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// One temporary name per file and process, beside the file it will replace.
std::string TemporaryBeside(const fs::path& file, pid_t pid) {
    return (DirectoryOf(file) / ("." + file.filename().string() + "." + std::to_string(pid) + ".tmp")).string();
}

void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Makes `temp` hold `text`, flushed to the disk; returns its version. With `reuse` the file
// is there already and is written over (its old length cut off), so that no disk space is
// let go and taken again. On failure `temp` is removed.
std::string WriteFlushed(const std::string& temp, const std::string& text, bool reuse = false) {
    const int fd = ::open(temp.c_str(), reuse ? O_WRONLY | O_CLOEXEC : O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        if (reuse) ::unlink(temp.c_str());
        Fail("cannot create", temp, error);
    }
    const auto give_up = [&](const char* what, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(what, temp, error);
    };
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            give_up("cannot write", errno);
        }
        written += static_cast<size_t>(n);
    }
    if (reuse && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0) give_up("cannot write", errno);
    if (::fsync(fd) != 0) give_up("cannot flush", errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) give_up("cannot flush", errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot flush", temp, error);
    }
    return VersionOf(info);
}

// Makes `backupTarget` a second name of the file at `target` (the old text). False when
// there is no old file. Throws when the backup cannot be kept; nothing has been replaced then.
bool LinkAsBackup(const std::string& target, const std::string& backupPath, const std::string& backupTarget,
                  pid_t pid) {
    const std::string temp = TemporaryBeside(backupTarget, pid);
    int linked = ::link(target.c_str(), temp.c_str());
    if (linked != 0 && errno == EEXIST) {  // left by an earlier process of the same number
        ::unlink(temp.c_str());
        linked = ::link(target.c_str(), temp.c_str());
    }
    if (linked != 0) {
        const int error = errno;
        if (error == ENOENT && ::access(target.c_str(), F_OK) != 0) return false;
        if (error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP || error == ENOSYS) {
            // Another file system, or one without links: copy the old text instead.
            const auto old = ReadTextFile(target);
            if (!old) Fail("cannot read", target, errno);
            WriteTextFileAtomically(backupPath, *old);
            return true;
        }
        Fail("cannot keep the backup", backupTarget, error);
    }
    if (::rename(temp.c_str(), backupTarget.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot keep the backup", backupTarget, error);
    }
    // Two names of one file already (a failed save left the save as its own backup): the
    // rename did nothing and the second name is still there.
    ::unlink(temp.c_str());
    return true;
}

// The old backup, about to be let go, taken as the temporary file when it can be written
// over safely: a plain file of its own (no other name shares it) beside the save. Freeing a
// file and making a new one is most of what a save costs on a disk; this way neither
// happens. The temporary becomes a second name of the backup, which keeps its own name
// until the old save takes it over. False, with nothing changed, when it cannot be taken.
bool TakeBackupAsTemporary(const std::string& target, const std::string& backupTarget, const std::string& temp) {
    struct stat backup {
    }, save{};
    if (::lstat(backupTarget.c_str(), &backup) != 0 || !S_ISREG(backup.st_mode) || backup.st_nlink != 1) return false;
    if (::stat(target.c_str(), &save) != 0 || save.st_ino == backup.st_ino || save.st_dev != backup.st_dev)
        return false;
    if (DirectoryOf(backupTarget).lexically_normal() != DirectoryOf(target).lexically_normal()) return false;
    if (::link(backupTarget.c_str(), temp.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
    ::unlink(temp.c_str());  // left by an earlier process of the same number
    return ::link(backupTarget.c_str(), temp.c_str()) == 0;
}

std::string Replace(const std::string& path, const std::string& text, const std::string* backupPath) {
    const pid_t pid = ::getpid();
    const fs::path target(WriteTarget(path));
    const std::string temp = TemporaryBeside(target, pid);
    const std::string backupTarget = backupPath ? WriteTarget(*backupPath) : std::string();
    // At every step the save and the backup (once there is one) each hold a whole text: the
    // old save takes the backup's name before the old backup's file, which then has only
    // the temporary's name, is written over; and the new text takes the save's name whole.
    const bool reuse = backupPath && TakeBackupAsTemporary(target.string(), backupTarget, temp);
    bool linked = false;
    const auto keepBackup = [&] {
        try {
            linked = LinkAsBackup(target.string(), *backupPath, backupTarget, pid);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    };
    if (reuse) keepBackup();
    const std::string version = WriteFlushed(temp, text, reuse);
    if (backupPath && !reuse) keepBackup();
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot replace", target.string(), error);
    }
    // One flush makes both renames durable when the backup is in the same directory.
    const fs::path dir = DirectoryOf(target);
    SyncDirectory(dir);
    if (linked) {
        const fs::path backupDir = DirectoryOf(fs::path(backupTarget));
        if (backupDir.lexically_normal() != dir.lexically_normal()) SyncDirectory(backupDir);
    }
    return version;
}
}  // namespace

std::optional<std::string> FileVersion(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return VersionOf(info);
}

std::optional<std::string> OpenFileVersion(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return VersionOf(info);
}

std::string WriteTextFileAtomically(const std::string& path, const std::string& text) {
    return Replace(path, text, nullptr);
}

std::string ReplaceTextFileKeepingOld(const std::string& path, const std::string& text, const std::string& backupPath) {
    return Replace(path, text, &backupPath);
}

nlohmann::json ParseJsonFile(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) throw ContentError(path + ": cannot be read");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line number for the maintainer.
        size_t line = 1;
        for (size_t i = 0; i < e.byte && i < text->size(); ++i)
            if ((*text)[i] == '\n') ++line;
        throw ContentError(path + ":" + std::to_string(line) + ": invalid JSON (" + e.what() + ")");
    } catch (const nlohmann::json::exception& e) {
        // A number out of range (1e999) and the like: no position, but the file.
        throw ContentError(path + ": invalid JSON (" + std::string(e.what()) + ")");
    }
}
