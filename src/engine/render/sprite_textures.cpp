#include "engine/render/sprite_textures.hpp"

#include "engine/core/services.hpp"
#include "engine/render/sprite_decoder.hpp"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

constexpr std::uint64_t idle_frames_kept = 60 * 60;
constexpr std::size_t idle_bytes_kept = 4 << 20;
/// Beyond this many texels to a pixel, smooth filtering begins to skip some.
constexpr float most_texels_per_pixel = 2.01f;

std::size_t bytes_of(const gl::Texture& texture) {
    return static_cast<std::size_t>(texture.size().x * texture.size().y) * sizeof(Bitmap::Pixel);
}

} // namespace

const gl::Texture& SpriteTextures::texture(const Sprite& sprite, Vec2 shown) {
    Entry& entry = entries_[&sprite];
    if (entry.size == Pixels(0)) {
        const Bitmap full = service<SpriteDecoder>().take(sprite);
        entry.size = full.size;
        entry.copies[0].texture.emplace(full);
        entry.copies[0].last_frame = just_idle();
    }
    const Vec2 pixels = shown * sprite.covered.size();
    std::size_t level = 0;
    for (Pixels size = entry.size;
         level + 1 < most_copies && glm::all(glm::greaterThan(Vec2(size), pixels * most_texels_per_pixel));
         size = Bitmap::halved_size(size))
        ++level;
    Copy& copy = entry.copies[level];
    if (!copy.texture)
        copy.texture.emplace(copy_pixels(sprite, entry, level));
    copy.last_frame = frame_;
    return *copy.texture;
}

Bitmap SpriteTextures::copy_pixels(const Sprite& sprite, Entry& entry, std::size_t level) const {
    std::size_t source = level;
    while (source > 0 && !entry.copies[source].texture)
        --source;
    Copy& larger = entry.copies[source];
    if (larger.texture)
        larger.last_frame = just_idle();
    Bitmap bitmap = larger.texture ? larger.texture->read() : service<SpriteDecoder>().take(sprite);
    for (; source < level; ++source)
        bitmap = bitmap.halved();
    return bitmap;
}

const gl::Texture& SpriteTextures::blank() {
    const Bitmap::Pixel white(255);
    if (!blank_)
        blank_.emplace(Pixels(1), gl::Texture::Format::Colour, gl::Texture::Filter::Nearest, &white);
    return *blank_;
}

void SpriteTextures::retain(const DrawList& list) {
    ++frame_;
    std::unordered_set<const Sprite*> shown;
    for (const DrawCommand& command : list.commands)
        shown.insert(sprite_of(command));

    // A sprite that the list shows keeps the copies that it was last drawn with.
    std::vector<std::tuple<std::uint64_t, const Sprite*, std::size_t>> idle;
    for (const auto& [sprite, entry] : entries_) {
        const std::uint64_t kept = shown.contains(sprite) ? entry.last_drawn() : frame_;
        for (std::size_t level = 0; level < entry.copies.size(); ++level)
            if (const Copy& copy = entry.copies[level]; copy.texture && copy.last_frame != kept)
                idle.emplace_back(frame_ - copy.last_frame, sprite, level);
    }
    std::ranges::sort(idle);
    std::size_t idle_bytes = 0;
    for (const auto& [frames, sprite, level] : idle) {
        std::optional<gl::Texture>& texture = entries_[sprite].copies[level].texture;
        idle_bytes += bytes_of(*texture);
        if (frames > idle_frames_kept || idle_bytes > idle_bytes_kept)
            texture.reset();
    }
    std::erase_if(entries_, [](const auto& entry) { return entry.second.bytes() == 0; });
}

std::uint64_t SpriteTextures::Entry::last_drawn() const {
    std::uint64_t latest = 0;
    for (const Copy& copy : copies)
        if (copy.texture)
            latest = std::max(latest, copy.last_frame);
    return latest;
}

std::size_t SpriteTextures::Entry::bytes() const {
    std::size_t sum = 0;
    for (const Copy& copy : copies)
        sum += copy.texture ? bytes_of(*copy.texture) : 0;
    return sum;
}

std::size_t SpriteTextures::bytes() const {
    std::size_t sum = 0;
    for (const auto& [sprite, entry] : entries_)
        sum += entry.bytes();
    return sum;
}

} // namespace engine
