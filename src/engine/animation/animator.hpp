#pragma once

#include "engine/scene/behaviour.hpp"

namespace engine {

struct Clip;

/// Plays the keyframe clips that a template gives its object. Clips of different objects below may run together.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    /// A clip that does not loop has reached its end; it is given the clip's name.
    Signal<const std::string&> on_clip_end;

    void add(Clip clip);
    /// From its start, showing the first frame at once.
    void play(std::string_view name);
    /// Leaves everything where it is.
    void stop(std::string_view name);
    bool playing(std::string_view name) const;
    float length(std::string_view name) const;
    /// The name of the first clip.
    const std::string& first_clip() const;

private:
    struct Playback;
    Playback& named(std::string_view name) const;
    void on_enable() override;
    void on_animate() override;

    std::vector<std::unique_ptr<Playback>> clips_;
};

/// Plays clips of "Kit/motions" on its own object whenever that is shown.
class Motion : public Behaviour {
public:
    void configure(const Attributes& attributes) override;
    /// Again from the start, after a delay.
    void replay(float delay = 0);

private:
    void on_enable() override { replay(delay_); }
    void on_animate() override;
    void show();

    std::vector<const Clip*> clips_;
    float delay_ = 0;
    float age_ = 0;
};

/// A figure of jointed pictures, built from a rig template.
class Character : public Behaviour {
public:
    void configure(const Attributes& attributes) override;
    /// Replaces the figure.
    void load(std::string_view rig_path);
    void play(std::string_view clip);

private:
    void on_create() override;

    std::string first_rig_;
    Ref<SceneObject> rig_;
};

} // namespace engine
