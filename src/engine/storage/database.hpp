#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// None removes the key.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// One SQLite file of keys and values. Every failure throws a `DatabaseError`.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Also checks the file for damage.
    StoredValues read_all() const;
    /// All of them, or none.
    void write(const StoredChanges& changes);
    void copy_to(const std::filesystem::path& file) const;

private:
    void execute(const char* sql) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& what, bool is_damage) : std::runtime_error(what), damage(is_damage) {}

    bool damage; ///< the file itself is bad, as opposed to the disk being full or out of reach
};

} // namespace engine
