#pragma once

#include "engine/core/strings.hpp"

namespace game {

/// The number in an input field, which may have a sign before it and blanks round it.
template <class Number>
std::optional<Number> typed_number(std::string_view entry) {
    entry = engine::trimmed(entry);
    if (entry.starts_with('+') && !entry.starts_with("+-"))
        entry.remove_prefix(1);
    return engine::parse_number<Number>(entry);
}

} // namespace game
