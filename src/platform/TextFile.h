#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Whole-file text helpers shared by content loading and the data directory.

// The whole file, or nullopt if it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);
// Writes to a temporary file beside `path`, flushes it, renames it over `path` and flushes
// the directory, so a crash leaves either the old or the new text. Throws std::runtime_error
// with the path and the reason on failure.
void WriteTextFileAtomically(const std::string& path, const std::string& text);
// Parses an authored JSON file; throws ContentError naming the file and line on any fault.
nlohmann::json ParseJsonFile(const std::string& path);
