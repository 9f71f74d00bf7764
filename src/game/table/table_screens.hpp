#pragma once

#include "game/prelude.hpp"
#include "game/state/rank_ladder.hpp"

namespace game {

struct Winnings {
    int gold = 0;
    int experience = 0;
    int tickets = 0;
    int energy = 0;
};

/// Every call from table play to a result screen, a mode's bar or its dialogs. They only show what is already granted.
namespace table_screens {

void show_win(const Winnings& winnings);
void show_defeat();
/// Of a two-player series: 1 is the left player, 2 the right.
void show_frame_winner(int winner);
/// With the tier screen above it, when a tier's reward is due.
void show_rank_win(const Winnings& winnings, const RankLadder::Step& step);
void show_rank_defeat(const RankLadder::Step& step);

void start_stage(int balls_to_pot);
/// True when that pot clears the stage.
bool count_stage_pot(int ball);
void use_stage_shot();
void offer_longer_line(Action confirm, Action cancel);

void load_lucky_layout();
void welcome_to_lucky_target();
void show_lucky_miss();
/// Which of the three tiers have just been paid.
void show_lucky_rewards(std::array<bool, 3> paid);

} // namespace table_screens

} // namespace game
