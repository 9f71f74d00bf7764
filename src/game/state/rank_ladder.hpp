#pragma once

#include "engine/core/colour.hpp"
#include "game/state/items.hpp"

/// The rank ladder: levels 0 to 30 in tiers of five, climbed by stars. Each step is stored as it is taken.
namespace game::RankLadder {

inline constexpr int levels_per_tier = 5;
inline constexpr int last_tier = 6;

inline int tier_of(int level) {
    return level / levels_per_tier;
}
/// The stars that a level's board holds.
int star_limit(int level);
/// Such as "Silver IV".
std::string level_text(int level);
engine::Colour level_colour(int level);

struct Step {
    int level_before, stars_before, level, stars;

    bool changed_level() const { return level != level_before; }
    /// It reached a tier whose reward has not been taken.
    bool tier_reward_due() const;
};

/// One star more, for a win or its video.
Step win();
/// One to three stars fewer, for a defeat or for leaving.
Step lose();
/// One star back, for a defeat's video; never a change of level.
void restore_star();

/// The item of a tier's reward; the first tier has none.
std::optional<Item> tier_item(int tier);
/// Grants a tier's reward, unless it has been taken.
void take_tier_reward(int tier);

} // namespace game::RankLadder
