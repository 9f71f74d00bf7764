#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/draw_list.hpp"

#include <functional>
#include <future>
#include <map>
#include <thread>

namespace engine {

/// Reads sprites' files into premultiplied bitmaps.
class SpriteDecoder {
public:
    /// Is told the size of a sprite's file, or a blank pixel's when the file cannot be read, and gives the size to
    /// decode it at.
    using Fit = std::function<Pixels(Pixels)>;

    /// Begins on another thread the copies of the sprites that the list draws at `scale` pixels to a canvas unit, for
    /// a caller that has other work before it draws them.
    void work_ahead(const DrawList& list, Vec2 scale);
    /// At the file's size unless `fit` says otherwise. A file that cannot be read is logged and gives a blank pixel.
    Bitmap take(const Sprite& sprite, const Fit& fit = {});

private:
    struct Decoded {
        Bitmap bitmap;
        Pixels file{0};
    };

    std::map<const Sprite*, std::future<Decoded>> ahead_;
    std::jthread worker_;
};

/// The sprite that a command shows, if any.
const Sprite* sprite_of(const DrawCommand& command);

} // namespace engine
