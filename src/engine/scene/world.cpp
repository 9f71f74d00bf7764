/*
 * Owns the scene tree, the clocks and the frame loop. step() advances time, then runs input,
 * posted calls, behaviours, physics, routines and tweens in a fixed order, and leaves destruction
 * and scene changes to the end, when no callback of the frame is still running. Lists that
 * callbacks may extend are walked by index, and references to objects that have gone read as null.
 */
#include "engine/scene/world.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/scene/farewells.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/templates/template.hpp"

namespace engine {

World::World(Vec2 screen)
    : screen_(screen), root_(std::make_unique<SceneObject>("")), scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<Tweens>()), farewells_(std::make_unique<Farewells>()) {}

// Defined here because the header merely declares the scheduler, tweens and farewells, whose full
// types are needed to delete them.
World::~World() = default;

void World::step() {
    ++frame_;
    const double passed = frame_seconds * time_scale;
    delta_ = static_cast<float>(passed);
    time_ += passed;
    physics_due_ += passed;

    input_.deliver();
    // The list is swapped out first, so a call posted by one of these waits for the next frame.
    for (const Action& call : std::exchange(posted_, {}))
        log::contain(call);
    start_new_behaviours();
    run_physics();
    beat(Behaviour::Frame, &Behaviour::on_frame);
    scheduler_->step();
    tweens_->step(delta_);
    farewells_->step();
    // A second round for behaviours made since the first, so that they have started before the
    // animation and late-frame callbacks.
    start_new_behaviours();
    beat(Behaviour::Animate, &Behaviour::on_animate);
    beat(Behaviour::LateFrame, &Behaviour::on_late_frame);

    destroy_doomed();
    if (next_scene_)
        change_scene();
    // Pruned outside beat(), whose indices would otherwise shift.
    std::erase_if(beating_, [](const Ref<Behaviour>& behaviour) { return !behaviour || behaviour->beats_ == 0; });
}

void World::beat(Behaviour::Beat which, void (Behaviour::*callback)()) {
    for (std::size_t i = 0; i < beating_.size(); ++i) {
        Behaviour* behaviour = beating_[i];
        if (behaviour && (behaviour->beats_ & which) && behaviour->running_ && behaviour->started_)
            log::contain([&] { (behaviour->*callback)(); });
    }
}

void World::start_new_behaviours() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* behaviour = unstarted_[i];
        // One that is not running stays on the list until it is.
        if (behaviour && behaviour->running_) {
            // Set before the callback, so an on_start that throws is not run again.
            behaviour->started_ = true;
            log::contain([&] { behaviour->on_start(); });
        }
    }
    std::erase_if(unstarted_, [](const Ref<Behaviour>& behaviour) { return !behaviour || behaviour->started_; });
}

void World::run_physics() {
    // A frame of 0.0167 s holds two steps of 0.007 s, and the remaining 0.0027 s carries over. The
    // step is read afresh on each pass, and zero or less runs none.
    while (physics_step > 0 && physics_due_ >= physics_step) {
        running_step_ = physics_step;
        physics_due_ -= running_step_;
        beat(Behaviour::PhysicsStep, &Behaviour::on_physics_step);
        beat(Behaviour::Simulate, &Behaviour::on_simulate);
    }
}

void World::destroy_doomed() {
    // An on_destroy may doom further objects; they join the end of the list and go in the same
    // pass.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        // Null when the object has already gone together with its parent.
        if (SceneObject* object = doomed_[i]) {
            // Has to happen while the object still exists.
            if (object->fade_out > 0)
                farewells_->add(*object);
            object->retire();
        }
    }
    doomed_.clear();
}

void World::change_scene() {
    // The request is cleared first, so a scene that cannot be loaded is not tried again every
    // frame.
    const std::string name = *std::exchange(next_scene_, std::nullopt);
    // Loaded before anything is torn down: on failure the current scene stays.
    const auto scene = Template::load("Scenes/" + name);
    if (!scene)
        return log::error("the scene '{}' cannot be loaded", name);
    // destroy() just queues, so the list of children does not change during this loop.
    for (SceneObject* object : root_->children())
        if (!object->kept_)
            object->destroy();
    destroy_doomed();
    farewells_->clear();
    time_scale = 1;
    physics_step = default_physics_step;
    physics_due_ = 0;
    scene_name_ = name;
    // Done before the new scene is made, whose camera makes itself current when configured.
    set_camera(nullptr);
    scene->instantiate();
    // The scene is drawn before its first frame, so what its behaviours set up when they start has to be there.
    start_new_behaviours();
}

DrawList World::draw() const {
    DrawList list{.canvas = screen_};
    if (camera_)
        list.background = camera_->background;
    paint(*root_, list);
    farewells_->draw(list);
    return list;
}

ScreenShape World::screen_shape() const {
    constexpr double tablet_above = 0.65, long_below = 0.51;
    const double tallness = double{screen_.y} / screen_.x;
    // A canvas 1920 wide is Usual at a height of 1080 (0.56), Tablet at 1440 (0.75) and Long at
    // 900 (0.47).
    return tallness > tablet_above ? ScreenShape::Tablet
           : tallness < long_below ? ScreenShape::Long
                                   : ScreenShape::Usual;
}

View World::view() const {
    if (!camera_)
        return {.screen = screen_};
    const SceneObject& eye = camera_->object();
    // The zoom is half the screen's height over the camera's: 540 / 5 = 108.
    return {eye.position(), eye.rotation(), screen_.y / 2 / camera_->half_height(), screen_};
}

void World::set_camera(Camera* camera) {
    camera_ = camera;
    root_->visit([](const SceneObject& object) {
        Canvas* canvas = object.get<Canvas>();
        if (canvas)
            canvas->fit();
        // Does not look for further canvases below one it has fitted.
        return !canvas;
    });
}

SceneObject* World::find(std::string_view name) const {
    SceneObject* found = nullptr;
    root_->visit([&](const SceneObject& object) {
        // Looks among the direct children of each shown object before going deeper. Once something
        // is found, the rest of the walk does nothing.
        if (SceneObject* match = found ? nullptr : object.find(name); match && match->shown())
            found = match;
        return !found && object.shown();
    });
    return found;
}

void World::set_paused(bool paused) {
    // Setting the same state again calls nobody.
    if (std::exchange(paused_, paused) == paused)
        return;
    for (Behaviour* behaviour : root_->behaviours_below())
        if (behaviour->created_)
            log::contain([&] { behaviour->on_pause(paused); });
}

} // namespace engine
