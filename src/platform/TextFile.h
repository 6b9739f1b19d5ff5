#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Whole-file text helpers shared by content loading and the data directory.

// The whole file, or nullopt if it cannot be read.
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
