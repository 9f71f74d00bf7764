/*
 * Keeps integers and texts in one SQLite table, guarded by a running sum of row digests. The
 * constructor only sets the connection up; read_all then checks the file, loads the rows, compares
 * their sum with the stored one and remembers whether there is one. It has to come before a write,
 * which otherwise sums the rows anew without comparing them. A write changes the rows and the sum
 * in one transaction, so both reach the file or neither does.
 */
#include "engine/storage/database.hpp"

#include "engine/core/digest.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <climits>

namespace engine {

namespace {

/// Marks a store whose rows are summed in its checksum table.
constexpr int checksummed_form = 1;
// Sixteen hex digits fill the 64 bits of the sum. digest_of also uses the constant as the number
// base, so it cannot be changed for the length alone.
constexpr int digest_hex_digits = 16;

// SQLITE_ERROR counts as damage as well: it is what SQLite gives when a query names a missing
// table, as in a store marked as summed that lacks its checksum table.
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

    // Fills the next placeholder, counting from 1, so calls must follow the order of the question
    // marks. SQLite copies the text (SQLITE_TRANSIENT), so the value may go away before the step.
    Statement& bind(const StoredValue& value) {
        const auto* text = std::get_if<std::string>(&value);
        check(connection_, text ? sqlite3_bind_text64(statement_, ++bound_, text->data(), text->size(),
                                                      SQLITE_TRANSIENT, SQLITE_UTF8)
                                : sqlite3_bind_int(statement_, ++bound_, std::get<int>(value)));
        return *this;
    }

    Statement& bind_number(sqlite3_int64 number) {
        check(connection_, sqlite3_bind_int64(statement_, ++bound_, number));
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

    /// The store holds only texts and 32-bit integers: anything else is damage.
    StoredValue value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_TEXT: return text(column);
        case SQLITE_INTEGER:
            if (const sqlite3_int64 number = sqlite3_column_int64(statement_, column);
                number >= INT_MIN && number <= INT_MAX)
                return static_cast<int>(number);
            throw DatabaseError("it holds a number too large for its kind", true);
        default: throw DatabaseError("it holds a value of a kind that it never stores", true);
        }
    }

    std::string key(int column) const {
        if (sqlite3_column_type(statement_, column) != SQLITE_TEXT)
            throw DatabaseError("it holds a key that is not a text", true);
        return text(column);
    }

