/*
 * Finds the GLX and Xlib functions for copying part of a back buffer, and calls them for one
 * window. `of_current_window` looks them up in libraries already loaded and binds them to the
 * display and drawable that are current, so the context has to be current on the calling thread.
 * The object holds plain pointers and owns nothing: it is of use while that display and window
 * exist.
 */
#include "engine/window/sub_buffer.hpp"

#include "engine/render/bitmap.hpp"
#include "engine/window/loaded_library.hpp"

namespace engine {

namespace {

constexpr const char* glx_library = "libGLX.so.0";
constexpr std::string_view extension = "GLX_MESA_copy_sub_buffer";

template <typename Function>
Function* glx_function(const char* name) {
    return loaded_function<Function>(glx_library, name);
}

} // namespace

std::optional<SubBufferCopy> SubBufferCopy::of_current_window() {
    auto* const current_context = glx_function<void*()>("glXGetCurrentContext");
    auto* const current_display = glx_function<void*()>("glXGetCurrentDisplay");
    auto* const current_drawable = glx_function<unsigned long()>("glXGetCurrentDrawable");
    auto* const query_extensions = glx_function<const char*(void*, int)>("glXQueryExtensionsString");
    auto* const address_of = glx_function<Copy*(const unsigned char*)>("glXGetProcAddressARB");
    auto* const default_screen = loaded_function<int(void*)>(xlib, "XDefaultScreen");
    auto* const geometry = loaded_function<Geometry>(xlib, "XGetGeometry");
    if (!current_context || !current_display || !current_drawable || !query_extensions || !address_of ||
        !default_screen || !geometry || !current_context())
        return std::nullopt;
    void* const display = current_display();
    const char* const extensions = query_extensions(display, default_screen(display));
    // Checked before the lookup below, since GLX may give an address even for a function that the
    // driver does not support.
    if (!extensions || !lists_extension(extensions, extension))
        return std::nullopt;
    Copy* const copy = address_of(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA"));
    if (!copy)
        return std::nullopt;
    return SubBufferCopy(copy, geometry, display, current_drawable());
}

std::optional<Pixels> SubBufferCopy::window_size() const {
    unsigned long root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // XGetGeometry asks the X server and waits for its answer, so it costs a round trip; zero
    // means that it failed.
    if (!geometry_(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return Pixels(width, height);
}

void SubBufferCopy::operator()(const Rect& rect) const {
    // Rounds outwards, so that pixels covered in part are copied too: from 10.4 to 20.2 across
    // becomes 10 to 21, a width of 11.
    const Pixels corner(glm::floor(rect.min)), end(glm::ceil(rect.max));
    copy_(display_, drawable_, corner.x, corner.y, end.x - corner.x, end.y - corner.y);
}

} // namespace engine
