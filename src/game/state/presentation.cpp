/*
 * Small helpers that put the current match, rank and player into names, text ids and pictures for
 * the screens.
 */
#include "game/state/presentation.hpp"

#include "game/state/game_manager.hpp"
#include "game/state/rank_ladder.hpp"

namespace game {

SceneObject* open_template(const std::string& path, SceneObject& parent, const std::string& name) {
    SceneObject* made = instantiate(path, &parent);
    if (made)
        made->name = name;
    return made;
}

void fit_to_long_screen(SceneObject& object) {
    if (state().g_bIsLongScreen)
        object.set_scale(Tuning::g_vec3LongScreenScale);
}

// Exactly one of the two objects is left active, so a reused row switches correctly both ways.
void show_level_name(int level, ui::Text& name, SceneObject& last_tier_name) {
    const bool last_tier = RankLadder::tier_of(level) == RankLadder::last_tier;
    last_tier_name.set_active(last_tier);
    name.object().set_active(!last_tier);
    name.set_text(RankLadder::level_text(level));
    name.colour = RankLadder::level_colour(level);
}

// The room's level is added to the first id: level 3 gives 100427 in match mode and 100435 in any
// other.
std::string room_name_id() {
    constexpr int first_match_room = 100424, first_opponent_room = 100432;
    return std::to_string((state().nGameMode == GameModeMatch ? first_match_room : first_opponent_room) +
                          state().g_nAILevel);
}

std::string head_sprite(int head) {
    return fmt::format("UserHead/role_{}", head);
}

// Pads with zeros, so 123 becomes "0123".
std::string draw_nickname() {
    return fmt::format("{:04}", dice().integer(100, 10'000));
}

} // namespace game
