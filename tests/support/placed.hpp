#pragma once

#include "engine/render/damage.hpp"

namespace test {

/// The commands of a frame on a screen of `screen`'s pixels, one to a canvas unit, with their footprints.
inline engine::PlacedList placed(std::vector<engine::DrawCommand> commands, const engine::Rect& screen) {
    engine::PlacedList frame{{screen.max, {0, 0, 0, 1}, std::move(commands)}};
    for (const engine::DrawCommand& command : frame.list.commands)
        frame.footprints.push_back(footprint_of(command, engine::Vec2(1), screen));
    return frame;
}

} // namespace test
