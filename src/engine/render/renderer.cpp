#include "engine/render/renderer.hpp"

#include "engine/render/draw_order.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

namespace {

/// How many buffers a window may cycle through and still be given only what changed.
constexpr std::size_t most_buffers = 4;
/// The window system copies this many pixels in about the time that bringing one more rectangle to the screen takes:
/// each is a request that is waited for.
constexpr float shown_pixels_per_rect = 65536;

/// Leaves out what lies under a cover of the whole screen, so that its moving does no damage.
PlacedList placed(DrawList list, Vec2 scale, const Rect& screen) {
    PlacedList frame{std::move(list)};
    for (const DrawCommand& command : frame.list.commands)
        frame.footprints.push_back(footprint_of(command, scale, screen));
    const auto hidden = static_cast<std::ptrdiff_t>(cover_of(frame, screen, frame.footprints.size()).value_or(0));
    frame.list.commands.erase(frame.list.commands.begin(), frame.list.commands.begin() + hidden);
    frame.footprints.erase(frame.footprints.begin(), frame.footprints.begin() + hidden);
    return frame;
}

} // namespace

Region Renderer::draw(DrawList list, Pixels size) {
    const Rect screen{Vec2(0), size};
    const bool resized = !target_ || target_->texture.size() != size;
    if (resized)
        target_.emplace(size);
    scale_ = screen.max / list.canvas;

    PlacedList next = placed(std::move(list), scale_, screen);
    Changes changes;
    if (resized || next.list.canvas != shown_.list.canvas || next.list.background != shown_.list.background) {
        changes.damage.add(screen);
        changes.twins.assign(next.footprints.size(), Changes::none);
    } else {
        changes = changes_between(shown_, next);
    }
    shown_ = std::move(next);
    textures_.retain(shown_.list);

    if (const KeptLayers::Update update = kept_.update(shown_, changes, screen); update.remade)
        make_kept_pictures(screen);
    else
        mend_kept_pictures(update);
    release_unkept_pictures();
    batch_.draw_into(*target_);
    redraw(changes.damage.rects(), Layer::Drawn);
    batch_.flush();
    for (const Rect& rect : changes.damage.rects())
        unpresented_.add(rect);
    return changes.damage;
}

void Renderer::draw_into_window(DrawList list, Pixels window) {
    const Rect screen{Vec2(0), window};
    scale_ = screen.max / list.canvas;
    shown_ = placed(std::move(list), scale_, screen);
    textures_.retain(shown_.list);
    target_.reset();
    kept_.forget(shown_.footprints.size());
    release_unkept_pictures();
    begin_first_picture(window);
    redraw({screen}, Layer::Drawn);
    batch_.flush();
}

void Renderer::compile_for_window(Pixels window) {
    // A transparent picture over one pixel, of a texture such as the pictures and the letters have.
    const Pixels side = gl::odd_sides(Pixels(2));
    const gl::Texture sample(side, gl::Texture::Filter::Smooth, Bitmap(side).pixels.data());
    begin_first_picture(window);
    batch_.use({.shader = Shader::Picture, .texture = &sample, .scissor = {Vec2(0), Vec2(1)}});
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {x, y}, {0, 0, 0, 0}}; };
    batch_.add_quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    batch_.flush();
}

void Renderer::begin_first_picture(Pixels window) {
    batch_.draw_into_window(window);
    // The first picture waits for every shader variant that it needs.
    batch_.compile_little();
}

void Renderer::make_kept_pictures(const Rect& screen) {
    over_region_ = Region();
    for (std::size_t i = 0; i < shown_.footprints.size(); ++i)
        if (kept_.layer(i) == Layer::Over)
            over_region_.add(shown_.footprints[i].touched);
    const auto make = [&](std::optional<Target>& picture, Layer layer, const std::vector<Rect>& areas) {
        if (!kept_.any(layer))
            return;
        if (!picture || picture->texture.size() != target_->texture.size())
            picture.emplace(target_->texture.size());
        batch_.draw_into(*picture);
        redraw(areas, layer);
    };
    make(under_, Layer::Under, {screen});
    make(over_, Layer::Over, over_region_.rects());
}

void Renderer::mend_kept_pictures(const KeptLayers::Update& update) {
    for (auto [picture, layer, wrong] :
         {std::tuple{&under_, Layer::Under, &update.under}, std::tuple{&over_, Layer::Over, &update.over}})
        if (*picture && kept_.any(layer) && !wrong->rects().empty()) {
            batch_.draw_into(**picture);
            redraw(wrong->rects(), layer);
        }
}

