#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Colour> parse(std::string_view text);
    /// The same for a text that is known to be a colour.
    static Colour hex(std::string_view text);

    Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
    Colour operator*(const Colour& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Colour operator+(const Colour& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour transparent{0, 0, 0, 0};

} // namespace engine
