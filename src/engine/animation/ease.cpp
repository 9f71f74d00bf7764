/*
 * Maps the fraction of time that has passed to the fraction of a change that is done. eased() and
 * parse_ease() both count through `curves` in threes, one step for each of `forms`, from
 * Ease::SineIn on, so the two tables and the enum have to keep the same order.
 */
#include "engine/animation/ease.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float bounce_in(float t) {
    constexpr float steepness = 7.5625f, whole = 2.75f;
    struct Hop {
        float until, middle, height;
    };
    const float left = 1 - t;
    // Each hop is a parabola that falls to 0 where it meets the next. For t = 0.5, left * whole is
    // 1.375, which picks the second hop and gives about 0.234.
    for (const Hop& hop : {Hop{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {whole, 2.625f, 0.015625f}})
        if (left * whole <= hop.until)
            return hop.height - steepness * std::pow(left - hop.middle / whole, 2.f);
    return 0;
}

/// A curve in its "in" form, from which the other two are mirrored.
struct Curve {
    std::string_view name;
    float (*in)(float);
};

constexpr float overshoot = 1.70158f;
constexpr std::array<Curve, 6> curves{{
    {"sine", [](float t) { return 1 - std::cos(t * pi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"back", [](float t) { return t * t * ((overshoot + 1) * t - overshoot); }},
    {"elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * pi / 3); }},
    {"bounce", bounce_in},
}};
constexpr std::array<std::string_view, 3> forms{"-in", "-out", "-in-out"};
constexpr auto first_curve = static_cast<std::size_t>(Ease::SineIn);

} // namespace

float eased(Ease ease, float fraction) {
    // The ends are settled here because a curve can miss them slightly: elastic gives about
    // -0.0005 at 0.
    if (fraction <= 0 || fraction >= 1 || ease == Ease::Linear)
        return std::clamp(fraction, 0.f, 1.f);
    if (ease == Ease::Step)
        return 0;
    // QuadOut has the value 6, so index is 4: curve 1 (quad) in form 1 (out). A fraction of 0.25
    // then gives 1 - 0.75 * 0.75 = 0.4375.
    const std::size_t index = static_cast<std::size_t>(ease) - first_curve;
    const auto in = curves[index / forms.size()].in;
    switch (index % forms.size()) {
    case 0: return in(fraction);
    case 1: return 1 - in(1 - fraction);
    default: return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
    }
}

std::optional<Ease> parse_ease(std::string_view name) {
    if (name == "linear" || name == "step")
        return name == "step" ? Ease::Step : Ease::Linear;
    for (std::size_t index = 0; index < curves.size() * forms.size(); ++index)
        if (name == std::string(curves[index / forms.size()].name).append(forms[index % forms.size()]))
            return static_cast<Ease>(first_curve + index);
    return std::nullopt;
}

} // namespace engine
