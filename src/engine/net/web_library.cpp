/*
 * Loads a shared library on first use and keeps the object its entry function returns.
 */
#include "engine/net/web_library.hpp"

#include "engine/core/late_library.hpp"

namespace engine {

const WebLibrary& web_library() {
    static const WebLibrary& loaded =
        *LateLibrary("libbaize_web.so").function<const WebLibrary*()>("baize_web_library")();
    return loaded;
}

} // namespace engine
