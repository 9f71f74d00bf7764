#pragma once

#include "engine/scene/behaviour.hpp"

/// Behaviours that decide how long their object lives.
namespace game {

/// Destroys its object after a delay that its owner gives.
class DelayDeleteMyself : public engine::Behaviour {
public:
    void setDelayDeleteTime(float fWaitTime) {
        call_later("DeleteMyself", fWaitTime, &DelayDeleteMyself::DeleteMyself);
    }
    void DeleteMyself() { object().destroy(); }
};

class AutoDeleteMyself : public DelayDeleteMyself {
    static constexpr float life_seconds = 1.5f;
    void on_create() override { setDelayDeleteTime(life_seconds); }
};

} // namespace game
