/*
 * Plays clips of a shared library on the object itself, whatever target their tracks name.
 * configure() looks the clips up, replay() sets back the one age they share, and on_animate()
 * moves it on until all of them have settled.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/clip.hpp"
#include "engine/scene/world.hpp"
#include "engine/templates/attributes.hpp"

#include <algorithm>
#include <map>

namespace engine {

REGISTER_BEHAVIOUR(Motion);

namespace {

struct MotionLibrary {
    MotionLibrary() {
        if (const auto motions = Template::load("Kit/motions"))
            for (const TemplateNode& node : motions->root().children) {
                Clip clip = Clip::read(node);
                // When two clips have the same name, emplace keeps the first.
                clips.emplace(clip.name, clip);
            }
    }

    std::map<std::string, Clip> clips;
};

} // namespace

void Motion::configure(const Attributes& attributes) {
    const auto& known = service<MotionLibrary>().clips;
    for (const std::string& name : attributes.words("motion")) {
        if (!known.contains(name))
            attributes.fail("motion", fmt::format("names '{}', which Kit/motions lacks", name));
        clips_.push_back(&known.at(name));
    }
    delay_ = attributes.number("motion-delay");
}

void Motion::replay(float delay) {
    // An age before a track's first key gives that key's value, so the object waits in its first
    // frame during the delay.
    age_ = -delay;
    show();
}

void Motion::on_animate() {
    if (std::ranges::all_of(clips_, [this](const Clip* clip) { return clip->settled(age_); }))
        return;
    age_ += static_cast<float>(frame_seconds);
    show();
}

void Motion::show() {
    Pose whole;
    for (const Clip* clip : clips_) {
        Pose pose;
        for (const Track& track : clip->tracks)
            track.apply(clip->sample(track, age_), object(), pose);
        // Multiplying the poses lets clips work together, where a shared pose would keep just the
        // last value written.
        whole = whole * pose;
    }
    object().pose(Mover::Motion) = whole;
}

} // namespace engine
