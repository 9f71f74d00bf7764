/*
 * Walks the codes from 0 to 300010, asks for the art path of each and checks that it leads to a
 * rig file or a sprite.
 */
#include "engine/package/resources.hpp"
#include "game/state/define_data.hpp"

#include <gtest/gtest.h>

namespace {

TEST(RoomArt, EveryCodeHasItsPictureOrRig) {
    constexpr int last_code = 300010;
    const engine::Resources resources;
    int found = 0;
    for (int code = 0; code <= last_code; ++code) {
        const std::string path = game::DefineData::LoadTexturestr(code);
        if (path.empty())
            continue;
        ++found;
        if (path.ends_with("_SkeletonData")) {
            EXPECT_TRUE(resources.file(path + ".xml")) << path;
        } else {
            EXPECT_TRUE(resources.sprite(path)) << path;
        }
    }
    // Without the count, the test would pass even if no code had a path.
    EXPECT_EQ(found, 134);
}

} // namespace
