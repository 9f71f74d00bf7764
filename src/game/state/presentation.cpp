#include "game/state/presentation.hpp"

#include "game/state/game_manager.hpp"

namespace game {

SceneObject* open_template(const std::string& path, SceneObject& parent, const std::string& name) {
    SceneObject* made = instantiate(path, &parent);
    if (made)
        made->name = name;
    return made;
}

void fit_to_long_screen(SceneObject& object) {
    if (state().g_bIsLongScreen)
        object.set_scale(Tuning::g_vec3LongScreenScale);
}

std::string head_sprite(int head) {
    return fmt::format("UserHead/role_{}", head);
}

std::string draw_nickname() {
    return fmt::format("{:04}", dice().integer(100, 10'000));
}

} // namespace game
