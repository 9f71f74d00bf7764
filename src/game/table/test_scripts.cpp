// Behaviours for trying things out on the table. No scene of the game carries them.
#include "engine/scene/shapes.hpp"
#include "engine/templates/template.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/table_frame.hpp"

namespace game {

/// Draws lines from its ball to the cue ball's centre and to just below and above it, for developers only.
class BallsRayToCueBall : public Behaviour {
    void on_start() override {
        state().g_dicCheckRay = {{object().tag, true}};
        cue_ball_ = world().find("CueBall");
        for (const char* colour : {"#FFFF00", "#FF0000", "#00FF00"}) {
            rays_.emplace_back(object().add_child("ray").add<engine::Line>());
            rays_.back()->colour = Colour::hex(colour);
            rays_.back()->set_enabled(engine::has_trait("developer"));
        }
    }

    void on_frame() override {
        Vec3 end = cue_ball_->position() - spacing;
        for (engine::Line* ray : rays_) {
            ray->points = {object().position(), end};
            end += spacing;
        }
    }

    static constexpr Vec3 spacing{0, 0.16f, 0};
    Ref<SceneObject> cue_ball_;
    std::vector<Ref<engine::Line>> rays_;
};

/// A ball that strikes itself with top and side spin, and shies from a trigger when it is up against the cushions.
class Myball : public Behaviour, public physics::ContactHandler {
    physics::Body& body() const { return object().need<physics::Body>(); }

    void on_start() override {
        body().add_impulse(object().right() * -2.5f, body().position() + Vec3(0, 0.5f, 0));
        body().add_angular_impulse({0, 2, 0});
        body().set_max_angular_speed(state().m_fPlusSideToCueBallAngle);
    }

    void on_trigger_enter(physics::Collider& other) override {
        log::info("球体碰撞了其他物体 = {}", other.object().name);
        const auto is_bumpers = [](const physics::Collider* near) { return near->object().name == "bumpers"; };
        if (std::ranges::any_of(physics::space().overlapping(body().position(), object().scale().x / 2), is_bumpers))
            body().add_impulse(normalised(body().position() - other.object().position()) * 0.1f);
    }
};

/// Only marks an object.
class CanNotThroughtThings : public Behaviour {};

REGISTER_BEHAVIOUR(BallsRayToCueBall);
REGISTER_BEHAVIOUR(Myball);
REGISTER_BEHAVIOUR(CanNotThroughtThings);

} // namespace game
