#pragma once

#include "engine/physics/sweep.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine::physics {

class Space;

inline Planar planar(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 spatial(Planar point, float y = 0) {
    return {point.x, y, point.y};
}

/// An upright shape that casts can hit. It belongs to the `<physics>` element that comes before it in its scene.
class Collider : public Behaviour {
public:
    const std::string& tag() const { return object().tag; }
    virtual bool is_trigger() const { return false; }
    /// Whether it reaches into the level plane at that height, give or take a margin.
    virtual bool spans(float y, float margin) const;
    /// When a circle that moves from `start` first touches it.
    virtual std::optional<Touch> meet(Planar start, Planar velocity, double radius) const = 0;
    /// The point of its outline that is nearest, at the height of the given one.
    virtual Vec3 closest_point(Vec3 point) const = 0;

    void configure(const Attributes& attributes) override;

protected:
    Ref<Space> space_;

private:
    float level_ = 0;
    float height_ = 0;
};

/// A closed chain of straight walls through `points` (x z x z ...), which casts meet `thickness` early.
class Walls : public Collider {
public:
    std::optional<Touch> meet(Planar start, Planar velocity, double radius) const override;
    Vec3 closest_point(Vec3 point) const override;
    void configure(const Attributes& attributes) override;

private:
    std::vector<Segment> segments_;
    double thickness_ = 0;
};

/// An upright cylinder that reports the bodies that enter it, and stops none.
class Trigger : public Collider {
public:
    bool is_trigger() const override { return true; }
    std::optional<Touch> meet(Planar start, Planar velocity, double radius) const override;
    Vec3 closest_point(Vec3 point) const override;
    void configure(const Attributes& attributes) override;

private:
    Planar centre_{0};
    double radius_ = 0;
};

/// Mixed into a behaviour on a body's object. It is told at the moment of contact, with the velocities after the
/// impulse. Every enter is followed by its exit; mere touching and being put somewhere raise nothing.
class ContactHandler {
public:
    virtual void on_contact_enter(Collider& /*other*/) {}
    virtual void on_contact_exit(Collider& /*other*/) {}
    virtual void on_trigger_enter(Collider& /*trigger*/) {}

protected:
    ~ContactHandler() = default;
};

} // namespace engine::physics
