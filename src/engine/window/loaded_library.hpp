#pragma once

#include <dlfcn.h>

#include <string_view>

/// SDL loads the graphics libraries that fit the display, so their functions are looked up rather than linked.
namespace engine {

/// The window system's libraries that SDL may have loaded.
constexpr const char* xlib = "libX11.so.6";
constexpr const char* egl_library = "libEGL.so.1";

/// A function of a library that the process has already loaded, if it has.
template <typename Function>
Function* loaded_function(const char* library_name, const char* name) {
    void* const library = dlopen(library_name, RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    auto* const function = reinterpret_cast<Function*>(dlsym(library, name));
    dlclose(library);
    return function;
}

/// Whether a list of extensions, separated by blanks, has this one.
inline bool lists_extension(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

/// The graphics drivers lose memory each time that they are unloaded, so those loaded stay until the process ends.
void keep_drivers_loaded();

} // namespace engine
