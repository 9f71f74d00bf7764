/*
 * Runs the press movement, the disabled look and the clicks of buttons and toggles. Presses and
 * clicks count only when accepts() agrees. A button is configured before its labels exist, so
 * on_create() finishes a disabled look that configure() began. A toggle changes its state before
 * Button emits the click, so click listeners see the new state.
 */
#include "engine/ui/button.hpp"

#include "engine/package/resources.hpp"
#include "engine/templates/attributes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>

namespace engine::ui {

REGISTER_TAG(Button, "button");
REGISTER_TAG(Toggle, "toggle");

namespace {

constexpr float press_seconds = 0.07f;
constexpr float release_seconds = 0.16f;

} // namespace

void Button::configure(const Attributes& attributes) {
    // The sprite must be known before set_interactable() below, which greys the image when there
    // is none.
    if (attributes.has("disabled-sprite"))
        disabled_sprite_ = resources().sprite(attributes.text("disabled-sprite"));
    press_scale_ = attributes.number("press-scale", press_scale_);
    least_touch_ = attributes.number("touch", least_touch_);
    silent_ = attributes.flag("silent");
    set_interactable(attributes.flag("interactable", true));
    // "none" keeps the labels as they are, for a disabled face that suits them.
    if (attributes.has("disabled-outline") && attributes.text("disabled-outline") != "none")
        disabled_label_ =
            Look{attributes.colour("disabled-colour", Colour{}), std::nullopt, attributes.colour("disabled-outline")};
}

void Button::on_create() {
    // The labels are made after the button, so one made disabled dresses them only now.
    if (!interactable_ && disabled_sprite_)
        dress_labels(true);
}

// The new state is stored even when there is no image to change.
void Button::set_interactable(bool interactable) {
    Image* image = object().get<Image>();
    if (std::exchange(interactable_, interactable) == interactable || !image)
        return;
    if (!disabled_sprite_)
        image->grey = !interactable;
    else if (!interactable) {
        // Taken at the moment of disabling, so that a sprite changed since the last time comes
        // back.
        enabled_sprite_ = image->sprite();
        image->set_sprite(disabled_sprite_);
        dress_labels(true);
    } else if (image->sprite() == disabled_sprite_) {
        // Only the disabled sprite is swapped back; one set in the meantime stays.
        image->set_sprite(enabled_sprite_);
        dress_labels(false);
    }
}

void Button::dress_labels(bool disabled) {
    // The look is tested first, so without one dressed_ stays false. That lets on_create() dress
    // the labels after configure() has already called this too early.
    if (!disabled_label_ || std::exchange(dressed_, disabled) == disabled)
        return;
    object().visit([&](SceneObject& below) {
        // A button further down looks after its own labels.
        if (&below != &object() && below.get<Button>())
            return false;
        auto* text = below.get<ui::Text>();
        if (!text)
            return true;
        const Look worn{text->colour, text->colour_low, text->outline};
        if (disabled) {
            enabled_labels_.emplace_back(&below, worn);
            std::tie(text->colour, text->colour_low, text->outline) =
                std::tuple(disabled_label_->colour, disabled_label_->colour_low, disabled_label_->outline);
        } else if (worn == *disabled_label_) {
            // The address is only compared, never followed. A text that was not there when the
            // others were dressed has no entry and keeps what it wears.
            const auto saved =
                std::ranges::find(enabled_labels_, &below, &decltype(enabled_labels_)::value_type::first);
            if (saved != enabled_labels_.end())
                std::tie(text->colour, text->colour_low, text->outline) =
                    std::tuple(saved->second.colour, saved->second.colour_low, saved->second.outline);
        }
        return true;
    });
    if (!disabled)
        enabled_labels_.clear();
}

bool Button::covers(const SceneObject& object, Vec2 screen_point) const {
    // Measured as if it were not pressed, so that a press near the edge does not slip off.
    const Vec2 squeezed = object.pose(Mover::Press).scale;
    // Half of what is missing goes on each side. For a least touch of 88 and a size of 60 by 100
    // that is 14 to the left and right and nothing above or below.
    const Rect touch_area = object.rect().grown(glm::max(least_touch_ - object.size(), 0.f) / 2.f);
    // Pressed to 0.94, an edge at 50 is drawn at 47. A pointer at 48 then maps to about 51, and
    // the factor brings it back to 48, inside.
    return touch_area.contains(object.to_screen().inverse()(screen_point) * squeezed);
}

// Starts from the present scale, so a release in the middle of a press does not jump. The old
// tween is stopped first, or both would set the scale.
void Button::squeeze(bool pressed) {
    SceneObject& target = object();
    squeezing_.kill();
    squeezing_ = tween::value(*this, target.pose(Mover::Press).scale.x, pressed ? press_scale_ : 1,
                              pressed ? press_seconds : release_seconds,
                              [&target](float scale) { target.pose(Mover::Press).scale = Vec2(scale); })
                     .ease(pressed ? Ease::QuadOut : Ease::BackOut)
                     .real_time();
}

void Button::on_pointer_down(const PointerEvent& event) {
    if (accepts(event))
        squeeze(true);
}

void Button::on_pointer_up(const PointerEvent&) {
    // Does not ask accepts(), so a button disabled while held down still springs back.
    squeeze(false);
}

void Button::on_disable() {
    squeezing_.kill();
    // Set at once, since the stopped tween would leave the button squeezed.
    object().pose(Mover::Press) = {};
}

void Button::on_pointer_click(const PointerEvent& event) {
    if (accepts(event))
        on_click.emit();
}

void Toggle::configure(const Attributes& attributes) {
    Button::configure(attributes);
    group_ = attributes.text("group");
    // Set directly, so configuring neither emits on_change nor switches off others; on_create()
    // shows the state.
    on_ = attributes.flag("on");
}

// The others are switched off before on_change is emitted here, so listeners hear their false
// before this true. Switching off never reaches switch_off_others(), which ends the recursion.
void Toggle::set_on(bool on) {
    if (std::exchange(on_, on) == on)
        return;
    show();
    // Starting at the grandparent lets each toggle of a group sit in a holder of its own. Without
    // a grandparent the parent serves.
    if (SceneObject* parent = object().parent(); on && parent && !group_.empty())
        switch_off_others(parent->parent() ? *parent->parent() : *parent);
    on_change.emit(on);
}

void Toggle::switch_off_others(const SceneObject& below) {
    // Collected first and switched afterwards, because listeners of on_change could alter the tree
    // during the walk.
    std::vector<Toggle*> others;
    below.visit([&](const SceneObject& object) {
        if (Toggle* other = object.get<Toggle>(); other && other != this && other->group_ == group_)
            others.push_back(other);
        return true;
    });
    for (Toggle* other : others)
        other->set_on(false);
}

// Either look may be absent; a toggle with only an "on" object simply shows or hides it.
void Toggle::show() {
    for (const bool state : {true, false})
        if (SceneObject* look = object().find(state ? "on" : "off"))
            look->set_active(state == on_);
}

void Toggle::on_pointer_click(const PointerEvent& event) {
    // In a group a click can only switch on, so clicking the one that is on changes nothing.
    // Without a group it flips.
    if (accepts(event))
        set_on(!on_ || !group_.empty());
    // This asks accepts() again, so a listener of on_change that disables the toggle also holds
    // back the click.
    Button::on_pointer_click(event);
}

} // namespace engine::ui
