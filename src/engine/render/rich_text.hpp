#pragma once

#include "engine/core/colour.hpp"

#include <string>
#include <vector>

namespace engine {

/// A character with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Colour> colour;
    std::optional<float> size; ///< in canvas units
    bool bold = false;
};

/// With `rich`, reads <color=..>, <size=..> and <b>. Anything else in angle brackets is text.
std::vector<StyledCharacter> styled_characters(std::string_view text, bool rich);

} // namespace engine
