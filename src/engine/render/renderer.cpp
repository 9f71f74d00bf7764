#include "engine/render/renderer.hpp"

namespace engine {

Region Renderer::draw(DrawList list, Pixels size) {
    const Rect screen{Vec2(0), size};
    const bool resized = !target_ || target_->texture.size() != size;
    if (resized)
        target_.emplace(size);
    scale_ = screen.max / list.canvas;

    PlacedList next{std::move(list)};
    for (const DrawCommand& command : next.list.commands)
        next.footprints.push_back(footprint_of(command, scale_, screen));
    Region damage;
    if (resized || next.list.canvas != shown_.list.canvas || next.list.background != shown_.list.background)
        damage.add(screen);
    else
        damage = damage_between(shown_, next);
    shown_ = std::move(next);
    textures_.retain(shown_.list);

    batch_.draw_into(*target_);
    for (const Rect& area : damage.rects())
        redraw(area);
    batch_.flush();
    return damage;
}

void Renderer::redraw(const Rect& area) {
    std::size_t above_cover = shown_.footprints.size();
    while (above_cover > 0 && shown_.footprints[above_cover - 1].hidden.overlap(area) != area)
        --above_cover;
    if (above_cover == 0)
        batch_.clear(area, shown_.list.background);
    for (std::size_t i = above_cover > 0 ? above_cover - 1 : 0; i < shown_.footprints.size(); ++i)
        if (!shown_.footprints[i].touched.overlap(area).empty())
            painter_.draw(shown_.list.commands[i], scale_, shown_.footprints[i].clip.overlap(area));
}

void Renderer::present(Pixels window) {
    const Pixels size = target_->texture.size();
    const Pixels corner = (window - size) / 2;
    const Rect whole{Vec2(0), window};
    batch_.draw_into_window(window);
    if (size != window)
        batch_.clear(whole, {0, 0, 0, 1});
    batch_.copy(target_->texture, {corner, corner + size}, whole);
    batch_.flush();
}

} // namespace engine
