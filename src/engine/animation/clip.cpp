/*
 * Turns template nodes into clips and works out what each track shows at a given age. Clip::read()
 * checks keys and sprites up front, so that sampling can count on at least one key, in order of
 * time, and frames on at least one sprite. Clip::sample() folds the age into a loop or holds it at
 * the end before Track::sample() finds the value between two keys, which Track::apply() then
 * writes.
 */
#include "engine/animation/clip.hpp"

#include "engine/core/strings.hpp"
#include "engine/package/resources.hpp"
#include "engine/templates/attributes.hpp"
#include "engine/ui/image.hpp"

#include <algorithm>

namespace engine {

namespace {

Track::Key read_key(const Attributes& attributes, const std::string& text, const std::string& usual_ease) {
    const std::vector<std::string> parts = split(text, ':');
    const auto time = parse_number<float>(parts[0]);
    const auto value = parts.size() > 1 ? parse_number<float>(parts[1]) : std::nullopt;
    // "0.5:10" takes the track's usual ease, while "0.5:10:back-out" brings its own.
    const auto ease = parse_ease(parts.size() > 2 ? parts[2] : usual_ease);
    if (!time || !value || !ease || parts.size() > 3)
        attributes.fail("keys", fmt::format("has '{}' where time:value or time:value:ease belongs", text));
    return {*time, *value, *ease};
}

Track read_track(const TemplateNode& node) {
    if (node.tag != "track")
        throw TemplateError(node.where, "a clip holds tracks only");
    const Attributes attributes(node);
    Track track{.target = attributes.text("target"), .where = node.where, .loop = attributes.flag("loop")};
    // The names stand in the order of Track::Property and have to keep it.
    track.property = attributes.choice<Track::Property>(
        "property", {"x", "y", "turn", "scale", "scale-x", "scale-y", "opacity", "alpha", "fill", "active", "frame"});
    // With a linear ease, the keys 0:0 and 1:1 would switch an object on at 0.5 seconds, when the
    // value reaches apply()'s threshold. Step waits for the key at 1.
    const bool stepped = track.property == Track::Property::Active;
    const std::string usual_ease = attributes.text("ease", stepped ? "step" : "linear");
    for (const std::string& key : attributes.words("keys"))
        track.keys.push_back(read_key(attributes, key, usual_ease));
    // Two keys may share a time, which makes the value jump there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time))
        attributes.fail("keys", "needs at least one key, in order of time");
    for (const std::string& path : attributes.words("sprites"))
        track.sprites.push_back(resources().sprite(path));
    if (track.property == Track::Property::Frame && track.sprites.empty())
        attributes.fail("sprites", "is needed for frames");
    attributes.reject_unread();
    return track;
}

float wrapped(float time, float period) {
    // A period of 0 would make fmod give NaN. Times up to 0 pass unchanged, so a negative age is
    // not folded into the loop.
    return period > 0 && time > 0 ? std::fmod(time, period) : time;
}

} // namespace

float Track::sample(float time) const {
    // The next key lies after `time` and the last one does not, so the division below is never by
    // 0. Linear keys 0:0 and 2:10 give 2.5 at 0.5 seconds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;
    const Key& last = *(next - 1);
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

void Track::apply(float value, SceneObject& object, Pose& pose) const {
    switch (property) {
    case Property::X: pose.offset.x = value; break;
    case Property::Y: pose.offset.y = value; break;
    case Property::Turn: pose.turn = value; break;
    case Property::Scale: pose.scale = Vec2(value); break;
    case Property::ScaleX: pose.scale.x = value; break;
    case Property::ScaleY: pose.scale.y = value; break;
    case Property::Opacity: pose.opacity = std::clamp(value, 0.f, 1.f); break;
    case Property::Alpha: object.need<Graphic>().colour.a = std::clamp(value, 0.f, 1.f); break;
    case Property::Fill: object.need<ui::Image>().fill = value; break;
    case Property::Active: object.set_active(value >= 0.5f); break;
    case Property::Frame:
        // The fraction is cut off and the index kept inside the list: of 4 sprites, 1.9 shows
        // index 1, and both 4 and 7 show index 3.
        object.need<ui::Image>().set_sprite(
            sprites[std::min(static_cast<std::size_t>(std::max(value, 0.f)), sprites.size() - 1)]);
        break;
    }
}

Clip Clip::read(const TemplateNode& node) {
    const Attributes attributes(node);
    Clip clip{
        .name = attributes.text("name"), .loop = attributes.flag("loop"), .plays_when_shown = attributes.flag("play")};
    for (const TemplateNode& child : node.children)
        clip.length = std::max(clip.length, clip.tracks.emplace_back(read_track(child)).keys.back().time);
    // A given length overrides the time of the latest key. A shorter one cuts tracks off, a longer
    // one holds their last values.
    clip.length = attributes.number("length", clip.length);
    attributes.reject_unread();
    return clip;
}

float Clip::sample(const Track& track, float age) const {
    // A looping track turns over at its own last key, whatever the clip's length: with that key at
    // 0.5, an age of 1.7 samples 0.2.
    if (track.loop)
        return track.sample(wrapped(age, track.keys.back().time));
    return track.sample(loop ? wrapped(age, length) : std::min(age, length));
}

bool Clip::settled(float age) const {
    // A single looping track is enough to keep the clip from ever settling.
    return !loop && age >= length && std::ranges::none_of(tracks, &Track::loop);
}

} // namespace engine
