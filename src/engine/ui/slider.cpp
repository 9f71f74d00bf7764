/*
 * Turns a pointer position into a value, and the value into a fill and a handle position. Dragging
 * and range changes both go through set_value, which bounds the value, refreshes the parts and
 * signals a real change. configure writes the fields directly and signals nothing.
 */
#include "engine/ui/slider.hpp"

#include "engine/templates/attributes.hpp"

#include <algorithm>

namespace engine::ui {

REGISTER_TAG(Slider, "slider");

namespace {
constexpr float touch_reach = 28; // canvas units beyond the track
}

void Slider::configure(const Attributes& attributes) {
    min_ = attributes.number("min", min_);
    max_ = attributes.number("max", max_);
    value_ = attributes.number("value", min_);
    whole_ = attributes.flag("whole");
    interactable = attributes.flag("interactable", true);
}

void Slider::set_value(float value) {
    // Rounded before it is bounded, so a limit that is not whole can still be the result: 2.5 with
    // a maximum of 2.5 rounds to 3 and comes back to 2.5.
    value = std::max(std::min(whole_ ? std::round(value) : value, max_), min_);
    const bool changed = std::exchange(value_, value) != value;
    show();
    if (changed)
        on_change.emit(value);
}

void Slider::set_range(float min, float max) {
    min_ = min;
    max_ = max;
    set_value(value_);
}

void Slider::show() {
    // An empty range shows as 0 and avoids a division by zero.
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (fill_)
        fill_->fill = fraction;
    if (handle_)
        handle_->set_local_x(handle_->parent()->rect().point(Vec2(fraction)).x);
}

bool Slider::covers(const SceneObject& object, Vec2 screen_point) const {
    return interactable && object.rect().grown(Vec2(touch_reach)).contains(object.to_screen().inverse()(screen_point));
}

void Slider::on_pointer_drag(const PointerEvent& event) {
    const Rect track = object().rect();
    const float along = object().to_screen().inverse()(event.position).x;
    // On a track from -100 to 100 with values 0 to 10, a pointer at 50 gives 7.5. Points past the
    // ends are bounded by set_value.
    if (interactable && !track.empty())
        set_value(min_ + (max_ - min_) * (along - track.min.x) / track.size().x);
}

} // namespace engine::ui
