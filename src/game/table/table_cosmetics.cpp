#include "game/table/table_cosmetics.hpp"

#include "engine/scene/shapes.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/templates/attributes.hpp"
#include "framework/lifetimes.hpp"
#include "game/state/game_manager.hpp"
#include "game/table/freeze_y_position.hpp"

namespace game {

namespace {

constexpr float effect_seconds = 2;
constexpr float shadow_spread = 0.04f; // the contact shadow lies this far out, away from the lamp over the table

} // namespace

/// The likeness of a potted ball. It keeps the ball's pace and spin, so that the drop follows from the roll.
class SinkingBall : public Behaviour {
public:
    void follow(const physics::Body& ball, Vec3 pocket) {
        object().set_position(ball.position());
        object().set_rotation(ball.object().rotation());
        object().need<engine::Sphere>().skin = ball.object().need<engine::Sphere>().skin;
        pocket_ = pocket;
        velocity_ = ball.velocity() * std::min(1.f, fastest_entry / std::max(ball.speed(), 1.f));
    }

private:
    static constexpr float fastest_entry = 9; // any faster and it would show beyond the pocket's back
    static constexpr float pull = 17;         // a second: how briskly it settles in the pocket's middle
    static constexpr float fall_seconds = 0.5f;
    static constexpr float last_size = 0.55f;

    void on_animate() override {
        const float passed = world().delta();
        // A critically damped spring, worked out exactly.
        const Vec3 offset = object().position() - pocket_;
        const Vec3 trend = velocity_ + offset * pull;
        const float decay = std::exp(-pull * passed);
        const Vec3 moved = (offset + trend * passed) * decay - offset;
        velocity_ = (velocity_ - trend * (pull * passed)) * decay;
        object().set_position(object().position() + moved);
        if (const float length = glm::length(moved); length > 0)
            object().set_rotation(glm::angleAxis(length / ball_radius, -left_of(moved / length)) * object().rotation());

        depth_ = std::min(depth_ + passed / fall_seconds, 1.f);
        const float light = 1 - glm::smoothstep(0.05f, 0.95f, depth_);
        object().set_scale(glm::mix(1.f, last_size, depth_));
        object().need<engine::Sphere>().colour = {light, light, light, 1 - glm::smoothstep(0.75f, 1.f, depth_)};
        if (depth_ == 1)
            object().destroy();
    }

    Vec3 pocket_{0};
    Vec3 velocity_{0};
    float depth_ = 0;
};

/// On every ball: keeps a contact shadow and a cast shadow under it while it is in play.
class myBallShadowController : public Behaviour {
    void on_create() override {
        freeze_script = object().need<FreezeYPosition>();
        obj_showShadow = instantiate("Game/Table/contact_shadow");
        obj_showShadow2 = instantiate("Game/Table/cast_shadow");
    }
    void on_start() override { on_late_frame(); }
    void on_disable() override { show(false); }

    void on_late_frame() override {
        show(freeze_script->m_bBallLiving && engine::preferences().get_int("Fask") != 1);
        const Vec3 ball = freeze_script->body().drawn_position();
        obj_showShadow->set_position(ball + normalised(ball - lamp) * shadow_spread);
        obj_showShadow2->set_position(ball);
    }

    void show(bool shown) const {
        for (SceneObject* shadow : {obj_showShadow.get(), obj_showShadow2.get()})
            if (shadow)
                shadow->set_active(shown);
    }

    static constexpr Vec3 lamp{0, ball_height + 3, -0.52f};
    Ref<FreezeYPosition> freeze_script;
    Ref<SceneObject> obj_showShadow;
    Ref<SceneObject> obj_showShadow2;
};

/// Lays a dark copy of the cue on the cloth. The butt is higher than the tip, so its shadow falls further off.
class CueShadow : public Behaviour {
    void on_start() override { on_late_frame(); }
    void on_late_frame() override {
        shadow.set_active(cue.object().shown());
        shadow->set_sprite(cue->sprite());
        const Vec3 butt = cue.object().right() + slant;
        shadow.object().set_position(cue.object().position() + tip_offset);
        shadow.object().set_euler({90, 0, glm::degrees(std::atan2(butt.z, butt.x))});
    }

    static constexpr Vec3 tip_offset{0.02f, 0, -0.04f};
    static constexpr Vec3 slant{0.018f, 0, -0.035f}; // for each unit of the cue's length
    Field<ui::Image> cue{this, "cue"};
    Field<ui::Image> shadow{this, "shadow"};
};

/// Shows the picture of the equipped table.
class ChangeMySprite : public Behaviour {
    void on_create() override {
        const int table = state().m_nUseTableIndex;
        object().need<ui::Image>().set_sprite(fmt::format("Shop/Table/spr_ballTable_{}", table));
    }
};

REGISTER_BEHAVIOUR(SinkingBall);
REGISTER_BEHAVIOUR(myBallShadowController);
REGISTER_BEHAVIOUR(CueShadow);
REGISTER_BEHAVIOUR(ChangeMySprite);

void show_table_effect(std::string_view kind, int index, Vec3 position) {
    if (index == 0)
        return;
    if (SceneObject* effect = instantiate(fmt::format("GameAnimations/UseForGame/{}{}", kind, index))) {
        effect->set_position(position);
        effect->need<DelayDeleteMyself>().setDelayDeleteTime(effect_seconds);
    }
}

void show_sinking(const physics::Body& ball, Vec3 pocket) {
    instantiate("Game/Table/sinking_ball")->need<SinkingBall>().follow(ball, pocket);
}

} // namespace game
