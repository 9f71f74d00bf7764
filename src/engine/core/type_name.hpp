#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type as it is written in the code, without its namespaces and without a pointer's star.
std::string type_name(const std::type_info& type);

} // namespace engine
