/*
 * Turns sprites' files into bitmaps, at once or begun early on a worker thread. work_ahead fills
 * ahead_ with futures whose tasks one thread runs in the list's order. take removes a sprite's
 * future and waits for it, and decodes afresh when there is none or when its size is not the one
 * asked for.
 */
#include "engine/render/sprite_decoder.hpp"

#include "engine/core/log.hpp"
#include "engine/render/picture_file.hpp"
#include "engine/render/sprite_copies.hpp"

namespace engine {

namespace {

Bitmap decode(const Sprite& sprite, const PictureFile& file, const SpriteDecoder::Fit& fit) {
    return file.decode(fit ? fit(file.size()) : file.size(), !sprite.opaque);
}

} // namespace

const Sprite* sprite_of(const DrawCommand& command) {
    if (const auto* mesh = std::get_if<DrawMesh>(&command.shape))
        return mesh->sprite;
    const auto* sphere = std::get_if<DrawSphere>(&command.shape);
    return sphere ? sphere->skin : nullptr;
}

void SpriteDecoder::work_ahead(const DrawList& list, Vec2 scale) {
    std::vector<std::packaged_task<Decoded()>> tasks;
    for (const DrawCommand& command : list.commands) {
        const auto shown = sprite_copies::shown(command, scale);
        // The first command that shows a sprite decides the size of its copy.
        if (!shown || ahead_.contains(shown->sprite))
            continue;
        ahead_[shown->sprite] =
            tasks
                .emplace_back([shown] {
                    const PictureFile file(shown->sprite->file);
                    const auto fit = [&](Pixels size) { return sprite_copies::fitting(size, shown->pixels); };
                    return Decoded{decode(*shown->sprite, file, fit), file.size()};
                })
                .get_future();
    }
    // Assigning joins the thread of an earlier call, so a second call blocks until that one's
    // tasks have run.
    worker_ = std::jthread([tasks = std::move(tasks)]() mutable {
        for (auto& task : tasks)
            task();
    });
}

Bitmap SpriteDecoder::take(const Sprite& sprite, const Fit& fit) {
    auto begun = ahead_.extract(&sprite);
    std::optional<Bitmap> bitmap;
    log::contain([&] {
        if (begun) {
            // Rethrows what the task threw, so a file that failed there is not tried again here.
            Decoded ahead = begun.mapped().get();
            if ((fit ? fit(ahead.file) : ahead.file) == ahead.bitmap.size) {
                bitmap = std::move(ahead.bitmap);
                return;
            }
        }
        bitmap = decode(sprite, PictureFile(sprite.file), fit);
    });
    if (bitmap)
        return std::move(*bitmap);
    Bitmap blank({1, 1});
    // A caller that records the size, as SpriteTextures does, gets 1 by 1 and does not take the
    // sprite for unread.
    if (fit)
        fit(blank.size);
    return blank;
}

} // namespace engine
