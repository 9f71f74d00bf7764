#include "framework/lifetimes.hpp"

#include "engine/scene/world.hpp"

namespace game {

namespace {

class DontDestroy : public engine::Behaviour {
    void on_create() override { object().keep_across_scenes(); }
};

REGISTER_BEHAVIOUR(AutoDeleteMyself);
REGISTER_BEHAVIOUR(DelayDeleteMyself);
REGISTER_BEHAVIOUR(DontDestroy);

} // namespace

} // namespace game
