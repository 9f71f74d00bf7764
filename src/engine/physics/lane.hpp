#pragma once

#include "engine/physics/body.hpp"

namespace engine::physics {

/// A gutter that slopes from its object towards -z. A loose body that crosses it from -x at its height is caught,
/// which counts as a contact, and runs down to `end` or to the body before it. Bodies in it never push each other.
class Lane : public Collider {
public:
    bool spans(float, float) const override { return false; }
    std::optional<Touch> meet(Planar, Planar, double) const override { return std::nullopt; }
    Vec3 closest_point(Vec3 point) const override;
    void configure(const Attributes& attributes) override;

private:
    friend class Space;

    /// True when the body has just been caught.
    bool catches(Body& body);
    void carry(double seconds);

    Vec3 top_{0};
    float end_ = 0;   ///< the z beyond which no centre goes
    float slope_ = 0; ///< units a second squared
    std::vector<Ref<Body>> queue_;
};

} // namespace engine::physics
