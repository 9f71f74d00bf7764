/*
 * Pins the graphics drivers that the process has loaded, by listing its libraries and reopening
 * those whose path names a driver.
 */
#include "engine/window/loaded_library.hpp"

#include <link.h>

#include <string>
#include <vector>

namespace engine {

void keep_drivers_loaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->push_back(library->dlpi_name);
            // Zero goes on to the next library; another value would end the walk.
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE stays in force for the library, so the
    // handle need not be kept.
    for (const std::string& library : libraries)
        for (const char* driver : {"_dri.so", "libEGL", "libGLX"})
            if (library.find(driver) != std::string::npos)
                dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace engine
