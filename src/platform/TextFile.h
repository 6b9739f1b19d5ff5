#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Whole-file text helpers shared by content loading and the data directory.

// The whole file, or nullopt if it cannot be read or is no regular file (a named pipe in
// its place is refused, not waited on).
std::optional<std::string> ReadTextFile(const std::string& path);
// The same into `text`, whose storage is reused; false if it cannot be read.
bool ReadTextFileInto(const std::string& path, std::string& text);

// A whole file read with a size limit: the text, or why there is none.
struct LimitedRead {
    std::optional<std::string> text;
    std::string error;  // "is a directory", "is larger than 16777216 bytes", the system's reason
};
// Reads at most `maxBytes`: a larger file, or a device that never ends, is refused once
// one byte more has been read (a regular file at once, by its size); so is a directory.
LimitedRead ReadTextFileLimited(const std::string& path, std::size_t maxBytes);

// A file of the data directory read whole, with the care anything a player (or a sync tool)
// can put there needs: opened without blocking, so a named pipe in its place does not hang
// the game; refused unless it is a regular file (a link to /dev/zero is not); and never
// read past `maxBytes`, a larger file being refused by its size, unread.
struct DataFileRead {
    enum Status { Missing, Present, Unreadable, TooLarge } status = Missing;
    std::string text;                    // when Present
    std::string error;                   // when Unreadable: "not a regular file", the system's reason
    std::uint64_t size = 0;              // when TooLarge: the file's real size in bytes
    std::optional<std::string> version;  // when Present: the FileVersion of what was read
    std::size_t limit = 0;               // the `maxBytes` it was read with
    // Why the file cannot be used ("not a regular file", "larger than 1024 bytes (5000
    // bytes)"); empty when it is Present or Missing.
    std::string Problem() const;
};
DataFileRead ReadDataFile(const std::string& path, std::size_t maxBytes);

// Renames `from` to the first free name of "<to>", "<to>-2", "<to>-3" ..., never replacing
// a file; returns the name used. Throws std::runtime_error naming both when it cannot.
std::string RenameToFreeName(const std::string& from, const std::string& to);
// "YYYYMMDD-HHMMSS" of the system's local time, the stamp of a file kept aside.
std::string LocalTimeStamp();
// Keeps a file that cannot be used out of the way, as "<path>.corrupt-<stamp>": its bytes
// stay for the player to look at, and the game starts that file afresh. Returns the new
// path; throws std::runtime_error when it cannot be moved.
std::string KeepAside(const std::string& path, const std::string& stamp = LocalTimeStamp());

// What a write to `path` replaces: the file a symbolic link at `path` names (through a
// chain of links), else `path` itself. Saving over a link keeps the link.
std::string WriteTarget(const std::string& path);

// The identity of a file's present content: device, inode, size and modification time,
// which change whenever the file is written or replaced. nullopt when there is no file.
std::optional<std::string> FileVersion(const std::string& path);
// The same for a file open as `fd`.
std::optional<std::string> OpenFileVersion(int fd);

// Writes to a temporary file beside the target (see WriteTarget), flushes it, renames it
// over the target and flushes the directory, so a crash leaves either the old or the new
// text. Returns the FileVersion of the new file. Throws std::runtime_error with the path
// and the reason on failure, leaving the old file as it was.
std::string WriteTextFileAtomically(const std::string& path, const std::string& text);

// The same, and what `path` held until now (if anything) stays as `backupPath`: linked
// there before the new text takes its place, so the old text is kept without being read or
// written again, and either file always holds a whole text. Where the file system cannot
// link the two names, the old text is copied. Two flushes when the files share a directory.
std::string ReplaceTextFileKeepingOld(const std::string& path, const std::string& text, const std::string& backupPath);

// Parses an authored JSON file; throws ContentError naming the file and line on any fault.
nlohmann::json ParseJsonFile(const std::string& path);
