#pragma once

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

/// Parses text from outside. Throws on bad JSON, and on nesting deep enough to exhaust the stack.
Json parse_json(std::string_view text);
/// Throws unless it is a whole number. One too large to hold reads as the largest.
long long integer_in(const Json& value);
/// Throws unless it is a whole number that an `int` holds.
int int_in(const Json& value);
/// Never fails: bytes that are not UTF-8 are replaced.
std::string json_text(const Json& value);

} // namespace engine
