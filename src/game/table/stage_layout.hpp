#pragma once

#include "game/table/table_frame.hpp"

namespace game {

struct StageBall {
    int number = 0;
    Vec3 position{0};
};

/// Reads a line of the challenge file: entries "number,x,y,z" separated by "|". None when the line is malformed, names
/// a ball twice, or lacks the cue ball or an object ball.
std::optional<std::vector<StageBall>> parse_stage(std::string_view line);

/// Which of `stage_count` stages is played as the challenge of that index. Past the last one play goes round again
/// without the easy first ones. None when there is no stage.
std::optional<int> challenge_stage(int challenge_index, int stage_count);

} // namespace game
