#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

    /// Also checks the file for damage, and the values against their checksum. A store that has none yet is given
    /// one.
    StoredValues read_all();
    /// All of them, or none, with the checksum.
    void write(const StoredChanges& changes);
    void copy_to(const std::filesystem::path& file) const;

private:
    void execute(const char* sql) const;
    int form() const;
    void take_checksum();
    std::uint64_t stored_sum() const;
    std::uint64_t digest_of_row(const std::string& key) const;
    /// The checksum's sum, as the rows give it; each row is also given to `visit`.
    std::uint64_t sum_of_rows(const std::function<void(std::string, StoredValue)>& visit = nullptr) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    bool checksummed_ = false;
};

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& what, bool is_damage) : std::runtime_error(what), damage(is_damage) {}

    bool damage; ///< the file itself is bad, as opposed to the disk being full or out of reach
};

} // namespace engine
