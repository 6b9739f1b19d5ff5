#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Services.h"

struct sqlite3;
struct sqlite3_stmt;

// A failure of the database; the message names the file and SQLite's reason.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
    // SQLite's primary result code (SQLITE_CORRUPT, SQLITE_NOTADB, ...).
    int code() const { return code_; }
    // The file is not a database or is damaged: nothing in it can be trusted.
    bool damaged() const;

private:
    int code_;
};

// The key-value store of the desktop build: one table of string keys and string values in
// a SQLite database file. Every write is durable when it returns (synchronous FULL), and
// Transaction() makes several writes one atomic step. Throws SqliteError on any failure.
class SqliteKeyValueStore : public KeyValueStore {
public:
    // Opens (creating if needed) the database at `path`.
    explicit SqliteKeyValueStore(const std::string& path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(const std::string& key) override;
    std::optional<std::string> GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // Read from the row's header: the value itself is not loaded.
    std::optional<std::size_t> ValueSize(const std::string& key) override;

    // Runs `body` so that all its writes happen together or not at all: committed when it
    // returns, rolled back when it throws (the exception goes on). Nests: an inner call
    // joins the outer step.
    void Transaction(const std::function<void()>& body);

    const std::string& path() const { return path_; }

private:
    void Exec(const char* sql);
    [[noreturn]] void Fail(const std::string& doing, int code);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* row_ = nullptr;
    int transactionDepth_ = 0;
};
