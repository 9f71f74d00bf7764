#pragma once

#include "game/state/game_manager.hpp"
#include "game/table/cue_ball_controller.hpp"
#include "support/table.hpp"

namespace test {

/// The game on the way into and out of matches. It starts in the lobby, with nothing open over it.
class Match : public Table {
public:
    explicit Match(app::Options options = {}) : Table(std::move(options)) {
        // The rating prompt would cover the results.
        (*this)("set isCommentSuccess 1");
        until_lobby();
    }

    /// Waits for the lobby, and closes whatever it greets the player with.
    void until_lobby() {
        (*this)("until HallUIManager");
        (*this)("wait 1");
        for (const char* close : {"DailySign.btn_close", "LevelUpPrompt.btn_close", "NewPlayerRewardWindow.CLoseBtn"})
            if (shown(close))
                (*this)("tap {}", close);
        (*this)("wait 0.3");
    }

    /// Ends the frame for or against the left player, as the black going down would, and lets the result play.
    void end_frame(bool won, double seconds = 2) {
        (*this)("until CueBallController");
        (*this)("wait 0.1");
        (won ? game::state().g_player1Win : game::state().g_player1Lose) = true;
        game::state().m_cueBallController->checkShotResult();
        (*this)("wait {}", seconds);
    }

    void end_ranked(int level, int stars, bool won, double seconds = 2) {
        game::state().m_nMyRankLevel = level;
        game::state().m_nMyRankExp = stars;
        (*this)("enter {}", static_cast<int>(game::GameModeRank));
        end_frame(won, seconds);
    }

    void watch_video(std::string_view button) {
        (*this)("tap {}", button);
        (*this)("until host_cancel");
        (*this)("gone host_cancel");
        (*this)("wait 2");
    }

    void cancel_video(std::string_view button) {
        (*this)("tap {}", button);
        (*this)("wait 1");
        (*this)("tap host_cancel");
        (*this)("wait 4");
    }

    void close_reward() {
        (*this)("tap GetReward.btn_anywhere");
        (*this)("gone GetReward");
    }

    static long gold() { return std::stol(game::state().myGold(0, false)); }
    static void set_gold(long amount) { game::state().myGold(amount - gold(), true); }
    /// The rank level and its stars.
    static std::pair<int, int> rank() { return {game::state().m_nMyRankLevel, game::state().m_nMyRankExp}; }
};

} // namespace test
