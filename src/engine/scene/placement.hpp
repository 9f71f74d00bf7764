#pragma once

#include "engine/core/math.hpp"

#include <array>

namespace engine {

/// A decorative displacement on top of an object's placement. Game code never sees it in a position.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float turn = 0;
    float opacity = 1;

    Pose operator*(const Pose& other) const {
        return {offset + other.offset, scale * other.scale, turn + other.turn, opacity * other.opacity};
    }
    bool operator==(const Pose&) const = default;
};

/// Each mover has a pose of its own, so that none undoes another's work.
enum class Mover { Clip, Motion, Press };

/// Where a scene object is: a rectangle hung on its parent's by anchors, turned and scaled about its pivot.
class Placement {
public:
    /// The pivot's distance from the anchors.
    Vec2 anchored_position() const { return offset_; }
    void set_anchored_position(Vec2 position) { offset_ = Vec3(position, offset_.z); }
    /// The pivot's distance from the parent's pivot.
    Vec3 local_position() const { return offset_ + Vec3(anchor_point(), 0); }
    void set_local_position(Vec3 position) { offset_ = position - Vec3(anchor_point(), 0); }
    void set_local_x(float x) { offset_.x = x - anchor_point().x; }
    void set_local_y(float y) { offset_.y = y - anchor_point().y; }
    /// In the world.
    Vec3 position() const;
    void set_position(Vec3 position);

    Quat local_rotation() const { return rotation_; }
    void set_local_rotation(Quat rotation) { rotation_ = rotation; }
    Vec3 local_euler() const { return to_euler(rotation_); }
    void set_local_euler(Vec3 degrees) { rotation_ = from_euler(degrees); }
    Quat rotation() const;
    void set_rotation(Quat rotation);
    Vec3 euler() const { return to_euler(rotation()); }
    void set_euler(Vec3 degrees) { set_rotation(from_euler(degrees)); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

    Vec3 scale() const { return scale_; }
    void set_scale(Vec3 scale) { scale_ = scale; }
    void set_scale(float scale) { scale_ = Vec3(scale); }

    /// Fractions of the parent's rectangle. Where they differ, the object stretches with its parent.
    const Rect& anchors() const { return anchors_; }
    void set_anchors(Vec2 min, Vec2 max) { anchors_ = {min, max}; }
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 size() const;
    void set_size(Vec2 size);
    /// Makes the rectangle that of the anchors, less the margins.
    void set_margins(const Edges& margins);
    /// Makes the rectangle the whole screen, whatever the parents do.
    void pin_to_screen() { pinned_ = true; }
    bool pinned_to_screen() const { return pinned_; }
    /// It or one of its holders is pinned, so that where it is depends on the view.
    bool follows_screen() const { return pinned_ || (holder_ && holder_->follows_screen()); }
    /// The rectangle in the object's own units, about its pivot.
    Rect rect() const;

    Pose& pose(Mover mover) { return poses_[static_cast<std::size_t>(mover)]; }
    const Pose& pose(Mover mover) const { return poses_[static_cast<std::size_t>(mover)]; }
    Pose whole_pose() const { return poses_[0] * poses_[1] * poses_[2]; }

    /// From the object's units to the world's.
    Mat4 to_world() const;
    /// The same as it is drawn, with the poses; the second form is given that of the parent.
    Mat4 posed_to_world() const;
    Mat4 posed_to_world(const Mat4& parent) const;
    /// From the object's units to the screen, as it is drawn.
    Affine to_screen() const;
    Rect screen_rect() const { return to_screen().bounds(rect()); }

protected:
    const Placement* holder_ = nullptr;

private:
    Vec2 anchor_point() const;
    Vec2 stretch() const;

    Vec3 offset_{0};
    Quat rotation_ = no_rotation;
    Vec3 scale_{1};
    Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot_{0.5f};
    Vec2 extra_size_{0}; ///< beyond the span of the anchors
    bool pinned_ = false;
    std::array<Pose, 3> poses_;
};

} // namespace engine
