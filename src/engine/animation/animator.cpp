/*
 * Runs keyframe clips on an object and on objects below it. add() ties each track to its target
 * once, play() rewinds a clip, and on_animate() then moves its age on by world().delta() and
 * applies the sampled values. Each clip keeps an age of its own, so several can run side by side.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/clip.hpp"
#include "engine/scene/world.hpp"

namespace engine {

REGISTER_BEHAVIOUR(Animator);

struct Animator::Playback {
    struct Binding {
        Ref<SceneObject> target;
        std::optional<float> shown; ///< a property that stands still is left to the code
    };

    Clip clip;
    std::vector<Binding> bindings; ///< one for each track
    float age = 0;
    bool playing = false;

    void show() {
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            const float value = clip.sample(clip.tracks[i], age);
            SceneObject* target = bindings[i].target;
            // An empty `shown` is unequal to any number, so the first show() after play() applies
            // each track whose target is still alive.
            if (target && std::exchange(bindings[i].shown, value) != value)
                clip.tracks[i].apply(value, *target, target->pose(Mover::Clip));
        }
    }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::add(Clip clip) {
    auto playback = std::make_unique<Playback>(Playback{std::move(clip)});
    for (const Track& track : playback->clip.tracks) {
        SceneObject* target = track.target.empty() ? &object() : object().find_below(track.target);
        if (!target)
            throw TemplateError(track.where, fmt::format("there is no '{}' below '{}'", track.target, object().name));
        // show() pairs bindings with tracks by index, so each track needs exactly one. A missing
        // target throws before the clip joins clips_, which leaves the Animator as it was.
        playback->bindings.push_back({target});
    }
    clips_.push_back(std::move(playback));
}

Animator::Playback& Animator::named(std::string_view name) const {
    for (const auto& playback : clips_)
        if (playback->clip.name == name)
            return *playback;
    throw std::logic_error(fmt::format("{} has no clip '{}'", object().path(), name));
}

void Animator::play(std::string_view name) {
    Playback& playback = named(name);
    playback.age = 0;
    playback.playing = true;
    for (auto& binding : playback.bindings)
        binding.shown.reset();
    playback.show();
}

void Animator::stop(std::string_view name) {
    named(name).playing = false;
}

bool Animator::playing(std::string_view name) const {
    return named(name).playing;
}

float Animator::length(std::string_view name) const {
    return named(name).clip.length;
}

const std::string& Animator::first_clip() const {
    // Throws std::out_of_range when no clip has been added.
    return clips_.at(0)->clip.name;
}

void Animator::on_enable() {
    for (const auto& playback : clips_)
        if (playback->clip.plays_when_shown)
            play(playback->clip.name);
}

void Animator::on_animate() {
    for (const auto& playback : clips_) {
        if (!playback->playing)
            continue;
        const Clip& clip = playback->clip;
        const float before = std::exchange(playback->age, playback->age + world().delta());
        // Set before the signal goes out, so that a handler may play the same clip again without
        // its restart being undone.
        playback->playing = !clip.settled(playback->age);
        playback->show();
        // Holds in the frame that crosses the end, as when a length of 1 sees the age go from 0.98
        // to 1.01. Looping tracks can keep the clip playing after that without a second signal.
        // The test for 0 lets a clip of length 0 end too.
        if (!clip.loop && playback->age >= clip.length && (before < clip.length || before == 0))
            on_clip_end.emit(clip.name);
    }
}

} // namespace engine
