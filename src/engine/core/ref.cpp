/*
 * Builds the error for a `Ref` that is dereferenced while empty.
 */
#include "engine/core/ref.hpp"

#include "engine/core/type_name.hpp"

#include <stdexcept>

namespace engine {

void fail_empty_ref(const std::type_info& pointer_type) {
    throw std::logic_error("a " + type_name(pointer_type) + " was used that is missing or destroyed");
}

} // namespace engine
