#include "engine/package/module.hpp"

#include "engine/core/digest.hpp"

#include <fmt/core.h>

#include <dlfcn.h>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

namespace {

/// From memory, so that what runs is what was checked. The descriptor stays open: the loader knows a library by its
/// path, and would take another one that came to the same number for this one.
void* open_library(std::string_view bytes) {
    const int descriptor = memfd_create("baize-module", MFD_CLOEXEC);
    const bool written = write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (void* library = written ? dlopen(fmt::format("/proc/self/fd/{}", descriptor).c_str(), RTLD_NOW) : nullptr)
        return library;
    close(descriptor);
    throw std::runtime_error(fmt::format("the module does not load: {}", written ? dlerror() : "no memory"));
}

} // namespace

Module Module::load(std::string_view bytes) {
    static std::map<std::string, void*> loaded; // by digest, for the life of the process
    void*& library = loaded[sha256(bytes)];
    if (!library)
        library = open_library(bytes);
    Module result;
    if (const auto describe = reinterpret_cast<Describe>(dlsym(library, describe_symbol)))
        describe(result);
    return result;
}

Module::Method Module::find_method(const std::string& type, const std::string& name) const {
    const auto found = methods_.find({type, name});
    return found == methods_.end() ? nullptr : found->second;
}

} // namespace engine
