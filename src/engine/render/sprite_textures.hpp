#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"

#include <array>
#include <unordered_map>

namespace engine {

/// The sprites' textures: decoded when first drawn, and released some time after they left the screen. So is a copy of
/// one size when only another is drawn.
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
    static constexpr std::size_t most_copies = 5;

    struct Copy {
        std::optional<gl::Texture> texture;
        std::uint64_t last_frame = 0;
    };
    struct Entry {
        Pixels size{0};                       ///< the file's; none when it has not been read
        std::array<Copy, most_copies> copies; ///< each half as large as the one before; those not made are empty

        std::size_t bytes() const;
        std::uint64_t last_drawn() const;
    };

    /// From the nearest larger copy that is kept, or else from the file.
    Bitmap copy_pixels(const Sprite& sprite, Entry& entry, std::size_t level) const;
    /// For a copy that was only made or read, not drawn: idle from now on, so kept before those idle for longer.
    std::uint64_t just_idle() const { return frame_ - 1; }

    std::unordered_map<const Sprite*, Entry> entries_;
    std::optional<gl::Texture> blank_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