void Renderer::release_unkept_pictures() {
    if (!kept_.any(Layer::Under))
        under_.reset();
    if (!kept_.any(Layer::Over))
        over_.reset();
}

void Renderer::redraw(const std::vector<Rect>& areas, Layer layer) {
    // The areas do not overlap, so all of them are laid before anything is drawn on them: copying makes the rasteriser
    // finish what it was given, which it then does once a frame, not once an area.
    std::vector<std::size_t> firsts(areas.size());
    std::ranges::transform(areas, firsts.begin(), [&](const Rect& area) { return lay(area, layer); });
    for (std::size_t a = 0; a < areas.size(); ++a) {
        draw_layer(areas[a], layer, firsts[a]);
        if (layer == Layer::Drawn && over_)
            lay_over(areas[a]);
    }
}

void Renderer::lay_over(const Rect& within) {
    // The picture is empty but where the kept commands touch, and blending it costs about what drawing as many pixels
    // of a picture does: where they are few and small, drawing them again costs less.
    Region touched(0);
    float drawn = 0;
    for (std::size_t i = 0; i < shown_.footprints.size(); ++i)
        if (kept_.layer(i) == Layer::Over) {
            const Rect part = shown_.footprints[i].touched.overlap(within);
            touched.add(part);
            drawn += area(part);
        }
    float laid = 0;
    for (const Rect& part : touched.rects())
        laid += area(part);
    if (drawn <= laid)
        return draw_layer(within, Layer::Over, 0);
    for (const Rect& part : touched.rects())
        batch_.lay_over(*over_, part);
}

std::size_t Renderer::lay(const Rect& area, Layer layer) {
    if (layer == Layer::Over) {
        batch_.erase(area);
        return 0;
    }
    // The topmost command that hides all under it, of those that are drawn on what is laid here.
    std::optional<std::size_t> cover;
    for (std::size_t i = shown_.footprints.size(); i-- > 0 && !cover;)
        if (kept_.layer(i) != Layer::Over && (layer == Layer::Drawn || kept_.layer(i) == layer) &&
            shown_.footprints[i].hidden.overlap(area) == area)
            cover = i;
    if (cover && kept_.layer(*cover) == layer)
        return *cover;
    if (layer == Layer::Drawn && under_) {
        batch_.copy_in(*under_, area);
        return cover.value_or(0);
    }
    batch_.clear(area, shown_.list.background);
    return 0;
}

void Renderer::draw_layer(const Rect& area, Layer layer, std::size_t first) {
    std::vector<std::size_t> drawn;
    for (std::size_t i = first; i < shown_.footprints.size(); ++i)
        if (kept_.layer(i) == layer && !shown_.footprints[i].touched.overlap(area).empty())
            drawn.push_back(i);
    for (const std::size_t i : batched_order(shown_, drawn, area))
        painter_.draw(shown_.list.commands[i], scale_, shown_.footprints[i].clip.overlap(area));
}

Region Renderer::present(Pixels window, int buffer_age) {
    const Pixels size = target_->texture.size();
    const Pixels corner = (window - size) / 2;
    const Rect whole{Vec2(0), window};
    const Rect place{corner, corner + size};
    if (window != presented_window_ || place != presented_place_) {
        presented_.clear();
        presented_window_ = window;
        presented_place_ = place;
    }
    presented_.push_front(std::exchange(unpresented_, {}));
    const auto age = static_cast<std::size_t>(std::max(buffer_age, 0));
    const bool known = age > 0 && age < presented_.size();
    if (presented_.size() > most_buffers)
        presented_.pop_back();

    batch_.draw_into_window(window);
    Region copied;
    if (!known) {
        if (size != window)
            batch_.clear(whole, {0, 0, 0, 1});
        batch_.present(*target_, corner, whole);
        copied.add(whole);
    } else {
        // The window lacks what the last `age` presents brought. Damage is counted from the picture's bottom left.
        Region missing;
        for (std::size_t i = 0; i < age; ++i)
            for (const Rect& rect : presented_[i].rects())
                missing.add({rect.min + Vec2(corner), rect.max + Vec2(corner)});
        // Only the missing pixels are copied; the window is asked to show fewer, larger rectangles that hold them.
        copied = Region(shown_pixels_per_rect);
        for (const Rect& rect : missing.rects()) {
            batch_.present(*target_, corner, rect);
            copied.add(rect);
        }
    }
    batch_.flush();
    return copied;
}

} // namespace engine
