/*
 * Keeps textures by sprite and by level of copy, and makes each when it is first asked for.
 * texture() stamps the copy it returns with frame_, and retain() advances frame_ and judges by
 * those stamps which copies are idle. A reference from texture() holds only until a retain()
 * releases that copy.
 */
#include "engine/render/sprite_textures.hpp"

#include "engine/core/services.hpp"
#include "engine/render/sprite_decoder.hpp"

#include <algorithm>
#include <malloc.h>
#include <unordered_set>

namespace engine {

namespace {

// Counted in calls of retain: 3600, or a minute at 60 frames a second.
constexpr std::uint64_t idle_frames_kept = 60 * 60;
// 4 MiB, shared by the idle copies of all sprites.
constexpr std::size_t idle_bytes_kept = 4 << 20;

/// Textures that are smaller than the heap's large blocks leave holes in it when they go, which it keeps unless asked.
void give_back_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::size_t bytes_of(const gl::Texture& texture) {
    return static_cast<std::size_t>(texture.size().x * texture.size().y) * sizeof(Bitmap::Pixel);
}

} // namespace

const gl::Texture& SpriteTextures::texture(const Sprite& sprite, Vec2 pixels) {
    Entry& entry = entries_[&sprite];
    const auto fit = [&](Pixels file) {
        // Recorded as a side effect of take(), and needed below to choose the level.
        entry.size = file;
        return sprite_copies::fitting(file, pixels);
    };
    std::optional<Bitmap> read;
    if (entry.size == Pixels(0)) // which copy it needs is known once the file is read
        read = service<SpriteDecoder>().take(sprite, fit);
    Copy& copy = entry.copies[sprite_copies::level(entry.size, pixels)];
    if (!copy.texture) {
        // The size was known from an earlier call but this level has no texture, so the file is
        // decoded again.
        if (!read)
            read = service<SpriteDecoder>().take(sprite, fit);
        copy.texture.emplace(*read);
    }
    copy.last_frame = frame_;
    return *copy.texture;
}

const gl::Texture& SpriteTextures::blank() {
    const Bitmap::Pixel white(255);
    if (!blank_)
        blank_.emplace(Pixels(1), gl::Texture::Filter::Nearest, &white);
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
        // No copy bears the new frame number yet, so frame_ marks every copy of a sprite that is
        // not shown as idle.
        const std::uint64_t kept = shown.contains(sprite) ? entry.last_drawn() : frame_;
        for (std::size_t level = 0; level < entry.copies.size(); ++level)
            if (const Copy& copy = entry.copies[level]; copy.texture && copy.last_frame != kept)
                idle.emplace_back(frame_ - copy.last_frame, sprite, level);
    }
    // The most recently drawn come first and use up the allowance, so the longest idle go first.
    std::ranges::sort(idle);
    std::size_t idle_bytes = 0;
    bool released = false;
    for (const auto& [frames, sprite, level] : idle) {
        std::optional<gl::Texture>& texture = entries_[sprite].copies[level].texture;
        // Released copies count too. Of idle copies of 3, 2 and 1 MiB in that order, the first
        // stays and the others go, as the sums are 3, 5 and 6.
        idle_bytes += bytes_of(*texture);
        if (frames > idle_frames_kept || idle_bytes > idle_bytes_kept) {
            texture.reset();
            released = true;
        }
    }
    if (released)
        give_back_freed_memory();
    // This also forgets the file's size, so the next draw of the sprite starts by reading the
    // file.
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
