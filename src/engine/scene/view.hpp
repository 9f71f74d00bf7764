#pragma once

#include "engine/core/colour.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// How the world maps onto the screen: a parallel projection along the viewer's own z.
/// Screen points are canvas units from the bottom left, with the distance from the viewer as z.
struct View {
    Vec3 position{0};
    Quat rotation = no_rotation;
    float zoom = 1; ///< canvas units to a world unit
    Vec2 screen{0};

    Vec3 to_screen(Vec3 world_point) const;
    Vec3 to_world(Vec3 screen_point) const;
    Ray ray_through(Vec2 screen_point) const;
    /// Where the x-y plane of an object with this world matrix lies on the screen.
    Affine project(const Mat4& to_world) const;
    /// The world matrix of the screen itself, in canvas units about its centre.
    Mat4 screen_to_world() const;
};

/// The scene's viewer. Without one, world units are canvas units and the origin is the screen's centre.
class Camera : public Behaviour {
public:
    Colour background{0, 0, 0, 1};

    /// Half the height of what it sees, in world units.
    float half_height() const { return half_height_; }
    void set_half_height(float half_height);
    void configure(const Attributes& attributes) override;

private:
    float half_height_ = 5;
};

/// Keeps its object on the screen, filling it, so that everything below is placed in canvas units.
class Canvas : public Behaviour {
public:
    void fit();

private:
    void on_enable() override { fit(); }
    void on_late_frame() override { fit(); }
};

} // namespace engine
