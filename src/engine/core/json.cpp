/*
 * Reads whole numbers with checks of kind and range, and writes values as text.
 */
#include "engine/core/json.hpp"

#include <climits>

namespace engine {

long long integer_in(const Json& value) {
    if (!value.is_number_integer())
        throw std::runtime_error("a whole number was expected");
    // A cast of a number above `LLONG_MAX` would turn it negative, so it is cut to that first;
    // `int_in` then still refuses it.
    if (value.is_number_unsigned())
        return static_cast<long long>(std::min<unsigned long long>(value.get<unsigned long long>(), LLONG_MAX));
    return value.get<long long>();
}

int int_in(const Json& value) {
    const long long whole = integer_in(value);
    if (whole < INT_MIN || whole > INT_MAX)
        throw std::runtime_error("the number is out of range");
    return static_cast<int>(whole);
}

std::string json_text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
