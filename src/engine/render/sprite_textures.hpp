#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/sprite_copies.hpp"

#include <array>
#include <unordered_map>

namespace engine {

/// The sprites' textures: decoded when first drawn, and released some time after they left the screen. So is a copy of
/// one size when only another is drawn.
class SpriteTextures {
public:
    /// The copy that shows the covered part of a sprite `pixels` large. A file that cannot be read is logged once and
    /// is blank.
    const gl::Texture& texture(const Sprite& sprite, Vec2 pixels);
    /// Plain white.
    const gl::Texture& blank();

    /// Once a frame: keeps what the list shows, and releases what has been idle for too long or takes too much room.
    void retain(const DrawList& list);
    std::size_t bytes() const;

private:
    struct Copy {
        std::optional<gl::Texture> texture;
        std::uint64_t last_frame = 0;
    };
    struct Entry {
        Pixels size{0};                               ///< the file's; none when it has not been read
        std::array<Copy, sprite_copies::most> copies; ///< those not made are empty

        std::size_t bytes() const;
        std::uint64_t last_drawn() const;
    };

    std::unordered_map<const Sprite*, Entry> entries_;
    std::optional<gl::Texture> blank_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
