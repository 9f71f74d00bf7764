/*
 * Converts between world and screen for a parallel projection, and keeps canvases fitted to the
 * view. The view is derived from the world's current camera, so setting a camera's half height
 * also makes it current and refits the canvases.
 */
#include "engine/scene/view.hpp"

#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

namespace engine {

REGISTER_TAG(Camera, "camera");
REGISTER_TAG(Canvas, "canvas");

Vec3 View::to_screen(Vec3 world_point) const {
    const Vec3 seen = glm::conjugate(rotation) * (world_point - position);
    // With a 1920 by 1080 screen and zoom 108, a point one unit to the viewer's right lands at
    // (1068, 540). The depth stays in world units.
    return {Vec2(seen) * zoom + screen * 0.5f, seen.z};
}

Vec3 View::to_world(Vec3 screen_point) const {
    return position + rotation * Vec3((Vec2(screen_point) - screen * 0.5f) / zoom, screen_point.z);
}

Ray View::ray_through(Vec2 screen_point) const {
    // The direction is the same for every screen point, as the projection is parallel.
    return {to_world(Vec3(screen_point, 0)), rotation * Vec3(0, 0, 1)};
}

Affine View::project(const Mat4& to_world) const {
    const Quat facing = glm::conjugate(rotation);
    // The axes are directions and are just turned and scaled; the origin alone takes the viewer's
    // position into account.
    return {Vec2(facing * Vec3(to_world[0])) * zoom, Vec2(facing * Vec3(to_world[1])) * zoom, to_screen(to_world[3])};
}

Mat4 View::screen_to_world() const {
    Mat4 matrix(glm::mat3_cast(rotation) / zoom);
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

void Camera::set_half_height(float half_height) {
    half_height_ = half_height;
    // Comes after the assignment, because refitting the canvases reads the new half height.
    world().set_camera(this);
}

void Camera::configure(const Attributes& attributes) {
    // The screen is placed by the view, which this would make hang on itself.
    if (object().follows_screen())
        attributes.refuse("cannot be on or below an object with anchor=\"screen\"");
    background = attributes.colour("background", background);
    set_half_height(attributes.number("half-height", half_height_));
}

void Canvas::fit() {
    const View view = world().view();
    object().set_size(view.screen);
    // Cancels the zoom, so one unit below the canvas is one canvas unit.
    object().set_scale(1 / view.zoom);
    object().set_rotation(view.rotation);
    object().set_position(view.position);
}

} // namespace engine
