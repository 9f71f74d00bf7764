/*
 * Goes through the stacked objects of the scene and describes in a sentence each fault that it
 * finds. `screen_problems` leaves out what is almost invisible, then hands texts and objects that
 * handle the pointer to their own checks, which add to one shared list. Places are compared in
 * screen coordinates, after each object's own transform, and objects that may rightly be outside
 * are let off. An empty list means that nothing was found.
 */
#include "driver/audit.hpp"

#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "engine/scene/stacking.hpp"

namespace driver {

using namespace engine;

namespace {

using Problems = std::vector<std::string>;

constexpr float tolerance = 2; // canvas units
constexpr float least_opacity = 0.05f;

// True if either corner lies beyond the edge by more than the tolerance: a left side at -1 passes,
// one at -3 does not.
bool leaves_screen(const Rect& place) {
    const Rect screen = Rect{Vec2(0), world().screen()}.grown(Vec2(tolerance));
    return !screen.contains(place.min) || !screen.contains(place.max);
}

/// Scrolled, slid out or still on its way.
bool may_be_outside(const SceneObject& object) {
    // Starts with the object itself and climbs to the root, since a mask or a running motion on a
    // parent also accounts for where the child is.
    for (const SceneObject* above = &object; above; above = above->parent())
        if (above->off_screen || above->mask || above->pose(Mover::Clip).offset != Vec2(0) ||
            above->pose(Mover::Motion) != Pose{})
            return true;
    return false;
}

// The three checks are independent, so one text can be reported up to three times.
void check_text(const Stacked& stacked, const ui::Text& text, Problems& problems) {
    const TextLayout& layout = text.layout();
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("the text \"{}\" of {} {}", text.text(), stacked.object->path(), what));
    };
    if (!layout.missing.empty())
        report(fmt::format("has no glyph for '{}'", encode_utf8(layout.missing)));
    if (layout.overflows)
        report("leaves its box");
    const Rect place = stacked.to_screen.bounds({layout.bounds.min + text.origin(), layout.bounds.max + text.origin()});
    // A text without glyphs draws nothing, so its place does not matter.
    if (!layout.glyphs.empty() && leaves_screen(place) && !may_be_outside(*stacked.object))
        report("leaves the screen");
}

void check_control(const Stacked& stacked, Problems& problems) {
    const SceneObject& control = *stacked.object;
    const Rect place = stacked.to_screen.bounds(control.rect());
    // Something as tall as the screen is taken for a backdrop, which may reach past the edges. On
    // a screen 720 high that begins at 718.
    const bool backdrop = place.size().y >= world().screen().y - tolerance;
    if (leaves_screen(place) && !backdrop && !may_be_outside(control))
        problems.push_back(
            fmt::format("the control {} lies outside the screen, from {} to {}", control.path(), place.min, place.max));
}

} // namespace

std::vector<std::string> screen_problems() {
    Problems problems;
    for (const Stacked& stacked : stack_up(world().root())) {
        if (stacked.opacity < least_opacity)
            continue;
        // Not an either-or with the check below: a text that also handles the pointer goes through
        // both.
        if (const auto* text = stacked.object->get<ui::Text>(); text && text->enabled())
            check_text(stacked, *text, problems);
        if (stacked.object->get<PointerHandler>())
            check_control(stacked, problems);
    }
    return problems;
}

} // namespace driver
