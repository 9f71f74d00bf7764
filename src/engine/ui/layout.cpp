/*
 * Places an object's children afresh each time it runs. Members first settle their own sizes, then
 * the size of the whole block is summed, place_block resizes a hugging object and finds the
 * starting corner, and the members are set down from there. That order matters, since the corner
 * depends on the block and the block on the final sizes.
 */
#include "engine/ui/layout.hpp"

#include "engine/templates/attributes.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

REGISTER_BEHAVIOUR(Layout);

namespace {

// Members run to the right and downwards, while y grows upwards.
constexpr Vec2 reading_direction{1, -1};

// A mirrored member has a negative scale but still takes up room.
Vec2 extent_of(const SceneObject& member) {
    return member.size() * glm::abs(Vec2(member.scale()));
}

/// The local position that puts a member's centre on a point.
Vec2 centred_on(const SceneObject& member, Vec2 centre) {
    // A member 100 wide with its pivot at 0 and its centre wanted at 50 gets position 0.
    return centre + (member.pivot() - 0.5f) * extent_of(member);
}

} // namespace

void Layout::configure(const Attributes& attributes) {
    kind_ = attributes.choice<Kind>("layout", {"row", "column", "grid"});
    justify_ = attributes.choice<Justify>("justify", {"centre", "start", "end"});
    gap_ = attributes.pair("gap");
    // At least one, because arrange_grid divides by it.
    columns_ = std::max(attributes.integer("columns", 1), 1);
    padding_ = attributes.number("padding");
    hug_ = attributes.flag("hug");
}

std::vector<SceneObject*> Layout::members() const {
    std::vector<SceneObject*> members;
    for (SceneObject* child : object().children()) {
        if (!child->active() || child->doomed() || child->floats)
            continue;
        if (Text* text = child->get<Text>())
            text->hug();
        // A hugging inner layout gets its size from its own members, so it is arranged before it
        // is measured here.
        if (Layout* inner = child->get<Layout>(); inner && inner->hug_)
            inner->arrange();
        members.push_back(child);
    }
    return members;
}

void Layout::arrange() {
    if (kind_ == Kind::Grid)
        arrange_grid(members());
    else
        arrange_line(members(), kind_ == Kind::Row ? 0 : 1);
}

Vec2 Layout::place_block(Vec2 block, glm::bvec2 axes) {
    block += 2 * padding_;
    if (hug_)
        object().set_size(glm::mix(object().size(), block, axes));
    // The share of the free room that goes before the block. With 300 of room, a centred block of
    // 200 including padding of 10 starts its members at 50 + 10 = 60. A block larger than the
    // object makes the slack negative and sticks out on both sides when centred.
    const float slack_before = justify_ == Justify::Start ? 0 : justify_ == Justify::End ? 1 : 0.5f;
    return object().rect().point({0, 1}) + ((object().size() - block) * slack_before + padding_) * reading_direction;
}

void Layout::arrange_line(const std::vector<SceneObject*>& members, int axis) {
    Vec2 block{0};
    for (const SceneObject* member : members)
        block[axis] += extent_of(*member)[axis] + (member == members.front() ? 0 : gap_[axis]);
    float edge = place_block(block, {axis == 0, axis == 1})[axis];
    for (SceneObject* member : members) {
        const float length = extent_of(*member)[axis];
        Vec3 position = member->local_position();
        // Only the coordinate along the axis is replaced, so members keep their place across the
        // line and in depth.
        position[axis] = centred_on(*member, Vec2(edge + reading_direction[axis] * length / 2))[axis];
        member->set_local_position(position);
        edge += reading_direction[axis] * (length + gap_[axis]);
    }
}

void Layout::arrange_grid(const std::vector<SceneObject*>& members) {
    Vec2 cell{0};
    for (const SceneObject* member : members)
        cell = glm::max(cell, extent_of(*member));
    const int count = static_cast<int>(members.size());
    // Rounds the rows up: 7 members in 3 columns need 3 rows.
    const Vec2 cells{columns_, (count + columns_ - 1) / columns_};
    // Each cell brings a gap and one is taken back: 3 cells of 50 with gaps of 10 make 170. The
    // floor of 0 covers a grid without members, which would come out negative.
    const Vec2 corner = place_block(glm::max(cells * (cell + gap_) - gap_, 0.f), {true, true});
    for (int i = 0; i < count; ++i) {
        SceneObject& member = *members[static_cast<std::size_t>(i)];
        // Whole-number division gives the row: member 4 of 3 columns lands in column 1, row 1.
        const Vec2 offset = Vec2(i % columns_, i / columns_) * (cell + gap_) + cell / 2.f;
        member.set_local_position(Vec3(centred_on(member, corner + offset * reading_direction), 0));
    }
}

} // namespace engine::ui
