/*
 * Shortens a type's demangled name for use in messages.
 */
#include "engine/core/type_name.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string type_name(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; when it fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*'))
        name.pop_back();
    // Looks no further than the first '<', so scopes inside template arguments do not count:
    // "a::B<c::D>" gives "B<c::D>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace engine