    sqlite3_int64 number(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

/// What a row adds to the checksum: a part of a digest of the key and the value, whose sum over all rows is kept.
std::uint64_t digest_of(std::string_view key, const StoredValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // Without the length, key "a" with text "tb" and key "at" with text "b" would both read
    // "attb"; with it they are "1:attb" and "2:attb". The letter keeps the text "7" apart from the
    // number 7.
    const std::string row = text ? fmt::format("{}:{}t{}", key.size(), key, *text)
                                 : fmt::format("{}:{}i{}", key.size(), key, std::get<int>(value));
    return std::stoull(sha256(row).substr(0, digest_hex_digits), nullptr, digest_hex_digits);
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite can give a handle even when opening fails, and it must be closed; owning it before
    // the check sees to that.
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

StoredValues Database::read_all() {
    if (Statement health(connection_.get(), "PRAGMA integrity_check(1)"); !health.step() || health.text(0) != "ok")
        throw DatabaseError("it fails its integrity check", true);
    if (sqlite3_db_readonly(connection_.get(), "main"))
        throw DatabaseError("its header forbids writing", true);
    StoredValues values;
    const std::uint64_t sum = sum_of_rows([&](std::string key, StoredValue value) {
        if (!values.emplace(std::move(key), std::move(value)).second)
            throw DatabaseError("it holds a key twice", true);
    });
    checksummed_ = form() >= checksummed_form;
    if (checksummed_ && stored_sum() != sum)
        throw DatabaseError("its values do not match their checksum", true);
    fold_log_on_close(connection_.get(), true);
    // A store from before the checksum takes it now, or with the first commit when the disk has no room yet.
    if (!checksummed_)
        try {
            write({});
        } catch (const DatabaseError& fault) {
            // Short of damage, the values read are still returned, and checksummed_ stays false,
            // so the next write tries again.
            if (fault.damage)
                throw;
        }
    return values;
}

int Database::form() const {
    Statement form(connection_.get(), "PRAGMA user_version");
    form.step();
    return static_cast<int>(form.number(0));
}

std::uint64_t Database::stored_sum() const {
    Statement sum(connection_.get(), "SELECT sum FROM checksum");
    if (!sum.step())
        throw DatabaseError("its checksum is missing", true);
    // SQLite integers are signed, so the upper half of the range is stored as negative numbers: a
    // sum of 2^64 - 1 is kept as -1 and cast back here.
    const auto stored = static_cast<std::uint64_t>(sum.number(0));
    if (sum.step())
        throw DatabaseError("it holds two checksums", true);
    return stored;
}

/// The digest of a key's present row, or 0 when it has none.
std::uint64_t Database::digest_of_row(const std::string& key) const {
    Statement row(connection_.get(), "SELECT value FROM preferences WHERE key = ?");
    return row.bind(key).step() ? digest_of(key, row.value(0)) : 0;
}

// Unsigned addition wraps and does not depend on order, so the rows need no sorting and write can
// later take single digests out again.
std::uint64_t Database::sum_of_rows(const std::function<void(std::string, StoredValue)>& visit) const {
    std::uint64_t sum = 0;
    for (Statement rows(connection_.get(), "SELECT key, value FROM preferences"); rows.step();) {
        std::string key = rows.key(0);
        StoredValue value = rows.value(1);
        sum += digest_of(key, value);
        if (visit)
            visit(std::move(key), std::move(value));
    }
    return sum;
}

void Database::write(const StoredChanges& changes) {
    try {
        execute("BEGIN");
        if (!checksummed_)
            take_checksum();
        std::uint64_t sum = stored_sum();
        for (const auto& [key, value] : changes) {
            // Only the changed rows are read: with a sum of 100, a row of digest 30 replaced by
            // one of 45 gives 100 - 30 + 45 = 115. A new key takes off 0.
            sum -= digest_of_row(key);
            if (value) {
                Statement(connection_.get(), "REPLACE INTO preferences VALUES (?, ?)").bind(key).bind(*value).step();
                sum += digest_of(key, *value);
            } else {
                Statement(connection_.get(), "DELETE FROM preferences WHERE key = ?").bind(key).step();
            }
        }
        Statement(connection_.get(), "UPDATE checksum SET sum = ?").bind_number(static_cast<sqlite3_int64>(sum)).step();
        execute("COMMIT");
        // Set only after the commit, since a rollback also undoes the new table and its mark.
        checksummed_ = true;
    } catch (const DatabaseError&) {
        // Its result is ignored: when BEGIN itself failed there is nothing to roll back, and the
        // first error is the one to report.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Runs inside write's transaction, so the mark in user_version is never committed without the sum.
// The table is emptied and given one row, as stored_sum accepts exactly one.
void Database::take_checksum() {
    execute(fmt::format("CREATE TABLE IF NOT EXISTS checksum (sum INTEGER NOT NULL); DELETE FROM checksum;"
                        "INSERT INTO checksum VALUES (0); PRAGMA user_version = {}",
                        checksummed_form)
                .c_str());
    Statement(connection_.get(), "UPDATE checksum SET sum = ?")
        .bind_number(static_cast<sqlite3_int64>(sum_of_rows()))
        .step();
}

// SQLite refuses a target that already holds data, so the caller has to clear it first.
void Database::copy_to(const std::filesystem::path& file) const {
    Statement(connection_.get(), "VACUUM INTO ?").bind(file.string()).step();
}

} // namespace engine
