#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a change gathers and loses speed. Each curve comes as in, out and in-out, in that order.
enum class Ease {
    Linear,
    Step,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// How far the change has come at a fraction of its time: exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float fraction);
/// Reads names such as "back-out".
std::optional<Ease> parse_ease(std::string_view name);

template <class T>
T mix(const T& from, const T& to, float fraction) {
    return from * (1 - fraction) + to * fraction;
}

} // namespace engine
