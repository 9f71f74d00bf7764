/*
 * Flattens a branch of the scene into the list of shown objects, back to front. Placement, clip,
 * opacity, order and doom are handed down from parent to child on the way. A stable sort by order
 * then leaves parents before children, and siblings in list order, wherever orders are equal.
 */
#include "engine/scene/stacking.hpp"

#include "engine/scene/world.hpp"

#include <algorithm>

namespace engine {

namespace {

/// What an object hands down to its children.
struct Inherited {
    Mat4 to_world{1};
    Stacked look;
};

Inherited descend(const Inherited& parent, SceneObject& object, const View& view) {
    const Mat4 to_world = object.posed_to_world(parent.to_world);
    Stacked look = parent.look;
    // `look` still describes the parent here, so its mask cuts the children and not itself. This
    // has to come before `look` is overwritten below.
    if (look.object && look.object->mask)
        look.clip = look.clip.overlap(look.to_screen.bounds(look.object->rect()));
    // A pinned object drops the masks above it and starts again from the whole screen.
    if (object.pinned_to_screen())
        look.clip = {Vec2(0), view.screen};
    look.object = &object;
    look.to_screen = view.project(to_world);
    // Opacities multiply: 0.5 below 0.5 gives 0.25.
    look.opacity *= object.opacity * object.whole_pose().opacity;
    look.order = object.order.value_or(look.order);
    look.doomed |= object.doomed();
    return {to_world, look};
}

Inherited inherited_by(const SceneObject& object, const View& view) {
    // Climbs to the top of the scene first, so a branch stacked alone still gets what its
    // ancestors hand down.
    if (SceneObject* parent = object.parent())
        return descend(inherited_by(*parent, view), *parent, view);
    return {.look = {.clip = {Vec2(0), view.screen}}};
}

void collect(const Inherited& parent, SceneObject& object, const View& view, std::vector<Stacked>& stack) {
    if (!object.shown())
        return;
    const Inherited own = descend(parent, object, view);
    stack.push_back(own.look);
    for (SceneObject* child : object.children())
        collect(own, *child, view, stack);
}

} // namespace

std::vector<Stacked> stack_up(SceneObject& top) {
    const View view = world().view();
    std::vector<Stacked> stack;
    collect(inherited_by(top, view), top, view, stack);
    std::ranges::stable_sort(stack, {}, &Stacked::order);
    return stack;
}

} // namespace engine
