#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/services.hpp"
#include "engine/storage/database.hpp"

namespace engine {

/// The stored integers and texts. They are read from memory, and all writes of one frame reach the disk together.
class Preferences {
public:
    /// Keeps them in memory only.
    Preferences() = default;
    /// Whether the reader of a key can take a value.
    using Check = bool (*)(std::string_view key, const StoredValue& value);

    /// Opens the store in a folder. A damaged one, one whose values do not match their checksum, or one that holds a
    /// value that fails the check, is set aside, and the last good copy takes its place. No copy is made of one that
    /// holds such a value. A pipe or a device in its place is refused.
    explicit Preferences(const std::filesystem::path& folder, Check readable = nullptr);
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
    /// Whether it was set aside with nothing good left in its place, and said so.
    bool started_anew() const { return started_anew_; }
    /// Whether it held nothing when it was opened: a new store, one that was emptied or removed with no good copy
    /// left, or one that started anew.
    bool opened_empty() const { return opened_empty_; }

    /// Stores what has changed. False when the disk refuses; the changes then wait for the next commit.
    bool commit();
    /// Since the first of the commits that have failed in a row, if the last one did.
    std::optional<DateTime> failing_since() const { return failing_since_; }

private:
    void open();
    void recover(const DatabaseError& fault);
    /// False when the copy would not read as the store does.
    bool keep_good_copy() const;
    bool copies_whole(const std::filesystem::path& copy) const;
    std::optional<std::string> unreadable_key() const;

    std::filesystem::path file_;
    Check readable_ = nullptr;
    std::optional<Database> database_;
    StoredValues values_;
    StoredChanges changes_;
    bool rolled_back_ = false;
    bool started_anew_ = false;
    bool opened_empty_ = false;
    std::optional<DateTime> failing_since_;
};

inline Preferences& preferences() {
    return service<Preferences>();
}

} // namespace engine
