#pragma once

#include "engine/animation/ease.hpp"
#include "engine/core/colour.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

class Graphic;
struct TweenState;

namespace ui {
class Image;
class Text;
} // namespace ui

/// A handle to a value that changes over time. The change runs by itself, from the next frame, and dies with its
/// target. It reads its starting value when its delay is over.
class Tween {
public:
    using Apply = std::function<void(float progress)>;
    static constexpr int for_ever = -1;

    Tween() = default;
    /// `begin` runs when the delay is over and gives the function that is then called every frame.
    Tween(const Tracked& target, float duration, std::function<Apply()> begin);

    /// The default is `Ease::QuadOut`.
    Tween& ease(Ease ease);
    /// Adds to the time before it begins.
    Tween& delay(float wait);
    Tween& loops(int count, bool there_and_back = false);
    /// Ignores the time scale.
    Tween& real_time();
    template <class Owner, class Callback>
    Tween& on_complete(Owner* owner, Callback callback) {
        return add_completion(guarded(owner, std::move(callback)));
    }

    bool playing() const;
    /// Seconds from its making to its end.
    float span() const;
    /// Stops it where it is, without completing it.
    void kill() const;

private:
    Tween& add_completion(Action call);

    std::shared_ptr<TweenState> state_;
};

/// Lines up tweens, pauses and calls one after another.
class Sequence {
public:
    explicit Sequence(const Tracked& owner) : owner_(owner) {}

    Sequence& then(Tween tween);
    /// Starts together with the one before.
    Sequence& with(Tween tween);
    Sequence& wait(float duration);
    /// Not called once the owner is destroyed.
    Sequence& call(Action action);
    void kill() const;

private:
    Ref<const Tracked> owner_;
    std::vector<Tween> tweens_;
    float last_start_ = 0;
    float end_ = 0;
};

namespace tween {

Tween value(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set);
Tween move(SceneObject& object, Vec3 world_position, float duration);
Tween move_local(SceneObject& object, Vec3 local_position, float duration);
Tween move_anchored(SceneObject& object, Vec2 anchored_position, float duration);
/// Turns about its own z by any number of degrees.
Tween turn_by(SceneObject& object, float degrees, float duration);
Tween scale(SceneObject& object, Vec3 scale, float duration);
/// Swells by `amount` and shakes back to its size.
Tween punch_scale(SceneObject& object, float amount, float duration);
Tween opacity(SceneObject& object, float opacity, float duration);
Tween colour(Graphic& graphic, Colour colour, float duration);
Tween alpha(Graphic& graphic, float alpha, float duration);
Tween fill(ui::Image& image, float fill, float duration);
Tween count(ui::Text& text, int from, int to, float duration);
/// Kills every tween of that target.
void kill(const Tracked& target);

} // namespace tween

} // namespace engine
