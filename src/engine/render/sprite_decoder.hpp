#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/draw_list.hpp"

#include <future>
#include <map>
#include <thread>

namespace engine {

/// Reads sprites' files into premultiplied bitmaps.
class SpriteDecoder {
public:
    /// Begins on the list's sprites on another thread, for a caller that has other work before it draws them.
    void work_ahead(const DrawList& list);
    /// A file that cannot be read is logged and gives an empty pixel.
    Bitmap take(const Sprite& sprite);

private:
    std::map<const Sprite*, std::future<Bitmap>> ahead_;
    std::jthread worker_;
};

/// The sprite that a command shows, if any.
const Sprite* sprite_of(const DrawCommand& command);

} // namespace engine
