/*
 * Checks `cloth_part`, which takes the two ends of a line and returns the stretch of it that lies
 * on the cloth, cut off at a cushion or at the mouth of a pocket.
 */
#include "game/table/table_frame.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

Vec3 at(float x, float z) {
    return {x, ball_height, z};
}

TEST(ClothPart, EndsALineAtACushionOrAPocketsMouth) {
    // A cut moves an end along the line itself: into the corner pocket, x and z both grow by
    // 0.5877 from the start. A line wholly inside a pocket has no part on the cloth and shrinks to
    // one point, so start and end are equal.
    const struct {
        const char* name;
        Vec3 from, to;
        Vec3 start, end;
    } cases[] = {
        {"on the cloth", at(0, 0), at(1, 0.5f), at(0, 0), at(1, 0.5f)},
        {"into a cushion", at(4, 0), at(7, 0), at(4, 0), at(5.4447f, 0)},
        {"into a corner pocket", at(4.6f, 1.34f), at(6.6f, 3.34f), at(4.6f, 1.34f), at(5.1877f, 1.9277f)},
        {"into a side pocket", at(0, 1), at(0, 4), at(0, 1), at(0, 2.1707f)},
        {"out of a corner pocket", at(5.3f, 2.1f), at(4.3f, 1.1f), at(5.1577f, 1.9577f), at(4.3f, 1.1f)},
        {"within a corner pocket", at(5.5f, 2.2f), at(5.6f, 2.3f), at(5.2077f, 1.9077f), at(5.2077f, 1.9077f)},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const auto [start, end] = cloth_part(one.from, one.to);
        for (const auto& [found, expected] : {std::pair(start, one.start), {end, one.end}}) {
            EXPECT_NEAR(found.x, expected.x, 1e-4);
            EXPECT_NEAR(found.z, expected.z, 1e-4);
            EXPECT_EQ(found.y, ball_height);
        }
    }
    // What lies on the cloth keeps its length to the last bit.
    const auto [start, end] = cloth_part(at(-5, -3), at(5.2f, 1.9f));
    EXPECT_EQ(start, at(-5, -3));
    EXPECT_EQ(end, at(5.2f, 1.9f));
}

} // namespace
