/*
 * Opens a shared library from the folder of the binary that holds this code and looks up its
 * functions by name; both steps throw on failure.
 */
#include "engine/core/late_library.hpp"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>

namespace engine {

namespace {

// Asks the loader which file this very function was loaded from.
std::filesystem::path engine_folder() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&engine_folder), &info);
    return std::filesystem::path(info.dli_fname ? info.dli_fname : "").parent_path();
}

} // namespace

// RTLD_NOW resolves the library's undefined functions here, so a missing one fails in the
// constructor and not in a later call.
LateLibrary::LateLibrary(const std::string& name)
    : name_(name), handle_(dlopen((engine_folder() / name).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_)
        throw std::runtime_error(fmt::format("cannot load {}: {}", name, dlerror()));
}

void* LateLibrary::symbol(const char* name) const {
    void* const found = dlsym(handle_, name);
    if (!found)
        throw std::runtime_error(fmt::format("{} has no {}", name_, name));
    return found;
}

} // namespace engine
