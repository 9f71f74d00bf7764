#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"

#include <deque>
#include <unordered_map>

namespace engine {

/// The sprites' textures: decoded when first drawn, and released some time after they left the screen.
class SpriteTextures {
public:
    /// The covered part of a sprite that is shown `shown` pixels large in all. Below half its size that is a shrunk
    /// copy, which neither shimmers nor costs what mipmaps do. A file that cannot be read is logged once and is blank.
    const gl::Texture& texture(const Sprite& sprite, Vec2 shown);
    /// Plain white.
    const gl::Texture& blank();

    /// Once a frame: keeps what the list shows, and releases what has been idle for too long or takes too much room.
    void retain(const DrawList& list);
    std::size_t bytes() const;

private:
    struct Entry {
        std::deque<gl::Texture> copies; ///< each half as large as the one before
        std::uint64_t last_frame = 0;

        std::size_t bytes() const;
    };

    std::unordered_map<const Sprite*, Entry> entries_;
    std::optional<gl::Texture> blank_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
