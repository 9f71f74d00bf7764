/*
 * Turns the target strings of driver commands into scene objects, and objects into points to
 * press. A target is cut at its slashes, each step collects matching objects into a set, and the
 * next step searches below those. The set is then held against the drawing stack to choose one
 * object. Pressing works the other way round: points of the object's rectangle are tried until the
 * input's own hit test lands on something that counts as the object.
 */
#include "driver/targets.hpp"

#include "driver/driver.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/type_name.hpp"
#include "engine/engine.hpp"
#include "engine/scene/stacking.hpp"

#include <ranges>
#include <set>

namespace driver {

using namespace engine;

namespace {

using Objects = std::set<const SceneObject*>;

/// Fractions of an object's rectangle at which a tap is tried, the middle first.
constexpr std::array tap_fractions{0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

// For `slots[2]` the bracket is at 5 and the size is 8, so one character, "2", is parsed and only
// the third object is added. Without a bracket, `value_or(i)` equals i at each turn and the
// field's objects are all added. An index that is not a number matches nothing.
void add_bound(const Behaviour& behaviour, std::string_view field_name, Objects& found) {
    const auto bracket = field_name.find('[');
    const auto index = bracket == field_name.npos
                           ? std::nullopt
                           : parse_number<std::size_t>(field_name.substr(bracket + 1, field_name.size() - bracket - 2));
    if (bracket != field_name.npos && !index)
        return;
    for (const FieldBase* field : behaviour.fields())
        if (field->name() == field_name.substr(0, bracket))
            for (std::size_t i = 0; i < field->objects().size(); ++i)
                if (index.value_or(i) == i)
                    found.insert(field->objects()[i]);
}

void add_matches(const SceneObject& object, std::string_view step, Objects& found) {
    if (object.name == step)
        found.insert(&object);
    const auto dot = step.find('.');
    for (const auto& owned : object.behaviours()) {
        const Behaviour& behaviour = *owned;
        // typeid on a reference gives the run-time class, so a behaviour is not found under the
        // name of its base class.
        if (type_name(typeid(behaviour)) != step.substr(0, dot))
            continue;
        if (dot == step.npos)
            found.insert(&object);
        else
            add_bound(behaviour, step.substr(dot + 1), found);
    }
}

/// Names may hold slashes, so every way of cutting the target is tried.
void add_matches_below(const SceneObject& top, std::string_view target, Objects& found) {
    // For `a/b/c` the heads tried are `a`, `a/b` and `a/b/c`. The last has no cut left, so its
    // matches are the result; the others search below each head for the remainder.
    for (auto cut = target.find('/');; cut = target.find('/', cut + 1)) {
        Objects heads;
        top.visit([&](const SceneObject& object) {
            if (&object != &top)
                add_matches(object, target.substr(0, cut), heads);
            return object.shown();
        });
        // add_bound inserts a field's entries unchecked, and the loop below dereferences each
        // head.
        heads.erase(nullptr);
        if (cut == target.npos)
            return found.merge(heads);
        for (const SceneObject* head : heads)
            add_matches_below(*head, target.substr(cut + 1), found);
    }
}

// A button decides alone: a disabled one does not answer, even if the object has another handler.
bool answers_pointer(const SceneObject& object) {
    const auto* button = object.get<ui::Button>();
    return button ? button->interactable() && button->enabled() : object.get<PointerHandler>() != nullptr;
}

/// A press that lands on `hit` counts as one on `object`.
bool reaches(const SceneObject* hit, const SceneObject& object) {
    // Settles two cases at once: nothing hit gives false, the object itself gives true.
    if (!hit || hit == &object)
        return hit != nullptr;
    // An object that handles the pointer itself must be hit directly; a press on a child or parent
    // does not count.
    if (object.get<PointerHandler>())
        return false;
    // A screen without a handler of its own is tapped where no button is, a label through what holds it.
    if (hit->is_within(object))
        return !hit->get<ui::Button>() || hit->size() == world().screen() || hit->size() == object.size();
    return object.is_within(*hit);
}

} // namespace

SceneObject* find_target(std::string_view target) {
    Objects found;
    add_matches_below(world().root(), target, found);
    if (found.empty())
        return nullptr;
    const std::vector<Stacked> stack = stack_up(world().root());
    // The stack runs from bottom to top, so the first match from its end is the topmost. A match
    // that is not in the stack counts as not found.
    for (const Stacked& stacked : stack | std::views::reverse)
        if (found.contains(stacked.object))
            return stacked.object;
    return nullptr;
}

SceneObject& need_target(std::string_view target) {
    if (SceneObject* found = find_target(target))
        return *found;
    throw Failure(fmt::format("'{}' is not shown", target));
}

std::optional<Vec2> tap_point(const SceneObject& object) {
    return tap_point(object, stack_up(world().root()));
}

std::optional<Vec2> tap_point(const SceneObject& object, const std::vector<Stacked>& stack) {
    const Rect screen{Vec2(0), world().screen()};
    const Rect place = object.screen_rect().overlap(screen);
    if (place.max.x < place.min.x || place.max.y < place.min.y)
        return std::nullopt;
    // The fractions apply to the part on the screen. If that spans (100, 200) to (300, 240), the
    // first try is (200, 220) and the second (150, 220), up to 25 in all.
    for (const float y : tap_fractions)
        for (const float x : tap_fractions)
            if (const Vec2 point = place.point({x, y}); reaches(Input::target_at(point, stack), object))
                return point;
    return std::nullopt;
}

bool tappable(const SceneObject& object) {
    return answers_pointer(object) && tap_point(object);
}

bool tappable(const SceneObject& object, const std::vector<Stacked>& stack) {
    return answers_pointer(object) && tap_point(object, stack);
}

std::optional<std::string> shown_text(const SceneObject& object) {
    std::optional<std::string> found;
    object.visit([&](const SceneObject& below) {
        // An empty text also counts as found, so the result can be an empty string; nullopt means
        // that no shown text was met.
        if (const auto* text = below.get<ui::Text>(); text && !found && below.shown())
            found = text->rich ? without_tags(text->text()) : text->text();
        return !found;
    });
    return found;
}

} // namespace driver
