/*
 * Holds the state that a tween's handle shares with the list of running tweens, and the list that
 * steps it.
 */
#pragma once

#include "engine/animation/tween.hpp"

namespace engine {

struct TweenState {
    Ref<const Tracked> target;
    float duration = 0;
    std::function<Tween::Apply()> begin;
    // Empty until the delay is over; the first step after that fills it from `begin`.
    Tween::Apply apply;
    std::vector<Action> completions;
    std::uint64_t made_in_frame = 0;
    double age = 0;
    float delay = 0;
    int loops = 1;
    Ease ease = Ease::QuadOut;
    bool there_and_back = false;
    bool real_time = false;
    bool over = false;
};

/// Runs all tweens.
class Tweens {
public:
    void add(std::shared_ptr<TweenState> tween) { running_.push_back(std::move(tween)); }
    void kill(const Tracked& target);
    void step(float game_seconds);

private:
    std::vector<std::shared_ptr<TweenState>> running_;
};

} // namespace engine
