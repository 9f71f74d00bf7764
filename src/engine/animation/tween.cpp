/*
 * Builds changes of properties over time and lines them up in sequences. A Tween is a handle to
 * state that it shares with the world's list of tweens, so options chained after construction, and
 * a later kill(), reach the registered tween. The functions in `tween` supply what to read and
 * write, and the starting value is read only when a tween begins. Sequence runs nothing itself: it
 * places its tweens in time by adding to their delays.
 */
#include "engine/animation/tween.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <numbers>

namespace engine {

Tween::Tween(const Tracked& target, float duration, std::function<Apply()> begin)
    : state_(std::make_shared<TweenState>(TweenState{&target, duration, std::move(begin)})) {
    state_->made_in_frame = world().frame();
    world().tweens().add(state_);
}

Tween& Tween::ease(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween& Tween::delay(float wait) {
    // Adds up, so that a Sequence can shift a tween that has a delay of its own: 0.2 placed at 1
    // becomes 1.2.
    state_->delay += wait;
    return *this;
}

Tween& Tween::loops(int count, bool there_and_back) {
    state_->loops = count;
    state_->there_and_back = there_and_back;
    return *this;
}

Tween& Tween::real_time() {
    state_->real_time = true;
    return *this;
}

Tween& Tween::add_completion(Action call) {
    state_->completions.push_back(std::move(call));
    return *this;
}

bool Tween::playing() const {
    // False for a handle without state, after kill(), and once the target is gone.
    return state_ && !state_->over && state_->target;
}

float Tween::span() const {
    // A delay of 0.5 and three loops of 1 second make 3.5. A loop count below 1 is reckoned as one
    // run.
    return state_->delay + state_->duration * static_cast<float>(std::max(state_->loops, 1));
}

void Tween::kill() const {
    if (state_)
        state_->over = true;
}

Sequence& Sequence::then(Tween tween) {
    // Later calls of with() start here as well. After then() with 1 second and with() with 2, both
    // start at 0 and the next then() starts at 2.
    last_start_ = end_;
    return with(std::move(tween));
}

Sequence& Sequence::with(Tween tween) {
    // The span includes the delay just added, so it is already the end as measured from the start
    // of the sequence.
    end_ = std::max(end_, tween.delay(last_start_).span());
    tweens_.push_back(std::move(tween));
    return *this;
}

Sequence& Sequence::wait(float duration) {
    // Moves both marks, so that with() after a pause also starts behind it.
    last_start_ = end_ += duration;
    return *this;
}

Sequence& Sequence::call(Action action) {
    // A tween of no length whose completion runs the action. It takes no time, so what follows
    // starts at the same moment.
    return then(tween::value(*owner_, 0, 0, 0, [](float) {}).on_complete(owner_.get(), std::move(action)));
}

void Sequence::kill() const {
    for (const Tween& tween : tweens_)
        tween.kill();
}

namespace tween {

namespace {

/// Changes a property from whatever it is when the tween begins.
template <class Get, class Set, class Value>
Tween towards(const Tracked& target, Get get, Set set, Value to, float duration) {
    return Tween(target, duration, [=]() -> Tween::Apply {
        // `from` is read when begin runs, not when the tween is made, so a delayed tween continues
        // from where earlier ones left the property.
        return [=, from = Value(get())](float progress) { set(engine::mix(from, to, progress)); };
    });
}

// Holds a reference to the property, which therefore has to live as long as the target.
template <class Value>
Tween towards(const Tracked& target, Value& property, Value to, float duration) {
    return towards(
        target, [&property] { return property; }, [&property](Value now) { property = now; }, to, duration);
}

template <class Value>
Tween place(SceneObject& object, Value (Placement::*get)() const, void (Placement::*set)(Value), Value to,
            float duration) {
    return towards(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Value now) { (object.*set)(now); }, to,
        duration);
}

} // namespace

Tween value(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set) {
    return towards(
        owner, [from] { return from; }, std::move(set), to, duration);
}

Tween move(SceneObject& object, Vec3 world_position, float duration) {
    return place(object, &Placement::position, &Placement::set_position, world_position, duration);
}

Tween move_local(SceneObject& object, Vec3 local_position, float duration) {
    return place(object, &Placement::local_position, &Placement::set_local_position, local_position, duration);
}

Tween move_anchored(SceneObject& object, Vec2 anchored_position, float duration) {
    return place(object, &Placement::anchored_position, &Placement::set_anchored_position, anchored_position, duration);
}

Tween scale(SceneObject& object, Vec3 scale, float duration) {
    return place<Vec3>(object, &Placement::scale, &Placement::set_scale, scale, duration);
}

Tween turn_by(SceneObject& object, float degrees, float duration) {
    return Tween(object, duration, [&object, degrees]() -> Tween::Apply {
        // Each step turns from the starting rotation, so errors do not build up, and whole turns
        // work: 720 degrees stand at 180 after a quarter of the progress.
        return [&object, degrees, from = object.local_rotation()](float progress) {
            object.set_local_rotation(from * from_euler({0, 0, degrees * progress}));
        };
    });
}

Tween punch_scale(SceneObject& object, float amount, float duration) {
    constexpr float swings = 3;
    // On the pose, so that punches that overlap still end at the object's own size.
    return value(object, 0, 1, duration,
                 [&object, amount](float t) {
                     // Three half swings that die away: bigger, smaller, bigger. An amount of 0.2
                     // peaks near 1.17 at a sixth of the time, and the factor (1 - t) brings the
                     // scale back to 1 at the end.
                     const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
                     object.pose(Mover::Press).scale = Vec2(1 + amount * swing);
                 })
        .ease(Ease::Linear);
}

Tween opacity(SceneObject& object, float opacity, float duration) {
    return towards(object, object.opacity, opacity, duration);
}

Tween colour(Graphic& graphic, Colour colour, float duration) {
    return towards(graphic, graphic.colour, colour, duration);
}

Tween alpha(Graphic& graphic, float alpha, float duration) {
    // colour() writes this same channel, so of two tweens running together the later write in a
    // frame wins.
    return towards(graphic, graphic.colour.a, alpha, duration);
}

Tween fill(ui::Image& image, float fill, float duration) {
    return towards(image, image.fill, fill, duration);
}

Tween count(ui::Text& text, int from, int to, float duration) {
    return value(text, 0, 1, duration, [&text, from, to](float progress) {
        // Reckoned in double, since float cannot hold every whole number above 16777216 and the
        // difference of two ints can overflow an int. From 0 to 10, a progress of 0.26 shows 3.
        text.set_number(std::llround(from + (static_cast<double>(to) - from) * progress));
    });
}

void kill(const Tracked& target) {
    world().tweens().kill(target);
}

} // namespace tween

} // namespace engine
