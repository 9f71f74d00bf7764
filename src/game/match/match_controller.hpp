#pragma once

#include "game/prelude.hpp"

namespace game {

class CueBallController;

/// Starts the match, and runs the turn clocks.
class myGameControllerScript : public Behaviour {
public:
    int currentPlayerIndex = 1; ///< whose clock runs: 1 the left player's, 2 the right one's
    float playerLimitTime = 0;  ///< seconds left of the turn

    void resetPlayerTimers(int currentTimer);

private:
    struct Clock {
        Ref<SceneObject> background;
        Ref<ui::Image> ring;
    };

    void on_start() override;
    void on_frame() override;
    void fill_player_bars() const;
    void choose_breaker();
    void GameStart();
    void updateTimeClock();
    void time_out();
    static CueBallController& cue_ball();

    std::array<Clock, 2> clocks_;
};

} // namespace game
