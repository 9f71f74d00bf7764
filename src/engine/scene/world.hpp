#pragma once

#include "engine/core/services.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/view.hpp"

namespace engine {

struct DrawList;
class Farewells;
class Scheduler;
class Tweens;

inline constexpr double frame_seconds = 1.0 / 60;
inline constexpr float default_physics_step = 0.007f;
inline constexpr float canvas_width = 1920;

enum class ScreenShape { Usual, Tablet, Long };

/// All scene objects, the game's clock and the frame loop.
class World {
public:
    /// `screen` is the canvas size.
    explicit World(Vec2 screen = {canvas_width, 1080});
    ~World();

    /// Runs one game frame: input, posted calls, starts, physics steps, frames, routines, delayed calls, tweens,
    /// clips, late frames, then destruction and the scene load.
    void step();
    DrawList draw() const;

    /// Both are back to normal after a scene load.
    float time_scale = 1;
    float physics_step = default_physics_step;

    /// Seconds of game time, which follows the time scale.
    double time() const { return time_; }
    double real_time() const { return static_cast<double>(frame_) * frame_seconds; }
    /// The game time that this frame covers.
    float delta() const { return delta_; }
    std::uint64_t frame() const { return frame_; }
    /// The length of the physics step under way: a change of `physics_step` counts from the next one.
    float running_step() const { return running_step_; }
    /// Game time that has passed since the last physics step: draw moving bodies this far ahead.
    float physics_lead() const { return static_cast<float>(physics_due_); }

    Vec2 screen() const { return screen_; }
    ScreenShape screen_shape() const;
    View view() const;
    Camera* camera() const { return camera_; }
    void set_camera(Camera* camera);
    Input& input() { return input_; }

    /// Replaces the scene by "Scenes/" + name at the end of the frame. The last request wins.
    void load_scene(std::string name) { next_scene_ = std::move(name); }
    bool scene_pending() const { return next_scene_.has_value(); }
    const std::string& scene_name() const { return scene_name_; }

    /// An empty object at the top of the scene.
    SceneObject& create(std::string name) { return root_->add_child(std::move(name)); }
    /// The first shown object of that name, or at that path.
    SceneObject* find(std::string_view name) const;
    /// Holds the top of the scene as its children.
    SceneObject& root() const { return *root_; }

    /// Runs at the start of the next frame.
    void post(Action call) { posted_.push_back(std::move(call)); }
    void set_paused(bool paused);
    /// `knowingly`: the player was told what the quit would lose.
    void request_quit(bool knowingly = false) {
        quit_requested_ = true;
        quit_knowingly_ = quit_knowingly_ || knowingly;
    }
    bool quit_requested() const { return quit_requested_; }
    bool quit_knowingly() const { return quit_knowingly_; }
    /// Takes back a request that a loss the player was not told of holds up.
    void cancel_quit() { quit_requested_ = false; }

    Scheduler& scheduler() const { return *scheduler_; }
    Tweens& tweens() const { return *tweens_; }

private:
    friend class Behaviour;
    friend class SceneObject;

    void beat(Behaviour::Beat which, void (Behaviour::*callback)());
    void start_new_behaviours();
    void run_physics();
    void destroy_doomed();
    void change_scene();

    Vec2 screen_;
    Input input_;
    std::unique_ptr<SceneObject> root_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Farewells> farewells_;
    Ref<Camera> camera_;
    std::vector<Ref<Behaviour>> beating_; ///< in order of creation
    std::vector<Ref<Behaviour>> unstarted_;
    std::vector<Ref<SceneObject>> doomed_;
    std::vector<Action> posted_;
    std::optional<std::string> next_scene_;
    std::string scene_name_;
    std::uint64_t frame_ = 0;
    double time_ = 0;
    double physics_due_ = 0;
    float running_step_ = default_physics_step;
    float delta_ = frame_seconds;
    bool paused_ = false;
    bool quit_requested_ = false;
    bool quit_knowingly_ = false;
};

inline World& world() {
    return service<World>();
}

} // namespace engine
