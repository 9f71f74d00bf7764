#include "engine/render/sprite_decoder.hpp"

#include "engine/core/log.hpp"

namespace engine {

namespace {

Bitmap decode(const Sprite& sprite) {
    Bitmap bitmap = Bitmap::load(sprite.file);
    if (!sprite.opaque)
        bitmap.premultiply();
    return bitmap;
}

} // namespace

const Sprite* sprite_of(const DrawCommand& command) {
    if (const auto* mesh = std::get_if<DrawMesh>(&command.shape))
        return mesh->sprite;
    const auto* sphere = std::get_if<DrawSphere>(&command.shape);
    return sphere ? sphere->skin : nullptr;
}

void SpriteDecoder::work_ahead(const DrawList& list) {
    std::vector<std::packaged_task<Bitmap()>> tasks;
    for (const DrawCommand& command : list.commands)
        if (const Sprite* sprite = sprite_of(command); sprite && !ahead_.contains(sprite))
            ahead_[sprite] = tasks.emplace_back([sprite] { return decode(*sprite); }).get_future();
    worker_ = std::jthread([tasks = std::move(tasks)]() mutable {
        for (auto& task : tasks)
            task();
    });
}

Bitmap SpriteDecoder::take(const Sprite& sprite) {
    auto begun = ahead_.extract(&sprite);
    Bitmap bitmap({1, 1});
    log::contain([&] { bitmap = begun ? begun.mapped().get() : decode(sprite); });
    return bitmap;
}

} // namespace engine
