/*
 * Sets the table for the current game mode and answers questions about the balls on it. on_create
 * registers the cue ball, lays out a rack, a stage or the lucky target, and then parks the numbers
 * that were not used, so that each number has an object before the list is copied to the match.
 * Two arrays indexed by ball number, 0 being the cue ball, hold the objects and their scripts; a
 * script's m_bBallLiving tells balls in play from the rest. on_frame reads those flags to find the
 * end of a shot.
 */
#include "game/table/put_balls_for_start_script.hpp"

#include "engine/package/resources.hpp"
#include "game/state/audio_manager.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "game/table/stage_layout.hpp"
#include "game/table/table_screens.hpp"

namespace game {

REGISTER_BEHAVIOUR(PutBallsForStartScript);

namespace {

constexpr int rack_rows = 5;
// Slots are counted from the apex, row by row.
constexpr std::array solid_slots{0, 1, 5, 6, 8, 12, 14};
constexpr std::array stripe_slots{2, 3, 7, 9, 10, 11, 13};
// The middle of the third row. With the two lists above it covers slots 0 to 14 once each, so a
// ball added to one list needs a slot taken from another.
constexpr int black_slot = 4;
constexpr float rack_play = 0.03f;     // no two racks stand quite alike, or a given break would always end the same
constexpr float rack_spin_limit = 350; // radians a second
constexpr float parking_gap = 0.5f;
constexpr int parking_columns = 5;
constexpr float spot_search_step = 0.1f;
constexpr int last_stage_without_offer = 5;
constexpr float super_line_length = 8;

std::vector<Vec3> rack_slots(Vec3 apex) {
    const GameManager& match = state();
    // The apex is shifted once for the whole rack, so the gaps between the balls stay exact.
    apex.x += dice().real(-rack_play, rack_play);
    apex.z += dice().real(-rack_play, rack_play);
    const Vec3 next_row{match.g_fColorBallInitPosPlusX, 0, match.g_fColorBallInitPosPlusY};
    const Vec3 next_in_row{0, 0, -match.g_fColorBallInitPosPlusY2};
    std::vector<Vec3> slots;
    // Row 2, place 1 is pushed after the 1 + 2 slots of the rows before it and one of its own, so
    // it gets index 4, the black's.
    for (int row = 0; row < rack_rows; ++row)
        for (int place = 0; place <= row; ++place)
            slots.push_back(apex + next_row * static_cast<float>(row) + next_in_row * static_cast<float>(place));
    return slots;
}

int draw_from(std::vector<int>& pool) {
    // The pool must not be empty. Drawing removes the slot, so no two balls can share one; its
    // value is copied first because erasing invalidates the iterator.
    const auto drawn = pool.begin() + dice().integer(0, static_cast<int>(pool.size()));
    const int slot = *drawn;
    pool.erase(drawn);
    return slot;
}

/// None, and an error in the log, when that stage does not exist or cannot be read.
std::optional<std::vector<StageBall>> read_stage() {
    const GameManager& match = state();
    const auto& lines = match.list_strLoadByRead;
    const int count = static_cast<int>(lines.size());
    // A challenge index without a stage becomes -1, which the range check below turns into an
    // empty result.
    const int index = match.nGameMode == GameModeStageEditor
                          ? match.m_nSetChallengeInfoIndex
                          : challenge_stage(match.myChallengeIndex, count).value_or(-1);
    log::info("list_strLoadByRead count is {}, nNowChallengeIndex is {}, myChallengeIndex is {}", count - 1, index,
              match.myChallengeIndex.get());
    auto stage = index >= 0 && index < count ? parse_stage(lines[static_cast<std::size_t>(index)]) : std::nullopt;
    if (!stage)
        log::error("stage {} of {} is missing or malformed", index, count);
    return stage;
}

} // namespace

void PutBallsForStartScript::on_create() {
    GameManager& match = state();
    AudioManager::Instance()->playBgmSwitch(BgmGame);
    match.list_inholeBallIndex.clear();
    match.InitPlayerProperty();
    match.cueBall = myCueBallController.object();
    register_ball(cue_ball_number, myCueBallController.object(), match.m_fPlusSideToCueBallAngle);

    // With index -1 the editor has no stage chosen and gets the ordinary rack.
    const bool edited_stage = match.nGameMode == GameModeStageEditor && match.m_nSetChallengeInfoIndex != -1;
    if (match.nGameMode == GameModeLuckyTarget)
        lay_out_lucky_target();
    else if (match.nGameMode == GameModeChallenge || edited_stage)
        lay_out_stage();
    else
        lay_out_rack();
    // Must come after the layout, which decides which numbers are still free, and before the copy,
    // which would otherwise hold empty entries.
    park_unused_balls();
    match.list_objBalls.assign(list_objBalls.begin(), list_objBalls.end());
}

void PutBallsForStartScript::on_frame() {
    const auto rolling = [](const FreezeYPosition* ball) { return ball->m_bBallLiving && !ball->body().asleep(); };
    // The shot is over once no living ball is awake. Balls out of play are ignored, so a parked
    // one can't hold up the turn. The test reads every script and relies on on_create having
    // registered them all.
    if (myCueBallController->m_bShootSendMsg && std::ranges::none_of(scripts_ballsFreezeY, rolling))
        myCueBallController->finish_shot();
}

void PutBallsForStartScript::register_ball(int number, SceneObject& object, float max_angular_speed) {
    const auto index = static_cast<std::size_t>(number);
    // Both arrays are filled together, as the other methods use the same number for either.
    list_objBalls[index] = object;
    scripts_ballsFreezeY[index] = object.need<FreezeYPosition>();
    object.need<physics::Body>().set_max_angular_speed(max_angular_speed);
}

SceneObject& PutBallsForStartScript::make_ball(int number, Vec3 position, float max_angular_speed) {
    SceneObject& made = *instantiate("Game/Table/ball", myCueBallController.object().parent());
    made.name = made.tag = fmt::format("Ball{}", number);
    made.need<engine::Sphere>().skin = engine::resources().sprite(fmt::format("Balls/skin_{}", number));
    made.set_position(position);
    register_ball(number, made, max_angular_speed);
    return made;
}

void PutBallsForStartScript::park_unused_balls() {
    for (int number = 1; number < ball_count; ++number) {
        if (list_objBalls[static_cast<std::size_t>(number)])
            continue;
        // Lays the spares out in a grid, five to a row. Ball 7 has column 2 and row 1, so it
        // stands 1.0 along x and 0.5 along z from the hiding place. The division is meant to drop
        // its remainder.
        const Vec3 bay(number % parking_columns, 0, number / parking_columns);
        make_ball(number, obj_hideBall->position() - bay * parking_gap, rack_spin_limit);
        // Only possible after make_ball has registered the ball. The flag keeps it out of
        // balls_in_play, is_clear and table_cleared.
        ball(number).m_bBallLiving = false;
    }
}

void PutBallsForStartScript::lay_out_rack() {
    GameManager& match = state();
    if (match.against_computer())
        match.myTotalRound += 1;
    const std::vector<Vec3> slots = rack_slots(obj_initBallPos->position());
    // Copies, because draw_from empties its pool. Seven numbers of each kind use up seven slots,
    // and the black skips the draw.
    std::vector solids(solid_slots.begin(), solid_slots.end());
    std::vector stripes(stripe_slots.begin(), stripe_slots.end());
    for (int number = 1; number < ball_count; ++number) {
        const int slot = number == black_number ? black_slot : draw_from(is_solid(number) ? solids : stripes);
        make_ball(number, slots[static_cast<std::size_t>(slot)], rack_spin_limit).set_active(match.g_bIsInRoom);
    }
}

void PutBallsForStartScript::lay_out_stage() {
    const GameManager& match = state();
    const auto stage = read_stage();
    // Sent for the fallback rack too. A stage of six entries reports 5, just as the rack reports
    // one less than ball_count for the cue ball.
    mode_signals().stage_started.emit(stage ? static_cast<int>(stage->size()) - 1 : ball_count - 1);
    if (!stage)
        return lay_out_rack();
    // The offer of a longer line starts at stage 6 and stops once the player has declined to see
    // it again.
    if (match.nGameMode == GameModeChallenge && match.myChallengeIndex > last_stage_without_offer &&
        !match.g_bNoLongerShowVideoLine)
        mode_signals().longer_line_offered.emit(guarded(this, &PutBallsForStartScript::PlusAimLength),
                                                guarded(this, &PutBallsForStartScript::NoNeedAimLength));
    for (const StageBall& entry : *stage)
        lay_out_ball(entry.number, entry.position);
}

void PutBallsForStartScript::lay_out_lucky_target() {
    GameManager& match = state();
    // The target, cue ball and object ball positions are read from the match only after this
    // signal, so it has to stay first.
    mode_signals().lucky_layout_wanted.emit();
    spr_luckyTarget.set_active(true);
    spr_luckyTarget->set_position(match.list_luckyShootTargetCenter);
    lay_out_ball(cue_ball_number, match.list_luckyShootTargetCue);
    lay_out_ball(lucky_ball_number, match.list_luckyShootTargetBall);
    // The replay flag is used up here: it suppresses one welcome, and the next layout greets
    // again.
    if (!std::exchange(match.g_bIsUseDiamondReplay, false))
        mode_signals().lucky_prompt.emit(LuckyTargetPromptType::Welcome, {});
}

void PutBallsForStartScript::lay_out_ball(int number, Vec3 position) {
    // The height in the layout data is ignored, so a ball can't start above or inside the cloth.
    position.y = ball_height;
    if (number == cue_ball_number)
        myCueBallController.object().set_position(position);
    else
        make_ball(number, position, state().m_fPlusSideToCueBallAngle);
}

std::vector<int> PutBallsForStartScript::balls_in_play() const {
    std::vector<int> numbers;
    // In rising order, with the cue ball first if it is in play.
    for (int number = 0; number < ball_count; ++number)
        if (ball(number).m_bBallLiving)
            numbers.push_back(number);
    return numbers;
}

bool PutBallsForStartScript::table_cleared() const {
    // Starts at 1: the cue ball doesn't count, and a table with it alone is cleared.
    return std::none_of(scripts_ballsFreezeY.begin() + 1, scripts_ballsFreezeY.end(),
                        [](const FreezeYPosition* ball) { return ball->m_bBallLiving; });
}

bool PutBallsForStartScript::is_clear(Vec3 place, int number) const {
    for (int other = 0; other < ball_count; ++other)
        if (other != number && ball(other).m_bBallLiving && glm::distance(position_of(other), place) < ball_clearance)
            return false;
    return true;
}

Vec3 PutBallsForStartScript::clear_place(Vec3 wanted, int number) const {
    // The other balls can just block one whole row along the table, but never two.
    const int places_in_a_row = static_cast<int>(cloth_limits.size().x / spot_search_step) + 1;
    Vec3 place = on_cloth(wanted);
    for (int tried = 1; !is_clear(place, number); ++tried) {
        place.x -= spot_search_step;
        // Wrapping to the far end lets the search also cover the part of the row that lay beyond
        // the start.
        if (place.x < cloth_limits.min.x)
            place.x = cloth_limits.max.x;
        // After a full row the search moves across by one clearance. Too near the edge for that,
        // it goes back by half the cloth's width, so z stays on the cloth either way.
        if (tried % places_in_a_row == 0)
            place.z += place.z > cloth_limits.max.y - ball_clearance ? -cloth_limits.size().y / 2 : ball_clearance;
    }
    return place;
}

void PutBallsForStartScript::PlusAimLength() {
    GameManager& match = state();
    match.g_bUseSuperLine = true;
    // Adds to the present length, so each call makes the line longer by 8. The lines are redrawn
    // afterwards to show it.
    match.m_nTotalLineLength += super_line_length;
    myCueBallController->drawPredictionLines(false);
}

void PutBallsForStartScript::SetBallMaxlmass() {
    // The cue ball keeps its own mass. The other numbers must already be registered, parked ones
    // included.
    for (int number = 1; number < ball_count; ++number)
        ball(number).body().set_mass(ball_mass);
}

} // namespace game
