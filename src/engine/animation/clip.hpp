#pragma once

#include "engine/animation/ease.hpp"
#include "engine/render/sprite.hpp"
#include "engine/templates/template.hpp"

namespace engine {

struct Pose;

/// One property of one object over time.
struct Track {
    enum class Property { X, Y, Turn, Scale, ScaleX, ScaleY, Opacity, Alpha, Fill, Active, Frame };
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear; ///< leads into this key
    };

    std::string target;
    std::string where;
    Property property = Property::X;
    std::vector<Key> keys;
    std::vector<const Sprite*> sprites;
    bool loop = false;

    float sample(float time) const;
    /// A property of the pose goes to `pose`, any other to the object.
    void apply(float value, SceneObject& object, Pose& pose) const;
};

/// Keyframed tracks that play together.
struct Clip {
    std::string name;
    std::vector<Track> tracks;
    float length = 0;
    bool loop = false;
    bool plays_when_shown = false;

    static Clip read(const TemplateNode& node);

    /// Where a track stands when the clip has played for `age` seconds.
    float sample(const Track& track, float age) const;
    /// Nothing in it moves any more.
    bool settled(float age) const;
};

} // namespace engine
