/*
 * Gives a new object its placement, scale, rotation and plain settings from its attributes. The
 * anchors are read first, because they decide what the rest of the placement means. On an axis
 * where the two anchors differ, the object stretches and the margins shift its position; on the
 * others, size and position hold as written.
 */
#include "engine/templates/object_attributes.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/templates/attributes.hpp"

#include <map>

namespace engine {

namespace {

// Each entry holds the low and the high anchor, with y growing upwards. An axis on which both are
// equal does not stretch: "fill-top" spans x from 0 to 1 and stays at y 1.
const std::map<std::string, Rect> stretched_anchors{
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-across", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-down", {{0.5f, 0}, {0.5f, 1}}},
};

// An element that says nothing of its size or place fills its parent. A sprite or lettering
// without "fit" prevents that too.
bool fills_by_default(const Attributes& attributes) {
    const bool pictured = (attributes.has("sprite") || attributes.has("lettering")) && !attributes.has("fit");
    return !attributes.has("size") && !attributes.has("at") && !attributes.has("pivot") && !pictured;
}

// Names of stretched anchors are tried first, then four numbers, then a single point used for both
// corners. "0 0 1 0.5" gives the corners (0, 0) and (1, 0.5).
Rect read_anchors(const Attributes& attributes) {
    const std::string name = attributes.text("anchor", fills_by_default(attributes) ? "fill" : "centre");
    if (const auto found = stretched_anchors.find(name); found != stretched_anchors.end())
        return found->second;
    if (attributes.words("anchor").size() == 4) {
        const std::vector<float> corners = attributes.numbers("anchor");
        return {{corners[0], corners[1]}, {corners[2], corners[3]}};
    }
    const Vec2 point = name == "screen" ? Vec2(0.5f) : attributes.point("anchor");
    return {point, point};
}

void configure_rectangle(SceneObject& object, const Attributes& attributes) {
    const Rect anchors = read_anchors(attributes);
    object.set_anchors(anchors.min, anchors.max);
    object.set_pivot(attributes.point("pivot"));
    object.set_margins(attributes.edges("margin"));

    const glm::bvec2 stretched = glm::notEqual(anchors.min, anchors.max);
    const Vec3 at = attributes.triple("at");
    // Chosen for each axis: a stretched one keeps the size the object has after its anchors and
    // margins were set, the other takes the size attribute.
    object.set_size(glm::mix(attributes.pair("size"), object.size(), stretched));
    // Only z matters here. It must come before set_anchored_position(), which gives x and y their
    // values.
    object.set_local_position({0, 0, at.z});
    const Edges margins = attributes.edges("margin");
    const Vec2 low{margins.left, margins.bottom};
    // How far the margins move the pivot. With 10 on the left, 30 on the right and a pivot at 0.5
    // it is 10 - 40 * 0.5 = -10; with the pivot at 0 it is 10. It counts on stretched axes only.
    const Vec2 inset = low - (low + Vec2(margins.right, margins.top)) * object.pivot();
    object.set_anchored_position(Vec2(at) + inset * Vec2(stretched));
    if (attributes.text("anchor") == "screen")
        object.pin_to_screen();
}

void configure_transform(SceneObject& object, const Attributes& attributes) {
    const bool uniform = attributes.numbers("scale").size() == 1;
    object.set_scale(uniform ? Vec3(attributes.number("scale")) : attributes.triple("scale", Vec3(1)));
    // The turn is added to the z angle, so an euler of "0 0 30" with a turn of 15 gives 45. With
    // neither, the rotation is left alone.
    if (attributes.has("euler") || attributes.has("turn"))
        object.set_local_euler(attributes.triple("euler") + Vec3(0, 0, attributes.number("turn")));
}

} // namespace

void configure_object(SceneObject& object, const Attributes& attributes) {
    configure_rectangle(object, attributes);
    configure_transform(object, attributes);
    object.tag = attributes.text("tag");
    object.layer = attributes.integer("layer");
    // Unlike the settings around it, the order keeps the object's own value when the attribute is
    // absent.
    if (attributes.has("order"))
        object.order = attributes.integer("order");
    object.opacity = attributes.number("opacity", 1);
    object.blocks = attributes.flag("blocks");
    object.mask = attributes.flag("mask");
    object.off_screen = attributes.flag("off-screen");
    object.floats = attributes.flag("floats");
    object.fade_out = attributes.number("fade-out");
    object.set_active(attributes.flag("active", true));
}

} // namespace engine
