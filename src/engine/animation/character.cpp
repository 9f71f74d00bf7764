/*
 * Keeps a figure as a child object built from a rig template and hands clip names on to its
 * Animator.
 */
#include "engine/animation/animator.hpp"
#include "engine/templates/attributes.hpp"

namespace engine {

REGISTER_TAG(Character, "character");

void Character::configure(const Attributes& attributes) {
    first_rig_ = attributes.text("rig");
}

void Character::on_create() {
    if (first_rig_.empty() || rig_)
        return;
    load(first_rig_);
    // A rig named in the template therefore needs a clip called "animation"; load() by itself
    // starts none.
    play("animation");
}

void Character::load(std::string_view rig_path) {
    if (rig_) {
        rig_->set_active(false);
        rig_->destroy();
    }
    rig_ = instantiate(rig_path, &object());
}

void Character::play(std::string_view clip) {
    if (rig_)
        rig_->need<Animator>().play(clip);
}

} // namespace engine
