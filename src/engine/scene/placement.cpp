/*
 * Works out where an object is from its offset, anchors, pivot, rotation and scale, climbing
 * through its holders. Results aren't stored here, so a change to a holder shows at the next
 * query. The poses enter only through posed_to_world() and to_screen(), while to_world() leaves
 * them out.
 */
#include "engine/scene/placement.hpp"

#include "engine/scene/world.hpp"

namespace engine {

namespace {

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

/// Solves axis by axis, so that a scale of 0 on one of them does no harm.
Vec3 undo(const Mat4& matrix, Vec3 point) {
    Vec3 local{0};
    for (int axis = 0; axis < 3; ++axis) {
        // A column is an axis's direction times its scale, so dividing by the squared length
        // undoes the scale: at scale 2, a distance of 6 gives 12 / 4 = 3. This relies on the
        // columns being at right angles.
        const Vec3 direction = matrix[axis];
        if (const float square = glm::dot(direction, direction); square > 0)
            local[axis] = glm::dot(point - Vec3(matrix[3]), direction) / square;
    }
    return local;
}

} // namespace

Vec2 Placement::anchor_point() const {
    return holder_ ? holder_->rect().point(anchors_.point(pivot_)) : Vec2(0);
}

Vec2 Placement::stretch() const {
    return holder_ && anchors_.min != anchors_.max ? holder_->size() * anchors_.size() : Vec2(0);
}

Vec2 Placement::size() const {
    return pinned_ ? world().screen() : stretch() + extra_size_;
}

void Placement::set_size(Vec2 size) {
    // Only the excess over the anchors' span is kept. With anchors 0.25 to 0.75 in a parent 200
    // wide, a width of 120 stores 20; if the parent grows to 300, the width becomes 170.
    extra_size_ = size - stretch();
}

void Placement::set_margins(const Edges& margins) {
    const Vec2 low{margins.left, margins.bottom};
    extra_size_ = -low - Vec2(margins.right, margins.top);
    // In a parent 100 wide with anchors 0 to 1, margins of 10 and 20 give an extra width of -30. A
    // pivot of 0.5 then lies at 10 - 15 = -5 from its anchor.
    set_anchored_position(low + extra_size_ * pivot_);
}

Rect Placement::rect() const {
    const Vec2 extent = size();
    return {-extent * pivot_, extent * (1.f - pivot_)};
}

Vec3 Placement::position() const {
    return to_world()[3];
}

void Placement::set_position(Vec3 position) {
    set_local_position(holder_ ? undo(holder_->to_world(), position) : position);
}

Quat Placement::rotation() const {
    return holder_ ? holder_->rotation() * rotation_ : rotation_;
}

void Placement::set_rotation(Quat rotation) {
    rotation_ = holder_ ? glm::conjugate(holder_->rotation()) * rotation : rotation;
}

Mat4 Placement::to_world() const {
    if (pinned_)
        return world().view().screen_to_world();
    const Mat4 local = compose(local_position(), rotation_, scale_);
    return holder_ ? holder_->to_world() * local : local;
}

Mat4 Placement::posed_to_world(const Mat4& parent) const {
    const Pose pose = whole_pose();
    const Quat turn = glm::angleAxis(glm::radians(pose.turn), Vec3(0, 0, 1));
    // The parent's matrix is left out, so the holders' poses don't move a pinned object; only its
    // own pose does.
    if (pinned_)
        return to_world() * compose(Vec3(pose.offset, 0), turn, Vec3(pose.scale, 1));
    return parent * compose(local_position() + Vec3(pose.offset, 0), rotation_ * turn, scale_ * Vec3(pose.scale, 1));
}

Mat4 Placement::posed_to_world() const {
    return posed_to_world(holder_ ? holder_->posed_to_world() : Mat4(1));
}

Affine Placement::to_screen() const {
    return world().view().project(posed_to_world());
}

} // namespace engine
