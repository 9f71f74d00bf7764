/*
 * Each step ages the running tweens, passes their eased progress on, and then drops those that are
 * over or have lost their target. Killing only marks a tween, so the list keeps its shape until
 * that sweep.
 */
#include "engine/animation/tweens.hpp"

#include "engine/scene/world.hpp"

namespace engine {

namespace {

constexpr double time_slack = 1e-5;

void advance(TweenState& tween, double passed) {
    tween.age += passed;
    const double elapsed = tween.age - tween.delay;
    if (elapsed < -time_slack)
        return;
    if (!tween.apply)
        tween.apply = tween.begin();

    const bool ends = tween.loops != Tween::for_ever && elapsed + time_slack >= tween.duration * tween.loops;
    const double laps = ends ? tween.loops : std::max(elapsed, 0.0) / std::max<double>(tween.duration, time_slack);
    // With a duration of 2 and 3 loops, 5 seconds past the delay are 2.5 laps: lap 2, fraction
    // 0.5. At the end the lap is 2 of 3 laps, so the fraction is exactly 1 rather than 0.
    const double lap = ends ? laps - 1 : std::floor(laps);
    const auto fraction = static_cast<float>(laps - lap);
    const bool backwards = tween.there_and_back && std::fmod(lap, 2) == 1;
    tween.over = ends;
    tween.apply(eased(tween.ease, backwards ? 1 - fraction : fraction));
    if (ends)
        for (const Action& completion : std::exchange(tween.completions, {}))
            log::contain(completion);
}

} // namespace

void Tweens::kill(const Tracked& target) {
    for (const auto& tween : running_)
        tween->over |= tween->target == &target;
}

void Tweens::step(float game_seconds) {
    const std::uint64_t frame = world().frame();
    // Goes by index, since a callback may add a tween and so move the vector's storage.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        TweenState& tween = *running_[i];
        if (tween.over || !tween.target || tween.made_in_frame == frame)
            continue;
        try {
            advance(tween, tween.real_time ? frame_seconds : game_seconds);
        } catch (const std::exception& fault) {
            tween.over = true;
            log::error("{}", fault.what());
        }
    }
    std::erase_if(running_, [](const auto& tween) { return tween->over || !tween->target; });
}

} // namespace engine
