/*
 * Reads hexadecimal text into channels from 0 to 1.
 */
#include "engine/core/colour.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {

std::optional<Colour> Colour::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const std::size_t width = text.size() == 4 ? 1 : 2;
    // Opacity stays 1 unless the text gives it.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; 1 + i * width < text.size(); ++i) {
        const char* first = text.data() + 1 + i * width;
        unsigned value = 0;
        // `from_chars` stops at the first character that is no digit, so "#1G0000" ends short and
        // is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // Dividing by 15 makes "#F80" equal to "#FF8800": 8/15 and 136/255 are the same.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

Colour Colour::hex(std::string_view text) {
    if (const auto colour = parse(text))
        return *colour;
    throw std::invalid_argument("'" + std::string(text) + "' is not a colour");
}

} // namespace engine
