#pragma once

#include <map>
#include <string>

namespace engine {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each {name} and each {sum of numbers and names} in a text. Throws `std::invalid_argument` on a bad one.
std::string substitute(std::string_view text, const Variables& variables);

} // namespace engine
