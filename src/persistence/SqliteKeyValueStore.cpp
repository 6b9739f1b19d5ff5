/*
 * Keeps string pairs in the table `kv` through four statements that are prepared once in the
 * constructor and reused by each call. A call guards its statement with StatementUse, binds, steps
 * once and turns an unexpected result code into a SqliteError. The statements belong to the
 * connection, so they are finalized before it is closed. Transaction wraps a caller's writes on
 * that same connection, with `transactionDepth_` telling an inner call that a step is already
 * open.
 */
#include "persistence/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <climits>

bool SqliteError::damaged() const {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

namespace {
// Resets a prepared statement on every way out, so the next use starts clean.
struct StatementUse {
    sqlite3_stmt* s;
    explicit StatementUse(sqlite3_stmt* stmt) : s(stmt) {}
    ~StatementUse() {
        // The reset also ends the read or write the statement holds open. It leaves bound values
        // in place, so they are cleared separately.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path) : path_(path) {
    const int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the reason and has to be
        // closed. It is null only when SQLite could not allocate it.
        const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError("cannot open " + path + ": " + why, rc);
    }
    try {
        // Waits up to 5 seconds for another connection's lock before giving up. Set first, so that
        // the statements below already benefit.
        sqlite3_busy_timeout(db_, 5000);
        // This setting belongs to the connection and is not kept in the file, so each open has to
        // make it again.
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        const auto prepare = [&](const char* sql, sqlite3_stmt** out) {
            const int r = sqlite3_prepare_v2(db_, sql, -1, out, nullptr);
            if (r != SQLITE_OK) Fail("cannot prepare a statement on", r);
        };
        prepare("SELECT value FROM kv WHERE key = ?1", &get_);
        prepare(
            "INSERT INTO kv (key, value) VALUES (?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            &set_);
        prepare("DELETE FROM kv WHERE key = ?1", &delete_);
        prepare("SELECT rowid FROM kv WHERE key = ?1", &row_);
    } catch (...) {
        // The destructor does not run when the constructor throws, so everything is released here.
        // Finalizing a statement that was never prepared, still null, does nothing.
        sqlite3_finalize(row_);
        sqlite3_finalize(get_);
        sqlite3_finalize(set_);
        sqlite3_finalize(delete_);
        sqlite3_close(db_);
        throw;
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    sqlite3_finalize(row_);
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

// sqlite3_errmsg speaks of the latest call on the connection, so no other database call may come
// between the failure and this one.
void SqliteKeyValueStore::Fail(const std::string& doing, int code) {
    throw SqliteError(doing + " " + path_ + ": " + sqlite3_errmsg(db_), code);
}

void SqliteKeyValueStore::Exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const std::string why = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw SqliteError(std::string("cannot run ") + sql + " on " + path_ + ": " + why, rc);
    }
}

namespace {
int BindText(sqlite3_stmt* s, int index, const std::string& text) {
    // SQLite takes the length as an int, so a longer text is refused here instead of being
    // narrowed to a wrong length.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` need not outlive the call.
    return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
}  // namespace

bool SqliteKeyValueStore::HasKey(const std::string& key) { return GetString(key).has_value(); }

std::optional<std::string> SqliteKeyValueStore::GetString(const std::string& key) {
    StatementUse use(get_);
    if (int rc = BindText(get_, 1, key); rc != SQLITE_OK) Fail("cannot read from", rc);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("cannot read from", rc);
    const auto* text = static_cast<const char*>(sqlite3_column_blob(get_, 0));
    const int bytes = sqlite3_column_bytes(get_, 0);
    // SQLite gives a null pointer for a value of zero length, so a stored empty string comes back
    // as an empty string and not as a missing key. The bytes are copied before `use` resets the
    // statement and invalidates the pointer.
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::optional<std::size_t> SqliteKeyValueStore::ValueSize(const std::string& key) {
    // Blob handles are opened by rowid, so the key is looked up first. The inner block resets that
    // statement before the handle is opened.
    sqlite3_int64 rowid = 0;
    {
        StatementUse use(row_);
        if (int rc = BindText(row_, 1, key); rc != SQLITE_OK) Fail("cannot read from", rc);
        const int rc = sqlite3_step(row_);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) Fail("cannot read from", rc);
        rowid = sqlite3_column_int64(row_, 0);
    }
    // An incremental-I/O handle knows the value's size from the record header.
    sqlite3_blob* blob = nullptr;
    const int rc = sqlite3_blob_open(db_, "main", "kv", "value", rowid, 0, &blob);
    if (rc != SQLITE_OK) Fail("cannot read from", rc);  // no handle is left open then
    const int bytes = sqlite3_blob_bytes(blob);
    sqlite3_blob_close(blob);
    return static_cast<std::size_t>(bytes);
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    StatementUse use(set_);
    int rc = BindText(set_, 1, key);
    if (rc == SQLITE_OK) rc = BindText(set_, 2, value);
    if (rc != SQLITE_OK) Fail("cannot write to", rc);
    rc = sqlite3_step(set_);
    if (rc != SQLITE_DONE) Fail("cannot write to", rc);
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    StatementUse use(delete_);
    if (int rc = BindText(delete_, 1, key); rc != SQLITE_OK) Fail("cannot write to", rc);
    const int rc = sqlite3_step(delete_);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it is not an error.
    if (rc != SQLITE_DONE) Fail("cannot write to", rc);
}

void SqliteKeyValueStore::Transaction(const std::function<void()>& body) {
    // No savepoint is made: if an outer body catches an inner call's exception and returns
    // normally, the inner writes made so far are committed with the rest.
    if (transactionDepth_ > 0) {
        body();
        return;
    }
    // IMMEDIATE takes the write lock now, so a busy database fails before `body` has run. The
    // depth is raised only after this succeeds.
    Exec("BEGIN IMMEDIATE");
    transactionDepth_ = 1;
    try {
        body();
        Exec("COMMIT");
        transactionDepth_ = 0;
    } catch (...) {
        transactionDepth_ = 0;
        // A failed COMMIT may already have rolled back; the outcome is the same.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
