#pragma once

#include "engine/core/services.hpp"
#include "engine/storage/database.hpp"

namespace engine {

/// The stored integers and texts. They are read from memory, and all writes of one frame reach the disk together.
class Preferences {
public:
    /// Keeps them in memory only.
    Preferences() = default;
    /// Opens the store in a folder. A damaged one is set aside, and the last good copy takes its place.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    /// A key that is missing, or holds the other kind of value, reads as `otherwise`.
    int get_int(std::string_view key, int otherwise = 0) const;
    std::string get_string(std::string_view key, std::string_view otherwise = {}) const;
    const StoredValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::vector<std::string> keys_starting_with(std::string_view prefix) const;

    void set(std::string_view key, StoredValue value);
    void remove(std::string_view key);
    void clear();

    /// Whether it was opened at an earlier state than it was left in: from its last good copy, or short of a damaged
    /// log.
    bool rolled_back() const { return rolled_back_; }

    /// Stores what has changed. False when the disk refuses; the changes then wait for the next commit.
    bool commit();

private:
    void open();
    void recover(const DatabaseError& fault);
    void keep_good_copy() const;

    std::filesystem::path file_;
    std::optional<Database> database_;
    StoredValues values_;
    StoredChanges changes_;
    bool rolled_back_ = false;
    bool failing_ = false;
};

inline Preferences& preferences() {
    return service<Preferences>();
}

} // namespace engine
