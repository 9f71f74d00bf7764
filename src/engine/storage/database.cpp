#include "engine/storage/database.hpp"

#include <sqlite3.h>

namespace engine {

namespace {

void check(sqlite3* connection, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(connection),
                            status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR);
}

/// Closing a file folds its write-ahead log into it, which must not happen to one that may be damaged.
void fold_log_on_close(sqlite3* connection, bool fold) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(const StoredValue& value) {
        const auto* text = std::get_if<std::string>(&value);
        check(connection_, text ? sqlite3_bind_text64(statement_, ++bound_, text->data(), text->size(),
                                                      SQLITE_TRANSIENT, SQLITE_UTF8)
                                : sqlite3_bind_int(statement_, ++bound_, std::get<int>(value)));
        return *this;
    }

    /// True while it gives a row.
    bool step() {
        const int status = sqlite3_step(statement_);
        check(connection_, status);
        return status == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

    StoredValue value(int column) const {
        if (sqlite3_column_type(statement_, column) == SQLITE_INTEGER)
            return sqlite3_column_int(statement_, column);
        return text(column);
    }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

} // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    check(opened, status);
    if (sqlite3_db_readonly(opened, "main"))
        throw DatabaseError("it is read-only", false);
    fold_log_on_close(opened, false);
    // With a write-ahead log a commit is whole after any crash, without the frame waiting for the disk.
    execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "PRAGMA secure_delete = ON; PRAGMA wal_autocheckpoint = 200;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void Database::execute(const char* sql) const {
    check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

StoredValues Database::read_all() const {
    if (Statement health(connection_.get(), "PRAGMA integrity_check(1)"); !health.step() || health.text(0) != "ok")
        throw DatabaseError("it fails its integrity check", true);
    if (sqlite3_db_readonly(connection_.get(), "main"))
        throw DatabaseError("its header forbids writing", true);
    StoredValues values;
    for (Statement rows(connection_.get(), "SELECT key, value FROM preferences"); rows.step();)
        values.emplace(rows.text(0), rows.value(1));
    fold_log_on_close(connection_.get(), true);
    return values;
}

void Database::write(const StoredChanges& changes) {
    try {
        execute("BEGIN");
        for (const auto& [key, value] : changes) {
            if (value)
                Statement(connection_.get(), "REPLACE INTO preferences VALUES (?, ?)").bind(key).bind(*value).step();
            else
                Statement(connection_.get(), "DELETE FROM preferences WHERE key = ?").bind(key).step();
        }
        execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::copy_to(const std::filesystem::path& file) const {
    Statement(connection_.get(), "VACUUM INTO ?").bind(file.string()).step();
}

} // namespace engine
