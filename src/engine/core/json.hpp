#pragma once

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

/// What the reader does with a key that an object names a second time.
enum class RepeatedKeys {
    last_wins, ///< the last value stands in the place of the first
    refused,   ///< throws `RepeatedKey`
};

/// Thrown on an object that names one key twice, where that is refused.
class RepeatedKey : public std::runtime_error {
public:
    explicit RepeatedKey(std::string key);
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::string key_;
};

/// Thrown on text that is not JSON. The message tells where it fails, and quotes nothing of the text, which may hold
/// what is never logged.
class BrokenJson : public std::runtime_error {
public:
    explicit BrokenJson(std::size_t byte);
    /// The place of the faulty byte, counted from 1; the end of the text counts as one more.
    [[nodiscard]] std::size_t byte() const { return byte_; }

private:
    std::size_t byte_;
};

/// Parses text from outside, in time in proportion to its length. Throws `BrokenJson` on bad JSON, and throws on
/// nesting deep enough to exhaust the stack.
Json parse_json(std::string_view text, RepeatedKeys repeats = RepeatedKeys::last_wins);
/// Throws unless it is a whole number. One too large to hold reads as the largest.
long long integer_in(const Json& value);
/// Throws unless it is a whole number that an `int` holds.
int int_in(const Json& value);
/// Never fails: bytes that are not UTF-8 are replaced.
std::string json_text(const Json& value);

} // namespace engine
