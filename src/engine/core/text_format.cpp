/*
 * Goes through the pattern once and appends to a separate text, so braces inside an inserted value
 * are not filled in again.
 */
#include "engine/core/text_format.hpp"

namespace engine {

std::string fill_in(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool slot = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // A character below '0' wraps round to a huge index, so the one range check refuses it as
        // well.
        const auto index = slot ? static_cast<std::size_t>(pattern[1] - '0') : values.size();
        const bool filled = index < values.size();
        text += filled ? std::string_view(values[index]) : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? 3 : 1);
    }
    return text;
}

} // namespace engine
