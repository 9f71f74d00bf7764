#pragma once

#include <fmt/core.h>

#include <span>
#include <string>

namespace engine {

/// Replaces "{0}", "{1}" and so on. Any other brace stays as it is, so that no translation can make it fail.
std::string fill_in(std::string_view pattern, std::span<const std::string> values);

/// The same for values of any kind. Numbers get a point whatever the locale, and their shortest form.
template <class... Values>
std::string format_text(std::string_view pattern, const Values&... values) {
    const std::string texts[] = {fmt::format("{}", values)...};
    return fill_in(pattern, texts);
}

} // namespace engine
