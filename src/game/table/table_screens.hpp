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

enum class LuckyTargetPromptType { Welcome, Success, Failure };

/// What table play tells the bars and dialogs of the challenge and the lucky target. The first of these come while the
/// rack is created, so a listener subscribes in its own `on_create`, from inside the play screen.
struct ModeSignals {
    engine::Signal<int /*balls to pot*/> stage_started;
    engine::Signal<int /*ball*/> stage_ball_potted;
    engine::Signal<> stage_shot_used;
    engine::Signal<Action /*confirm*/, Action /*cancel*/> longer_line_offered;
    /// The listener puts the day's layout into the state's three lucky-target positions.
    engine::Signal<> lucky_layout_wanted;
    engine::Signal<LuckyTargetPromptType, std::array<bool, 3> /*the tiers just paid*/> lucky_prompt;
};

inline ModeSignals& mode_signals() {
    return engine::service<ModeSignals>();
}

/// Every call from table play to a result screen. They only show what is already granted.
namespace table_screens {

void show_win(const Winnings& winnings);
void show_defeat();
/// Of a two-player series: 1 is the left player, 2 the right.
void show_frame_winner(int winner);
/// With the tier screen above it, when a tier's reward is due.
void show_rank_win(const Winnings& winnings, const RankLadder::Step& step);
void show_rank_defeat(const RankLadder::Step& step);

} // namespace table_screens

} // namespace game
