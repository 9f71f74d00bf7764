#pragma once

#include <climits>
#include <string>
#include <string_view>

/// Properties that live in the stored preferences. They keep no copy: every read and write goes to the store.
namespace game {

/// The bounds within which a stored integer is kept. One found outside them is damage.
struct StoredRange {
    int least = INT_MIN;
    int most = INT_MAX;
};
/// Where each key's bounds are found: the table of stored values sets it.
void set_stored_ranges(StoredRange (*range_of)(std::string_view key));

/// It keeps within its key's bounds instead of wrapping round.
class StoredInt {
public:
    StoredInt(std::string key, int otherwise = 0, void (*after_write)() = nullptr)
        : key_(std::move(key)), otherwise_(otherwise), after_write_(after_write) {}
    StoredInt(const StoredInt&) = delete;

    int get() const;
    operator int() const { return get(); }
    const StoredInt& operator=(long long value) const;
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): storing a value over itself is harmless
    const StoredInt& operator=(const StoredInt& other) const { return *this = other.get(); }
    const StoredInt& operator+=(long long change) const { return *this = get() + change; }
    const StoredInt& operator-=(long long change) const { return *this = get() - change; }

private:
    std::string key_;
    int otherwise_;
    void (*after_write_)();
};

class StoredText {
public:
    explicit StoredText(std::string key) : key_(std::move(key)) {}
    StoredText(std::string key, std::string otherwise) : key_(std::move(key)), otherwise_(std::move(otherwise)) {}
    StoredText(const StoredText&) = delete;

    std::string get() const;
    operator std::string() const { return get(); }
    const StoredText& operator=(std::string value) const;

    /// For a reader that finds the text to be nonsense: logs that, puts the default in its place and gives it.
    std::string reset_unreadable() const;

private:
    std::string key_;
    std::string otherwise_;
};

/// A number kept as decimal text, as short as it is written.
class StoredFloat {
public:
    /// More than any `float` is written with.
    static constexpr std::size_t longest = 32;

    StoredFloat(std::string key, std::string otherwise) : text_(std::move(key), std::move(otherwise)) {}

    float get() const;
    operator float() const { return get(); }
    static bool readable(std::string_view text);
    const StoredFloat& operator=(float value) const;

private:
    StoredText text_;
};

} // namespace game
