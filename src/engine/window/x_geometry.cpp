// Xlib's call that tells a drawable's size, taken over for the process.
//
// The graphics driver asks the size of the window that it draws into with this call after each swap, and reads the
// answer even where the server refuses to give one, as for a window that another program has destroyed: it then makes
// its buffers of whatever size its stack held, and the rasteriser writes past them. Between the window's loss and the
// frame in which the game hears of it, a frame may still be drawn. So, where the server refuses, the answer given is
// the last one given for that drawable (the buffers stay as they are, and only the copy into the window fails, which
// the game outlives), or a pixel at the origin for a drawable never told. The call still says that it failed, and the
// error still reaches the game's handler. Found first in the process' scope, before Xlib's own, because the engine's
// library is linked by the program itself and Xlib only by the libraries that it links.

#include "engine/window/loaded_library.hpp"

#include <X11/Xlib.h>

#include <map>
#include <mutex>

namespace {

struct Geometry {
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 1, height = 1, border = 0, depth = 0;
};

/// What the server last told of each drawable asked of it.
class LastTold {
public:
    /// The answer to give: as told, or as last told where the server refused.
    Geometry answer(Drawable drawable, const Geometry& told, bool refused) {
        const std::scoped_lock locked(lock_);
        if (!refused)
            return geometries_[drawable] = told;
        const auto last = geometries_.find(drawable);
        return last == geometries_.end() ? Geometry{} : last->second;
    }

private:
    std::mutex lock_;
    std::map<Drawable, Geometry> geometries_;
};

} // namespace

extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned* width,
                               unsigned* height, unsigned* border, unsigned* depth) {
    static auto* const ask = engine::loaded_function<decltype(XGetGeometry)>(engine::xlib, "XGetGeometry");
    static LastTold& last_told = *new LastTold; // the driver may still ask as the process ends
    Geometry told;
    const Status status =
        ask ? ask(display, drawable, &told.root, &told.x, &told.y, &told.width, &told.height, &told.border, &told.depth)
            : 0;
    const Geometry answer = last_told.answer(drawable, told, status == 0);
    *root = answer.root;
    *x = answer.x;
    *y = answer.y;
    *width = answer.width;
    *height = answer.height;
    *border = answer.border;
    *depth = answer.depth;
    return status;
}
