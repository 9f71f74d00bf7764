/*
 * Reads stage lines into ball positions and maps a running challenge index to a stage. A single
 * bad entry rejects the whole line, so a caller gets a complete layout or none.
 */
#include "game/table/stage_layout.hpp"

#include "engine/core/strings.hpp"

#include <bitset>

namespace game {

namespace {

constexpr int easy_stages = 20;

std::optional<StageBall> parse_entry(std::string_view entry) {
    const std::vector<std::string> fields = engine::split(entry, ',');
    if (fields.size() != 4)
        return std::nullopt;
    const auto number = engine::parse_number<int>(engine::trimmed(fields[0]));
    if (!number || *number < 0 || *number >= ball_count)
        return std::nullopt;
    StageBall ball{*number};
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = engine::parse_number<float>(engine::trimmed(fields[static_cast<std::size_t>(axis) + 1]));
        if (!value)
            return std::nullopt;
        ball.position[axis] = *value;
    }
    return ball;
}

} // namespace

std::optional<std::vector<StageBall>> parse_stage(std::string_view line) {
    std::vector<StageBall> balls;
    // One bit for each ball number. parse_entry has already kept the number within 0 to 15, which
    // the unchecked index needs.
    std::bitset<ball_count> named;
    for (const std::string& entry : engine::split(line, '|')) {
        const auto ball = parse_entry(entry);
        if (!ball || named[static_cast<std::size_t>(ball->number)])
            return std::nullopt;
        named.set(static_cast<std::size_t>(ball->number));
        balls.push_back(*ball);
    }
    if (!named[cue_ball_number] || balls.size() < 2)
        return std::nullopt;
    return balls;
}

std::optional<int> challenge_stage(int challenge_index, int stage_count) {
    if (stage_count <= 0)
        return std::nullopt;
    if (challenge_index < stage_count)
        return std::max(challenge_index, 0);
    const int round_length = stage_count - easy_stages - 1;
    // The remainder below needs a positive length; with 21 stages or fewer the whole set goes
    // round instead.
    if (round_length <= 0)
        return challenge_index % stage_count;
    // Of 100 stages the round is 79 long: index 100 gives beyond 1 and stage 21, index 178 gives
    // stage 99, and index 179 gives 80 % 79 = 1 and stage 21 again.
    const int beyond = challenge_index - stage_count + 1;
    return easy_stages + (beyond > round_length ? beyond % round_length : beyond);
}

} // namespace game
