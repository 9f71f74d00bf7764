/*
 * Moves a content object along one axis behind a window. Dragging shifts the content at once and
 * adds up the distance, which the late frame turns into speed while the pointer is held; after
 * release, glide spends that speed and pulls any overshoot back. The wheel only sets the speed. No
 * scroll position is stored: travel and range are measured from the content each time, so moves
 * made elsewhere are picked up.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

#include <algorithm>

namespace engine::ui {

REGISTER_TAG(ScrollView, "scroll");

namespace {

constexpr float drag_threshold = 14;   // canvas units before a press on a control becomes a scroll
constexpr float glide_kept = 0.94f;    // of the speed, each frame
constexpr float least_speed = 0.2f;    // units a frame
constexpr float spring_back = 0.22f;   // of the overshoot, each frame
constexpr float overshoot_give = 0.4f; // of the pointer's movement, beyond the ends
constexpr float wheel_notch = 160;     // units
constexpr float least_thumb = 0.1f;

} // namespace

void ScrollView::configure(const Attributes& attributes) {
    // The listed choices count vertical as 0, whereas the axis index is 1 for y and 0 for x.
    axis_ = 1 - attributes.choice<int>("direction", {"vertical", "horizontal"});
    object().mask = attributes.flag("mask", true);
}

// Call only when has_content holds, as it falls back on the first child.
SceneObject& ScrollView::content() const {
    return content_ ? *content_ : object().child(0);
}

bool ScrollView::has_content() const {
    return content_ || !object().children().empty();
}

void ScrollView::set_content(SceneObject& content) {
    content_.bind(0, &content);
    speed_ = 0;
}

Rect ScrollView::bounds_of(const SceneObject& item) const {
    Rect bounds = item.rect();
    // Climbs from the item to this object, applying each scale and position on the way, so the
    // result can be compared with the window's own rectangle.
    for (const SceneObject* inner = &item; inner && inner != &object(); inner = inner->parent())
        bounds = Affine{{inner->scale().x, 0}, {0, inner->scale().y}, inner->local_position()}.bounds(bounds);
    return bounds;
}

float ScrollView::travelled() const {
    const Rect inner = bounds_of(content()), window = object().rect();
    // With the window's top at 100 and the content's at 130, a column has travelled 30. Before the
    // start the result is negative.
    return axis_ == 0 ? window.min.x - inner.min.x : inner.max.y - window.max.y;
}

float ScrollView::range() const {
    return std::max(bounds_of(content()).size()[axis_] - object().size()[axis_], 0.f);
}

void ScrollView::advance(float distance) {
    Vec2 position = content().anchored_position();
    position[axis_] += forwards(distance);
    content().set_anchored_position(position);
}

float ScrollView::position() const {
    return range() > 0 ? std::clamp(travelled() / range(), 0.f, 1.f) : 0;
}

void ScrollView::set_position(float fraction) {
    speed_ = 0;
    // Moves by the difference from the present travel, which also removes an overshoot.
    advance(std::clamp(fraction, 0.f, 1.f) * range() - travelled());
}

void ScrollView::reveal(const SceneObject& item) {
    const Rect wanted = bounds_of(item), window = object().rect();
    // Zero when the item lies wholly in view. In a column with a window from 0 to 100, an item
    // from -30 to -10 gives 30, so the content moves up by 30.
    const float shift =
        std::max(window.min[axis_] - wanted.min[axis_], 0.f) - std::max(wanted.max[axis_] - window.max[axis_], 0.f);
    if (range() > 0)
        set_position((travelled() + forwards(shift)) / range());
}

void ScrollView::on_pointer_down(const PointerEvent&) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::on_pointer_drag(const PointerEvent& event) {
    if (!has_content())
        return;
    // Converted as a direction, so only the scale and turn of the screen transform count, not its
    // offset.
    const float moved = object().to_screen().inverse().direction(event.delta)[axis_];
    const bool beyond_ends = travelled() < 0 || travelled() > range();
    const float distance = forwards(moved) * (beyond_ends ? overshoot_give : 1);
    advance(distance);
    // Summed, because more than one drag may arrive before the late frame.
    dragged_this_frame_ += distance;
}

void ScrollView::on_pointer_up(const PointerEvent&) {
    held_ = false;
}

bool ScrollView::takes_drag(Vec2 travel) const {
    return std::abs(travel[axis_]) > drag_threshold;
}

bool ScrollView::on_wheel(float notches) {
    if (!has_content())
        return false;
    // The speed from which a glide covers just the distance that is left and the notches.
    const float heading_for = travelled() + speed_ / (1 - glide_kept) - notches * wheel_notch;
    // A speed v that keeps 0.94 each frame covers v / 0.06 in all, so one notch of 160 from rest
    // needs 9.6. Further notches add to the distance still to go, and the clamp makes the glide
    // end within the range.
    speed_ = (std::clamp(heading_for, 0.f, range()) - travelled()) * (1 - glide_kept);
    return true;
}

void ScrollView::glide() {
    const float overshoot = travelled() - std::clamp(travelled(), 0.f, range());
    if (std::abs(overshoot) > 0.01f) {
        // An overshoot of 50 moves back 11 in the first frame; below 1 it is closed at once, as a
        // fraction alone would never quite reach the end.
        advance(std::abs(overshoot) < 1 ? -overshoot : -overshoot * spring_back);
        speed_ /= 2;
    }
    if (std::abs(speed_) < least_speed)
        speed_ = 0;
    advance(speed_);
    speed_ *= glide_kept;
}

void ScrollView::on_late_frame() {
    if (!has_content())
        return; // nothing to move yet
    // Also lets go when the pointer is up but on_pointer_up has not been called.
    held_ = held_ && world().input().pointer_held();
    const float dragged = std::exchange(dragged_this_frame_, 0);
    if (held_)
        speed_ = (speed_ + dragged) / 2;
    else
        glide();
    place_thumb();
}

void ScrollView::place_thumb() const {
    if (!thumb_)
        return;
    thumb_->set_active(range() > 0);
    const float window = object().size()[axis_];
    const float length = std::max(window / std::max(window + range(), 1.f), least_thumb);
    // Anchors count upwards but a column's position counts downwards, hence the flip. With a
    // window of 300 and a range of 700 the thumb is 0.3 long and starts at 0.7 when the content is
    // at its top.
    const float start = (axis_ == 0 ? position() : 1 - position()) * (1 - length);
    Rect anchors = thumb_->anchors();
    anchors.min[axis_] = start;
    anchors.max[axis_] = start + length;
    thumb_->set_anchors(anchors.min, anchors.max);
}

} // namespace engine::ui
