#include "game/prelude.hpp"

namespace game {

namespace {

/// Progress is kept on the device alone, so either button only closes it.
class DialogLogOff : public Behaviour {
    void on_create() override {
        btn_close->on_click(this, &DialogLogOff::ClosePage);
        btn_sure->on_click(this, &DialogLogOff::ClosePage);
    }

    void ClosePage() { object().destroy(); }

    Field<ui::Button> btn_close{this, "btn_close"};
    Field<ui::Button> btn_sure{this, "btn_sure"};
};
REGISTER_BEHAVIOUR(DialogLogOff);

} // namespace

} // namespace game
