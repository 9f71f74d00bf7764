#include "engine/render/sprite_textures.hpp"

#include "engine/core/services.hpp"
#include "engine/render/sprite_decoder.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr std::uint64_t idle_frames_kept = 60 * 60;
constexpr std::size_t idle_bytes_kept = 4 << 20;
constexpr std::size_t most_copies = 5;
/// Beyond this many texels to a pixel, smooth filtering begins to skip some.
constexpr float most_texels_per_pixel = 2.01f;

} // namespace

const gl::Texture& SpriteTextures::texture(const Sprite& sprite, Vec2 shown) {
    Entry& entry = entries_[&sprite];
    entry.last_frame = frame_;
    if (entry.copies.empty())
        entry.copies.emplace_back(service<SpriteDecoder>().take(sprite));
    const Vec2 pixels = shown * sprite.covered.size();
    for (std::size_t copy = 0;; ++copy) {
        const gl::Texture& texture = entry.copies[copy];
        const bool too_fine = glm::all(glm::greaterThan(Vec2(texture.size()), pixels * most_texels_per_pixel));
        if (!too_fine || copy + 1 == most_copies)
            return texture;
        if (copy + 1 == entry.copies.size())
            entry.copies.emplace_back(texture.read().halved());
    }
}

const gl::Texture& SpriteTextures::blank() {
    const Bitmap::Pixel white(255);
    if (!blank_)
        blank_.emplace(Pixels(1), gl::Texture::Format::Colour, gl::Texture::Filter::Nearest, &white);
    return *blank_;
}

void SpriteTextures::retain(const DrawList& list) {
    ++frame_;
    for (const DrawCommand& command : list.commands)
        if (const auto found = entries_.find(sprite_of(command)); found != entries_.end())
            found->second.last_frame = frame_;

    std::vector<std::pair<std::uint64_t, const Sprite*>> idle;
    for (const auto& [sprite, entry] : entries_)
        if (entry.last_frame != frame_)
            idle.emplace_back(frame_ - entry.last_frame, sprite);
    std::ranges::sort(idle);
    std::size_t idle_bytes = 0;
    for (const auto& [frames, sprite] : idle) {
        idle_bytes += entries_[sprite].bytes();
        if (frames > idle_frames_kept || idle_bytes > idle_bytes_kept)
            entries_.erase(sprite);
    }
}

std::size_t SpriteTextures::Entry::bytes() const {
    std::size_t sum = 0;
    for (const gl::Texture& copy : copies)
        sum += static_cast<std::size_t>(copy.size().x * copy.size().y) * sizeof(Bitmap::Pixel);
    return sum;
}

std::size_t SpriteTextures::bytes() const {
    std::size_t sum = 0;
    for (const auto& [sprite, entry] : entries_)
        sum += entry.bytes();
    return sum;
}

} // namespace engine
