/*
 * Gets the maker of the device mixer through a future that is deferred at first: either
 * `load_soon` moves the loading to another thread, or the first clip runs it in place.
 */
#include "engine/audio/late_mixer.hpp"

#include "engine/core/late_library.hpp"
#include "engine/core/log.hpp"

#include <chrono>

namespace engine {

namespace {

LateMixer::MakeMixer* load_sound_library() {
    return LateLibrary("libbaize_sound.so").function<LateMixer::MakeMixer>("baize_new_device_mixer");
}

} // namespace

LateMixer::LateMixer() : loading_(std::async(std::launch::deferred, load_sound_library)) {}

void LateMixer::load_soon() {
    if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
        loading_ = std::async(std::launch::async, load_sound_library);
}

Mixer& LateMixer::device() {
    if (loading_.valid()) {
        // `get` empties the future even when it throws, so loading is tried once.
        log::contain([&] { device_.reset(loading_.get()()); });
        if (device_)
            current_ = device_.get();
        else
            log::info("without its sound library the game is silent");
    }
    return *current_;
}

} // namespace engine
