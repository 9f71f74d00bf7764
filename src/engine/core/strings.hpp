#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Taking texts apart. Nothing here depends on the locale.
namespace engine {

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> words(std::string_view text);
std::string_view trimmed(std::string_view text);
/// Lowers the letters A to Z only.
std::string lower_case(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode_utf8(std::string_view text);
bool is_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

/// The number that the whole text spells, with a point and perhaps a minus sign.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    Number value{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

} // namespace engine
