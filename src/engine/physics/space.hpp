#pragma once

#include "engine/physics/body.hpp"
#include "engine/physics/solver.hpp"

#include <limits>

namespace engine::physics {

class Lane;

/// A set of object layers, one bit for each.
using Layers = std::uint32_t;
inline constexpr Layers all_layers = ~Layers{0};
inline constexpr float any_distance = std::numeric_limits<float>::infinity();

constexpr Layers layer_bit(int layer) {
    return Layers{1} << (static_cast<unsigned>(layer) % 32);
}
/// The layers that an attribute lists.
Layers read_layers(const Attributes& attributes, std::string_view name);

struct Hit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{0}; ///< on the collider
};

/// The physics of a scene: bodies roll in the level plane through its object, among the colliders that reach into it.
/// A body on one of its `passing-layers` meets nothing.
class Space : public Behaviour {
public:
    /// The first collider that a sphere touches on its level way from `origin`; a radius of 0 makes it a ray. One that
    /// it touches already is hit at distance 0 when the cast moves into it. A body centred on `origin` is ignored.
    std::optional<Hit> cast(Vec3 origin, float radius, Vec3 direction, float distance = any_distance,
                            Layers layers = all_layers) const;
    /// The colliders whose outlines come within `radius` of a point.
    std::vector<Collider*> overlapping(Vec3 centre, float radius, Layers layers = all_layers) const;
    /// The state as it is now, to be played on apart from the scene. Balls are in the order of their making.
    Solver snapshot();

    void configure(const Attributes& attributes) override;

private:
    friend class Body;
    friend class Collider;
    friend class Lane;
    friend class Trigger;
    friend class Walls;

    void add(Collider& collider) { colliders_.emplace_back(collider); }
    std::size_t add_ball(Body& body, const Ball& ball);
    void add_wall(Collider& owner, const Segment& wall);
    void add_sensor(Collider& owner, const Sensor& sensor);
    void add_lane(Lane& lane);

    void on_simulate() override;
    void read_objects();
    void write_objects();
    void report(std::span<const Contact> contacts);
    void run_lanes(double seconds);

    Solver solver_;
    Layers passing_layers_ = 0;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Lane>> lanes_;
    // These three run parallel to the solver's lists.
    std::vector<Ref<Body>> bodies_;
    std::vector<Ref<Collider>> wall_owners_;
    std::vector<Ref<Collider>> sensor_owners_;
};

/// That of the current scene.
Space& space();
/// The same, or none before it is made and once it is destroyed.
Space* find_space();

} // namespace engine::physics
